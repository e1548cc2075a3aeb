/*
 * Checks how shapes draw and place themselves. It covers how gradient stops sharing an offset are
 * resolved, which corners are rounded and which sides stroked, and how a bitmap fill tiles or
 * stretches. It also covers how opacity passes to children and is clamped, and where a
 * size-relative rotation centre lies. Pixel checks render one control with renderControl and
 * mostly allow up to 3 per channel of difference.
 */
#include "platform/ui/form.h"
#include "platform/ui/render.h"
#include "platform/ui/shapes.h"
#include "uitest.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Reads the value as 0xAARRGGBB, with alpha in the top byte.
QColor argb(QRgb v)
{
    return QColor::fromRgba(v);
}

// Colour distance per channel, alpha included.
int distance(const QColor& a, const QColor& b)
{
    // The largest per-channel difference, so a limit of 3 keeps every channel, alpha too, within
    // 3. For example, red against (252, 2, 0) gives 3.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()),
                     std::abs(a.alpha() - b.alpha())});
}

Rectangle* addRect(Form& form, QRectF box)
{
    auto* r = new Rectangle(&form);
    r->setParentForm(&form);
    r->setBounds(box.x(), box.y(), box.width(), box.height());
    r->stroke().setKind(Stroke::Kind::None);
    return r;
}

} // namespace

TEST(Gradient, StopsSharingAnOffsetMakeAHardEdge)
{
    const QColor a = Qt::red, b = Qt::green, c = Qt::blue, d = Qt::yellow;
    struct Case {
        const char* what;
        QList<GradientStop> in;
        QGradientStops out;
    };
    // At 0 the last stop wins and at 1 the first. Two stops sharing an inner offset keep their
    // input order, and the later one is moved up by 1e-6 to make a hard edge.
    const Case cases[] = {
        {"several at 0: the last one", {{0, a}, {0, b}, {0, c}, {1, d}}, {{0, c}, {1, d}}},
        {"several at 1: the first one", {{0, a}, {1, b}, {1, c}, {1, d}}, {{0, a}, {1, b}}},
        {"unsorted, stable", {{1, d}, {0.5, b}, {0, a}, {0.5, c}}, {{0, a}, {0.5, b}, {0.5 + 1e-6, c}, {1, d}}},
        {"outside 0..1 clamped", {{-0.5, a}, {1.5, b}}, {{0, a}, {1, b}}},
        {"empty", {}, {}},
    };
    for (const Case& k : cases) {
        const QGradientStops got = resolveGradientStops(k.in);
        ASSERT_EQ(got.size(), k.out.size()) << k.what;
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, k.out[i].first, 1e-9) << k.what << " stop " << i;
            EXPECT_EQ(got[i].second, k.out[i].second) << k.what << " stop " << i;
        }
    }
}

TEST(Gradient, PaintedPixelsFollowTheResolvedStops)
{
    Form form;
    // The about box: four points at 0 and one at 1, rounded corners of 10.
    Rectangle* about = addRect(form, {0, 0, 380, 204});
    about->setRadius(10, 10);
    // The four stops at 0 resolve to white alone, so the top row is white and the bottom row
    // 0xFFB6B6B6.
    about->fill().setGradient({{0, Qt::black}, {0, argb(0xFF7D7D7D)}, {0, argb(0xFF848484)}, {0, Qt::white},
                               {1, argb(0xFFB6B6B6)}});
    // Three points at 1 (bottom to top): the bottom keeps the first of them.
    Rectangle* panel = addRect(form, {0, 300, 100, 100});
    // Start (0.5, 1) and end (0.5, 0) run the gradient upward. The top pixel is expected at
    // 0xFF303030, the first of the three stops at 1.
    panel->fill().setGradient({{0, argb(0xFF606060)}, {1, argb(0xFF303030)}, {1, Qt::white}, {1, Qt::white}},
                              {0.5, 1}, {0.5, 0});
    // A hard edge in the middle.
    Rectangle* edge = addRect(form, {200, 300, 100, 100});
    // The checks at rows 45 and 54 sit either side of the edge at 50, with red above and blue
    // below.
    edge->fill().setGradient({{0, Qt::red}, {0.5, Qt::red}, {0.5, Qt::blue}, {1, Qt::blue}});

    const QImage ab = renderControl(about);
    EXPECT_EQ(ab.pixelColor(0, 0).alpha(), 0);   // outside the rounded corner
    EXPECT_LE(distance(ab.pixelColor(190, 0), Qt::white), 3);
    EXPECT_LE(distance(ab.pixelColor(190, 203), argb(0xFFB6B6B6)), 3);

    const QImage pn = renderControl(panel);
    EXPECT_LE(distance(pn.pixelColor(50, 99), argb(0xFF606060)), 3);   // start point at the bottom
    EXPECT_LE(distance(pn.pixelColor(50, 0), argb(0xFF303030)), 3);    // not white

    const QImage ed = renderControl(edge);
    EXPECT_LE(distance(ed.pixelColor(50, 45), Qt::red), 3);
    EXPECT_LE(distance(ed.pixelColor(50, 54), Qt::blue), 3);
}

