// The host window under a real window manager (jwm, which keeps a newly mapped window on the
// screen): a place off the screen still shows the controls exactly where their screen
// coordinates say, and later moves are followed.

#include "platform/ui/hostform.h"
#include "platform/ui/shapes.h"
#include "tests/ui_x11/xserver.h"

#include <QApplication>
#include <QProcess>
#include <gtest/gtest.h>

using namespace ui;
using namespace xserver;

namespace {

// A window manager of our day says so by a property of the root window (EWMH).
bool windowManagerRuns()
{
    xcb_connection_t* c = connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    auto* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = prop && xcb_get_property_value_length(prop) > 0;
    std::free(prop);
    std::free(atom);
    return runs;
}

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_FALSE(windowManagerRuns()) << "another window manager runs on this display";
        wm_.start(QStringLiteral("jwm"), {});
        ASSERT_TRUE(wm_.waitForStarted(5000)) << "jwm did not start (scripts/setup installs it)";
        ASSERT_TRUE(waitUntil(windowManagerRuns, 10000)) << "jwm took no hold of the screen";
    }
    void TearDown() override
    {
        wm_.terminate();
        if (!wm_.waitForFinished(5000))
            wm_.kill();
        wm_.waitForFinished(5000);
    }

    Rectangle* make(HostForm& host, Rectangle* parent, QRect box, QColor fill)
    {
        auto* r = new Rectangle(parent ? static_cast<Component*>(parent) : &host);
        if (parent)
            r->setParentControl(parent);
        else
            r->setParentForm(&host);
        r->setBounds(box.x(), box.y(), box.width(), box.height());
        r->setFillColor(fill);
        r->stroke().setKind(Stroke::Kind::None);
        return r;
    }

    QProcess wm_;
};

} // namespace

TEST_F(WindowManagerTest, APlaceOffTheScreenShowsTheControlsAtTheirScreenCoordinates)
{
    const QRgb desktop = qRgb(0x3A, 0x6E, 0xA5);
    const QRgb panel = QColor(Qt::darkGray).rgb();
    Desktop behind(desktop);
    HostForm host;
    // A gadget stored partly above and left of the screen: its panel spans (-140..60, -50..50).
    Rectangle* base = make(host, nullptr, {-150, -60, 400, 200}, QColor::fromRgba(0));
    make(host, base, {10, 10, 200, 100}, Qt::darkGray);
    host.show();
    const auto wid = xcb_window_t(host.window()->winId());
    // The panel's corner on the screen's, its edges where its coordinates put them.
    const auto exato = [&] {
        return screenPixel({0, 0}) == panel && screenPixel({59, 49}) == panel && screenPixel({61, 20}) == desktop &&
               screenPixel({30, 51}) == desktop;
    };
    EXPECT_TRUE(waitUntil(exato, 10000)) << "window at " << screenPos(wid).x() << "," << screenPos(wid).y();
    EXPECT_EQ(base->pos(), QPointF(-150, -60));
    // Dialogs find the panel where it is drawn.
    EXPECT_EQ(host.mapToScreen(QPointF(-140, -50)), QPointF(-140, -50));

    // Moved on the screen and off its right edge: the window follows.
    base->setPos(500, 300);
    EXPECT_TRUE(waitUntil([&] { return screenPixel({600, 350}) == panel && screenPixel({30, 20}) == desktop; }));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    base->setPos(screen.width() - 60, 300);
    const int right = screen.width() - 1;
    EXPECT_TRUE(waitUntil([&] {
        return screenPixel({right, 350}) == panel && screenPixel({right - 49, 350}) == panel &&
               screenPixel({right - 50, 350}) == desktop && screenPixel({600, 350}) == desktop;
    })) << "window at " << screenPos(wid).x() << "," << screenPos(wid).y();
    EXPECT_EQ(host.mapToScreen(QPointF(screen.width() - 50, 310)), QPointF(screen.width() - 50, 310));
}
