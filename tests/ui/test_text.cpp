#include "platform/ui/form.h"
#include "platform/ui/render.h"
#include "platform/ui/stylebook.h"
#include "platform/ui/textcontrols.h"
#include "tests/ui/uitest.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QImage>
#include <gtest/gtest.h>

using namespace ui;

namespace {

Label* addLabel(Form& form, const QString& text)
{
    auto* l = new Label(&form);
    l->setParentForm(&form);
    l->setFontFamily("Tahoma");
    l->setFontSize(10);
    l->setWordWrap(false);
    l->setText(text);
    return l;
}

// The colours of the darkest glyph pixels in an image.
QColor inkOf(const QImage& img)
{
    QColor best;
    int bestAlpha = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > bestAlpha) {
                bestAlpha = c.alpha();
                best = c;
            }
        }
    }
    return best;
}

} // namespace

TEST(Text, MarkupIsDrawnLiterally)
{
    Form form;
    Label* tagged = addLabel(form, "<b>x</b>");
    Label* plain = addLabel(form, "x");
    Text* shape = new Text(&form);
    shape->setFontFamily("Tahoma");
    shape->setFontSize(10);
    shape->setText("<b>x</b>");

    QFont f = makeFont("Tahoma", 10);
    const QFontMetricsF fm(f, fontDevice());
    EXPECT_NEAR(tagged->naturalTextSize().width(), fm.horizontalAdvance("<b>x</b>"), 0.5);
    EXPECT_GT(tagged->naturalTextSize().width(), 3 * plain->naturalTextSize().width());
    EXPECT_NEAR(shape->naturalTextSize().width(), tagged->naturalTextSize().width(), 0.01);
}

TEST(Text, SizesArePixelsAndKeepFractions)
{
    Form form;
    Label* a = addLabel(form, "MMMMMMMMMM");
    Label* b = addLabel(form, "MMMMMMMMMM");
    Label* c = addLabel(form, "MMMMMMMMMM");
    a->setFontSize(10);
    b->setFontSize(10.5);
    c->setFontSize(20);
    const double wa = a->naturalTextSize().width(), wb = b->naturalTextSize().width(),
                 wc = c->naturalTextSize().width();
    EXPECT_GT(wb, wa);
    EXPECT_LT(wb, wc);
    EXPECT_NEAR(wc / wa, 2.0, 0.15);
    // An em of 20 px: one line is about 20-25 px high, not 20 pt (27 px) and more.
    EXPECT_GT(c->naturalTextSize().height(), 19);
    EXPECT_LT(c->naturalTextSize().height(), 27);
}

TEST(Text, AutoSizeFitsTheTextAndWinsOverTheWidth)
{
    Form form;
    Label* l = addLabel(form, "Tendência de Vendas");
    l->setWidth(300);
    l->setAutoSize(true);
    const QSizeF natural = l->naturalTextSize();
    EXPECT_NEAR(l->width(), natural.width(), 0.01);
    EXPECT_NEAR(l->height(), natural.height(), 0.01);
    l->setWidth(10);   // auto size still decides
    EXPECT_NEAR(l->width(), natural.width(), 0.01);
    l->setText("1°");
    EXPECT_LT(l->width(), natural.width());

    // With word wrap the width stays and the height takes the lines.
    Label* w = addLabel(form, "uma descrição bem longa que não cabe numa linha");
    w->setWidth(80);
    w->setWordWrap(true);
    w->setAutoSize(true);
    EXPECT_EQ(w->width(), 80);
    EXPECT_GT(w->height(), 2.5 * natural.height());
    EXPECT_LE(w->textRect().width(), 80.01);
}