TEST(Rectangle, OnlyChosenCornersAreRoundedAndOnlyChosenSidesStroked)
{
    Form form;
    Rectangle* r = addRect(form, {0, 0, 100, 60});
    r->setFillColor(Qt::red);
    r->setRadius(20, 20);
    // Only these two corners take the radius of 20; the other two stay square.
    r->setCorners(Corner::TopRight | Corner::BottomLeft);

    auto* rr = new RoundRect(&form);
    rr->setParentForm(&form);
    rr->setBounds(0, 100, 100, 40);
    rr->stroke().setKind(Stroke::Kind::None);
    rr->setFillColor(Qt::red);
    // No radius is set here, yet the RoundRect is expected to round the chosen corners in the same
    // way.
    rr->setCorners(Corner::TopRight | Corner::BottomLeft);

    for (const QImage& img : {renderControl(r), renderControl(rr)}) {
        const int w = img.width() - 1, h = img.height() - 1;
        EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::red));       // top left: square
        EXPECT_EQ(img.pixelColor(w - 1, 1).alpha(), 0);          // top right: rounded
        EXPECT_EQ(img.pixelColor(1, h - 1).alpha(), 0);          // bottom left: rounded
        EXPECT_EQ(img.pixelColor(w - 1, h - 1), QColor(Qt::red)); // bottom right: square
    }

    Rectangle* s = addRect(form, {200, 0, 100, 60});
    s->setFillColor(Qt::white);
    s->stroke().setKind(Stroke::Kind::Solid);
    s->stroke().setThickness(2);
    // With only the top side chosen, the 2-pixel stroke, expected black, lies along row 0 and the
    // other three edges stay white.
    s->setSides(Side::Top);
    QImage img = renderControl(s);
    EXPECT_EQ(img.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(50, 57), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(1, 30), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(98, 30), QColor(Qt::white));

    s->setSides(allSides());
    img = renderControl(s);
    EXPECT_EQ(img.pixelColor(0, 30), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(50, 59), QColor(Qt::black));
}

TEST(Rectangle, BitmapFillTilesOrStretches)
{
    // The left five columns are red and the right five blue.
    QPixmap pm(10, 10);
    pm.fill(Qt::blue);
    {
        QPainter p(&pm);
        p.fillRect(0, 0, 5, 10, Qt::red);
    }
    Form form;
    Rectangle* r = addRect(form, {0, 0, 40, 10});
    r->fill().setBitmap(pm, WrapMode::Tile);
    QImage img = renderControl(r);
    // The picture repeats every 10 pixels: x 12 falls on column 2, which is red, and x 17 on
    // column 7, which is blue.
    EXPECT_EQ(img.pixelColor(12, 5), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(17, 5), QColor(Qt::blue));

    r->fill().setWrapMode(WrapMode::Stretch);
    img = renderControl(r);
    EXPECT_EQ(img.pixelColor(17, 5), QColor(Qt::red));   // the left half spans 0..20 now
    EXPECT_EQ(img.pixelColor(25, 5), QColor(Qt::blue));

    // Copying a fill copies the picture.
    Rectangle* copy = addRect(form, {0, 20, 40, 10});
    // x 25 is blue whether tiled (column 5) or stretched, so this checks only that the picture
    // came along.
    copy->fill() = r->fill();
    EXPECT_EQ(renderControl(copy).pixelColor(25, 5), QColor(Qt::blue));
}

TEST(Control, OpacityIsInheritedAndClamped)
{
    Form form;
    Rectangle* panel = addRect(form, {0, 0, 50, 50});
    panel->fill().setKind(Brush::Kind::None);
    Rectangle* child = new Rectangle(panel);
    child->setParentControl(panel);
    child->stroke().setKind(Stroke::Kind::None);
    child->setFillColor(Qt::red);
    Rectangle* menu = addRect(form, {60, 0, 20, 20});

    panel->setOpacity(0.4);
    EXPECT_DOUBLE_EQ(child->effectiveOpacity(), 0.4);
    EXPECT_DOUBLE_EQ(menu->effectiveOpacity(), 1.0);
    // 0.4 of 255 is 102 in alpha.
    EXPECT_NEAR(renderControl(child).pixelColor(25, 25).alpha(), 102, 2);

    panel->setOpacity(1.5);
    EXPECT_DOUBLE_EQ(panel->opacity(), 1.0);
    panel->setOpacity(-0.1);
    EXPECT_DOUBLE_EQ(panel->opacity(), 0.0);
}

TEST(Control, RotatesAboutACentreRelativeToItsSize)
{
    Form form;
    Rectangle* dial = addRect(form, {118, 36, 151, 151});
    auto* needle = new Line(dial);
    needle->setParentControl(dial);
    needle->setLineType(Line::Type::Left);
    needle->setBounds(74, 15, 20, 61);
    // Relative to the size, (0, 1) is local (0, 61), which is (74, 76) in the dial.
    needle->setRotationCenter({0, 1});   // the bottom end

    // The top end, 61 above the centre, swings to 61 to its right, landing at (135, 76).
    needle->setRotationAngle(90);   // clockwise: the needle points right
    QPointF tip = needle->mapToParent(QPointF(0, 0));
    EXPECT_NEAR(tip.x(), 74 + 61, 1e-6);
    EXPECT_NEAR(tip.y(), 76, 1e-6);

    // The centre follows the size.
    needle->setHeight(41);
    tip = needle->mapToParent(QPointF(0, 0));
    EXPECT_NEAR(tip.x(), 74 + 41, 1e-6);
    EXPECT_NEAR(tip.y(), 15 + 41, 1e-6);
}
