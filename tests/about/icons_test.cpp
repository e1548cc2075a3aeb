#include "framework/icons/timagensicones.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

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

QImage imageOf(const QString& name)
{
    return TImagensIcones::instance().picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool rowTransparent(const QImage& img, int y, int x0 = 0, int x1 = -1)
{
    if (x1 < 0)
        x1 = img.width() - 1;
    for (int x = x0; x <= x1; ++x)
        if (qAlpha(img.pixel(x, y)) != 0)
            return false;
    return true;
}

bool near(QRgb c, QRgb want, int tolerance)
{
    return std::abs(qRed(c) - qRed(want)) <= tolerance && std::abs(qGreen(c) - qGreen(want)) <= tolerance
        && std::abs(qBlue(c) - qBlue(want)) <= tolerance;
}

} // namespace

TEST(IconStore, CreatedOnceAndShared)
{
    TImagensIcones& first = TImagensIcones::instance();
    EXPECT_EQ(ImagensIcones, &first);
    EXPECT_EQ(&TImagensIcones::instance(), &first);
}

TEST(IconStore, EveryPictureAtItsSizeAndDrawn)
{
    QStringList expectedNames;
    for (const Expected& e : kPictures) {
        const QString name = QString::fromLatin1(e.name);
        expectedNames << name;
        SCOPED_TRACE(e.name);
        const QPixmap pm = TImagensIcones::instance().picture(name);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), e.size);
        EXPECT_EQ(TImagensIcones::sizeOf(name), e.size);
        const QImage img = imageOf(name);
        bool drawn = false;
        for (int y = 0; y < img.height() && !drawn; ++y)
            drawn = !rowTransparent(img, y);
        EXPECT_TRUE(drawn) << "picture is empty";
    }
    EXPECT_EQ(TImagensIcones::names(), expectedNames);
    // The named accessors reach the same pictures.
    EXPECT_EQ(TImagensIcones::instance().imgIcoMover().cacheKey(),
              TImagensIcones::instance().picture("imgIcoMover").cacheKey());
    EXPECT_EQ(TImagensIcones::instance().imgTermometro().cacheKey(),
              TImagensIcones::instance().picture("imgTermometro").cacheKey());
}

TEST(IconStore, UnknownNameGivesNullPicture)
{
    EXPECT_TRUE(TImagensIcones::instance().picture("imgIcoFecha").isNull());
    EXPECT_TRUE(TImagensIcones::sizeOf("imgIcoFecha").isEmpty());
}

// The menu buttons stand 21 pixels apart, so each one's last two rows lie under the next button.
TEST(IconStore, MenuIconsLeaveTheOverlappedRowsEmpty)
{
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
    for (int y : {113, 116, 119})
        EXPECT_TRUE(near(term.pixel(138, y), red, 8)) << "reservoir under the column's foot at y " << y;
    for (int y : {20, 60, 110}) {
        const QRgb bore = term.pixel(138, y);
        EXPECT_GT(qGray(bore), 200) << "the empty bore is light, so the column shows on it, y " << y;
        EXPECT_EQ(qAlpha(bore), 255);
    }
    for (int y = 0; y < term.height(); ++y)
        ASSERT_TRUE(rowTransparent(term, y, 0, 124)) << "the label's side must stay clear, y " << y;

    const QImage dial = imageOf("imgGauge");
    EXPECT_LT(qGray(dial.pixel(74, 76)), 90) << "the hub sits under the needle's pivot";
    EXPECT_EQ(qAlpha(dial.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(dial.pixel(150, 150)), 0);
}

// A sheet of every picture, at its size and, the small ones, magnified, for anyone to look at.
TEST(IconStore, SheetRenderedToPng)
{
    const int zoom = 3, width = 1250, gap = 12;
    struct Placed {
        QString name;
        QRect box, big;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const Expected& e : kPictures) {
        const QSize big = e.size.width() < 100 ? e.size * zoom : QSize();
        const int needed = e.size.width() + (big.isEmpty() ? 0 : big.width() + gap);
        if (x + needed + gap > width) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        Placed p{e.name, QRect(QPoint(x, y), e.size), {}};
        if (!big.isEmpty())
            p.big = QRect(QPoint(x + e.size.width() + gap, y), big);
        placed.push_back(p);
        x += needed + 2 * gap;
        rowHeight = std::max(rowHeight, std::max(e.size.height(), big.height()));
    }
    QImage sheet(width, y + rowHeight + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(0xC8, 0xC8, 0xC8));
    QPainter painter(&sheet);
    for (const Placed& p : placed) {
        const QPixmap pm = TImagensIcones::instance().picture(p.name);
        painter.drawPixmap(p.box, pm);
        if (!p.big.isEmpty())
            painter.drawPixmap(p.big, pm);
    }
    painter.end();
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("imagens-icones.png");
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();
}