TEST(Text, AlignmentPlacesTheTextInItsBox)
{
    Form form;
    struct Case {
        TextAlign h, v;
        double left, top;   // expected place of the text as a share of the free room
    };
    const Case cases[] = {
        {TextAlign::Leading, TextAlign::Leading, 0, 0},
        {TextAlign::Center, TextAlign::Center, 0.5, 0.5},
        {TextAlign::Trailing, TextAlign::Trailing, 1, 1},
    };
    for (const Case& k : cases) {
        Label* l = addLabel(form, "R$ 1.234,00");
        l->setSize(200, 60);
        l->setHorzAlign(k.h);
        l->setVertAlign(k.v);
        const QRectF t = l->textRect();
        EXPECT_NEAR(t.left(), k.left * (200 - t.width()), 0.01);
        EXPECT_NEAR(t.top(), k.top * (60 - t.height()), 0.01);
    }
    // A new text shape is centred both ways.
    Text t;
    EXPECT_EQ(t.horzAlign(), TextAlign::Center);
    EXPECT_EQ(t.vertAlign(), TextAlign::Center);
}

// Two cells of a grid row with the line between their columns at x 60, the right one's box
// reaching left over the line where its text is trailing, as the ranking table's do: the right
// one's text, too wide for its column or not, is drawn in its column alone, and the left one's
// text is as it would be without it.
TEST(GridCells, ATextStaysWithinItsColumnAndLeavesTheNeighbourIntact)
{
    struct Case {
        TextAlign alin;
        double x;   // the box's left; it ends at 110
        const char* texto;
        bool cabe;   // fits its 50-pixel column where its alignment puts it
    };
    const Case cases[] = {
        {TextAlign::Trailing, 40, "26400,00%", false}, {TextAlign::Trailing, 40, "4,00%", true},
        {TextAlign::Leading, 60, "26400,00%", false},  {TextAlign::Leading, 60, "4,00%", true},
        {TextAlign::Center, 60, "26400,00%", false},   {TextAlign::Center, 60, "4,00%", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.texto) + " aligned " + std::to_string(int(k.alin)));
        Form form;
        Label* lucro = addLabel(form, "R$ 264,00");
        lucro->setBounds(0, 0, 58, 17);
        lucro->setHorzAlign(TextAlign::Trailing);
        Label* markup = addLabel(form, QString::fromLatin1(k.texto));
        markup->setBounds(k.x, 0, 110 - k.x, 17);
        markup->setHorzAlign(k.alin);
        keepInCells({lucro, markup}, {60});
        EXPECT_EQ(k.x + markup->cellLeft(), 60);
        EXPECT_EQ(k.x + markup->cellRight(), 110);

        const QRectF area(0, 0, 130, 17);
        const QImage junto = renderForm(&form, area);
        const QString texto = markup->text();
        markup->setText(QString());
        const QImage soLucro = renderForm(&form, area);
        markup->setText(texto);
        ASSERT_EQ(junto.size(), soLucro.size());
        const uitest::Difference desenhado = uitest::difference(junto, soLucro);
        EXPECT_GE(desenhado.box.left(), 60) << "the text is drawn left of its column";
        EXPECT_LT(desenhado.box.right(), 110) << "the text is drawn right of its box";
        EXPECT_GT(desenhado.pixels, 20) << "the text is not drawn";
        // A text that fits is laid out as in a box of its own; one that does not loses its end.
        Label solto;
        solto.setFontFamily("Tahoma");
        solto.setFontSize(10);
        solto.setWordWrap(false);
        solto.setSize(110 - k.x, 17);
        solto.setHorzAlign(k.alin);
        solto.setText(texto);
        if (k.cabe) {
            EXPECT_EQ(markup->textRect(), solto.textRect());
        } else {
            EXPECT_GE(k.x + markup->textRect().left(), 60 - 0.01);
            EXPECT_LE(k.x + markup->textRect().right(), 110 + 0.01);
            EXPECT_LT(markup->textRect().width(), solto.textRect().width());
        }
    }
}

