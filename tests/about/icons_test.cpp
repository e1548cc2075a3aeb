/*
 * Tests the picture store TImagensIcones. Each named picture must exist at the size the panels lay
 * it out at and contain visible pixels, and unknown names must give null. The menu icons must
 * leave the rows clear that the next button covers, and the thermometer and dial must line up with
 * the gauge geometry. Every program icon must be distinct and framed at 16 and 32 pixels. A
 * contact sheet PNG is written, read back from disk and compared region by region.
 */
#include "framework/icons/timagensicones.h"
#include "framework/programa/programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A picture's store name and its device-independent size.
struct Expected {
    const char* name;
    QSize size;
};

// The sizes the panels lay each picture out at.
const Expected kPictures[] = {
    {"imgIcoFechar", {23, 23}},       {"imgIcoMax", {23, 23}},
    {"imgIcoMin", {23, 23}},          {"imgIcoConfig", {23, 23}},
    {"imgIcoAbout", {23, 23}},        {"imgIcoMover", {23, 23}},
    {"imgLogoQZT", {53, 17}},         {"imgLogoCinza", {53, 17}},
    {"imgLogoCinzaMedio", {53, 17}},  {"imgLogoCinzaEscuro", {53, 17}},
    {"imgABCDet", {563, 211}},        {"imgABCRes", {207, 152}},
    {"imgGauge", {151, 151}},         {"imgTermometro", {274, 180}},
};

// Converted to ARGB32 so that qAlpha and the channel reads work whatever format the store's pixmap
// uses.
QImage imageOf(const QString& name)
{
    return TImagensIcones::instance().picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Checks the inclusive columns x0 through x1 of row y; a negative x1 means the last column. It
// returns true only if every pixel there has zero alpha.
bool rowTransparent(const QImage& img, int y, int x0 = 0, int x1 = -1)
{
    if (x1 < 0)
        x1 = img.width() - 1;
    for (int x = x0; x <= x1; ++x)
        if (qAlpha(img.pixel(x, y)) != 0)
            return false;
    return true;
}

// Compares red, green and blue, each within the tolerance; alpha is ignored.
bool near(QRgb c, QRgb want, int tolerance)
{
    return std::abs(qRed(c) - qRed(want)) <= tolerance && std::abs(qGreen(c) - qGreen(want)) <= tolerance
        && std::abs(qBlue(c) - qBlue(want)) <= tolerance;
}

} // namespace

TEST(IconStore, EveryPictureAtItsSizeAndDrawn)
{
    QStringList expectedNames;
    for (const Expected& e : kPictures) {
        const QString name = QString::fromLatin1(e.name);
        expectedNames << name;
        SCOPED_TRACE(e.name);
        const QPixmap pm = TImagensIcones::instance().picture(name);
        ASSERT_FALSE(pm.isNull());
        // deviceIndependentSize divides out the pixel ratio, so a high-density pixmap still
        // matches the layout size.
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), e.size);
        EXPECT_EQ(TImagensIcones::sizeOf(name), e.size);
        const QImage img = imageOf(name);
        bool drawn = false;
        // Stops at the first row that holds any pixel with non-zero alpha.
        for (int y = 0; y < img.height() && !drawn; ++y)
            drawn = !rowTransparent(img, y);
        EXPECT_TRUE(drawn) << "picture is empty";
    }
    // The store's names must match kPictures exactly and in the same order, so a picture added to
    // the store must also be added here.
    EXPECT_EQ(TImagensIcones::names(), expectedNames);
    // The named accessors reach the same pictures.
    EXPECT_EQ(TImagensIcones::instance().imgIcoMover().cacheKey(),
              TImagensIcones::instance().picture("imgIcoMover").cacheKey());
    // Equal cache keys mean the accessor returns the same pixmap data, not just an image that
    // looks the same.
    EXPECT_EQ(TImagensIcones::instance().imgTermometro().cacheKey(),
              TImagensIcones::instance().picture("imgTermometro").cacheKey());
}

TEST(IconStore, UnknownNameGivesNullPicture)
{
    // The name is one letter short of imgIcoFechar, so a near miss must not match any picture.
    EXPECT_TRUE(TImagensIcones::instance().picture("imgIcoFecha").isNull());
    EXPECT_TRUE(TImagensIcones::sizeOf("imgIcoFecha").isEmpty());
}

// The menu buttons stand 21 pixels apart, so each one's last two rows lie under the next button.
TEST(IconStore, MenuIconsLeaveTheOverlappedRowsEmpty)
{
    // Rows 21 and 22 are the last two rows of a 23-pixel-high icon, and the next button starts at
    // 21.
    for (const char* name : {"imgIcoFechar", "imgIcoMax", "imgIcoMin", "imgIcoConfig", "imgIcoAbout", "imgIcoMover"}) {
        SCOPED_TRACE(name);
        const QImage img = imageOf(name);
        EXPECT_TRUE(rowTransparent(img, 21));
        EXPECT_TRUE(rowTransparent(img, 22));
    }
}

// The sales target gadget lays a red column over the thermometer from Y 113 up, between X 133.5
// and 143.5, with its percentage label left of X 124, and turns the dial's needle about (74, 76).
TEST(IconStore, ThermometerAndDialFitTheGaugeGeometry)
{
    const QImage term = imageOf("imgTermometro");
    const QRgb red = qRgb(0x9D, 0x17, 0x17);
    // These rows lie at and below the column's foot at Y 113, where the red reservoir must already
    // show.
    for (int y : {113, 116, 119})
        EXPECT_TRUE(near(term.pixel(138, y), red, 8)) << "reservoir under the column's foot at y " << y;
    for (int y : {20, 60, 110}) {
        const QRgb bore = term.pixel(138, y);
        EXPECT_GT(qGray(bore), 200) << "the empty bore is light, so the column shows on it, y " << y;
        EXPECT_EQ(qAlpha(bore), 255);
    }
    // Columns 0 through 124 inclusive must stay clear in every row, where the percentage label is
    // drawn.
    for (int y = 0; y < term.height(); ++y)
        ASSERT_TRUE(rowTransparent(term, y, 0, 124)) << "the label's side must stay clear, y " << y;

    const QImage dial = imageOf("imgGauge");
    EXPECT_LT(qGray(dial.pixel(74, 76)), 90) << "the hub sits under the needle's pivot";
    EXPECT_EQ(qAlpha(dial.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(dial.pixel(150, 150)), 0);
}

// Each program of the list and the panel has a main icon of its own: no two alike at the tray's 16 and
// the window list's 32 pixels, each in the store's rounded frame (clear corners, opaque face),
// and none for a name that is no program of the suite.
TEST(IconStore, EveryProgramHasAnIconOfItsOwn)
{
    const QStringList programs = TImagensIcones::programasComIcone();
    // The store must cover one more name than the program list, and that set must include Zembra.
    ASSERT_EQ(programs.size(), listaDeProgramas().size() + 1);
    EXPECT_TRUE(programs.contains("Zembra"));
    for (int side : {16, 32}) {
        SCOPED_TRACE(side);
        std::vector<QImage> images;
        for (const QString& program : programs) {
            SCOPED_TRACE(program.toStdString());
            const QImage img = TImagensIcones::iconeDoPrograma(program)
                                   .pixmap(side, side)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(img.size(), QSize(side, side));
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(img.pixel(side - 1, side - 1)), 0);
            EXPECT_EQ(qAlpha(img.pixel(side / 2, side / 2)), 255);
            // Each icon is compared with every earlier one at the same side, so every pair is
            // checked once.
            for (size_t other = 0; other < images.size(); ++other)
                EXPECT_NE(img, images[other]) << "same as " << programs[int(other)].toStdString();
            images.push_back(img);
        }
    }
    // Both an unknown name and the empty name must give a null icon.
    EXPECT_TRUE(TImagensIcones::iconeDoPrograma("quillet").isNull());
    EXPECT_TRUE(TImagensIcones::iconeDoPrograma("").isNull());
}

// A sheet of every picture and program icon, the small ones also magnified, for anyone to look
// at (imagens-icones.png beside the test). Read back, it shows each picture as the store has it.
TEST(IconStore, SheetShowsEveryPictureAsTheStoreHasIt)
{
    // Pictures narrower than 100 pixels also get a copy magnified 3 times; rows wrap at 1250
    // pixels, with 12-pixel gaps.
    const int zoom = 3, width = 1250, gap = 12;
    struct Placed {
        QString name;
        QPixmap picture;
        QRect box, big;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<QString, QPixmap>> pictures;
    for (const Expected& e : kPictures)
        pictures.emplace_back(e.name, TImagensIcones::instance().picture(e.name));
    for (const QString& program : TImagensIcones::programasComIcone())
        pictures.emplace_back(program, TImagensIcones::iconeDoPrograma(program).pixmap(48, 48));
    int x = gap, y = gap, rowHeight = 0;
    for (const auto& [name, pm] : pictures) {
        const QSize size = pm.deviceIndependentSize().toSize();
        const QSize big = size.width() < 100 ? size * zoom : QSize();
        // For example, a 23 x 23 icon needs 23 + 69 + 12 = 104 pixels, and x then moves on by 104
        // + 24 = 128.
        const int needed = size.width() + (big.isEmpty() ? 0 : big.width() + gap);
        // Starts a new row when this picture and a trailing gap would pass the sheet's width.
        if (x + needed + gap > width) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        Placed p{name, pm, QRect(QPoint(x, y), size), {}};
        if (!big.isEmpty())
            p.big = QRect(QPoint(x + size.width() + gap, y), big);
        placed.push_back(p);
        x += needed + 2 * gap;
        // A row is as tall as its tallest picture or magnified copy.
        rowHeight = std::max(rowHeight, std::max(size.height(), big.height()));
    }
    const QColor background(0xC8, 0xC8, 0xC8);
    QImage sheet(width, y + rowHeight + gap, QImage::Format_ARGB32);
    // The grey fill is also used for each lone copy below, so transparent pixels compare equal.
    sheet.fill(background);
    QPainter painter(&sheet);
    for (const Placed& p : placed) {
        painter.drawPixmap(p.box, p.picture);
        if (!p.big.isEmpty())
            painter.drawPixmap(p.big, p.picture);
    }
    painter.end();
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("imagens-icones.png");
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();

    // Reads the file from disk, so the check covers what was saved and not the sheet held in
    // memory.
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), sheet.size());
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name.toStdString());
        // Draws the picture alone on the same grey; the saved sheet's region must match it
        // exactly. Only the unmagnified box is compared.
        QImage alone(p.box.size(), QImage::Format_ARGB32);
        alone.fill(background);
        QPainter onBackground(&alone);
        onBackground.drawPixmap(QRect(QPoint(), p.box.size()), p.picture);
        onBackground.end();
        EXPECT_EQ(back.copy(p.box), alone);
        // The region must also differ from plain grey, or the picture would show nothing.
        EXPECT_NE(alone, [&] {
            QImage empty(p.box.size(), QImage::Format_ARGB32);
            empty.fill(background);
            return empty;
        }()) << "nothing of the picture shows";
    }
}