TEST(StyleBook, SwitchRecoloursLabelsNotTextShapes)
{
    Form form;
    auto* sb1 = new StyleBook(&form);
    sb1->setName("StyleBook1");
    sb1->setLabelStyle("labelstyle", QColor::fromRgba(0xFFA9A9A9));
    auto* sb2 = new StyleBook(&form);
    sb2->setName("StyleBook2");
    sb2->setLabelStyle("LabelStyle", Qt::black);
    sb2->setLabelStyle("lblTituloStyle1", QColor::fromRgba(0xFF008080));

    Label* plain = addLabel(form, "ABC");
    Label* titled = addLabel(form, "ABC");
    titled->setPos(0, 100);
    titled->setStyleLookup("lblTituloStyle1");
    Text* shape = new Text(&form);
    shape->setParentForm(&form);
    shape->setPos(0, 200);
    shape->setText("ABC");
    shape->setColor(QColor::fromRgba(0xFF123456));

    // No book yet: the platform default, black.
    EXPECT_EQ(plain->textColor(), QColor(Qt::black));
    EXPECT_EQ(titled->textColor(), QColor(Qt::black));

    form.setStyleBook(sb1);
    EXPECT_EQ(plain->textColor(), QColor::fromRgba(0xFFA9A9A9));
    EXPECT_EQ(titled->textColor(), QColor::fromRgba(0xFFA9A9A9));   // not in this book: labelstyle
    EXPECT_EQ(shape->textColor(), QColor::fromRgba(0xFF123456));
    const QColor inkAtSb1 = inkOf(renderControl(plain));
    EXPECT_LT(std::abs(inkAtSb1.red() - 0xA9), 8);

    form.setStyleBook(sb2);
    EXPECT_EQ(plain->textColor(), QColor(Qt::black));
    EXPECT_EQ(titled->textColor(), QColor::fromRgba(0xFF008080));
    EXPECT_EQ(shape->textColor(), QColor::fromRgba(0xFF123456));
    EXPECT_LT(inkOf(renderControl(plain)).red(), 8);
    const QColor shapeInk = inkOf(renderControl(shape));
    EXPECT_LT(std::abs(shapeInk.blue() - 0x56), 8);

    delete sb2;   // a freed book leaves the form on the default look
    EXPECT_EQ(form.styleBook(), nullptr);
    EXPECT_EQ(titled->textColor(), QColor(Qt::black));
}

// The ink a text leaves in black on white, counted in grey levels.
static double ink(const QFont& font, const QString& text)
{
    QImage img(200, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(2, 20), text);
    p.end();
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += 255 - qGray(img.pixel(x, y));
    return sum;
}

TEST(Fonts, TheWindowsFamiliesAreDrawnInOneFamilyWithARealBold)
{
    loadFonts();
    for (const char* family : {"Tahoma", "Segoe UI"}) {
        SCOPED_TRACE(family);
        EXPECT_EQ(QFontInfo(makeFont(family, 11)).family(), suiteFamily());
        // Plain QFonts of the name (dialogs' own widgets) resolve to it as well.
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(family))).family(), suiteFamily());
    }
    const QFont regular = makeFont("Tahoma", 11);
    const QFont bold = makeFont("Tahoma", 11, FontStyle::Bold);
    EXPECT_TRUE(QFontInfo(bold).bold());
    // Bold draws heavier strokes, not only wider spacing.
    const QString text = QStringLiteral("Vendedores 01/12/2026");
    EXPECT_GT(ink(bold, text), 1.3 * ink(regular, text));
    // No gap after a slash: the slash is narrower than a digit.
    const QFontMetricsF fm(bold, fontDevice());
    EXPECT_LT(fm.horizontalAdvance(QLatin1Char('/')), fm.horizontalAdvance(QLatin1Char('0')));
    // Tahoma's widths within a few per cent (Tahoma 11 px: 114 px regular, 130 px bold).
    const QString title = QStringLiteral("Ranking de Vendedores");
    EXPECT_NEAR(QFontMetricsF(regular, fontDevice()).horizontalAdvance(title), 114, 6);
    EXPECT_NEAR(fm.horizontalAdvance(title), 130, 7);
}
