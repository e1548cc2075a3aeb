// The host window on a real X server: its input shape follows the drawn panels, and leaving
// the drawn area is a leave of the control under the pointer.

#include "platform/ui/hostform.h"
#include "platform/ui/shapes.h"
#include "tests/support/retangulo.h"
#include "tests/ui_x11/xserver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;
using namespace xserver;

namespace {

struct Shown {
    HostForm host;
    Rectangle* base;
    Rectangle* panel;
    Rectangle* detail;
    QStringList log;

    Shown()
    {
        base = make(nullptr, {100, 100, 400, 200}, QColor::fromRgba(0));
        panel = make(base, {10, 10, 200, 100}, Qt::darkGray);
        detail = make(base, {220, 10, 150, 150}, Qt::gray);
        detail->setVisible(false);
        panel->setName("panel");
        panel->onMouseEnter = [this](Control*) { log << "enter"; };
        panel->onMouseLeave = [this](Control*) { log << "leave"; };
        host.show();
    }

    Rectangle* make(Rectangle* parent, QRect box, QColor fill) { return zbtest::retangulo(host, parent, box, fill); }

    xcb_window_t wid() const { return xcb_window_t(host.window()->winId()); }
    // The input shape the server holds, placed on the screen.
    QRegion inputOnScreen() const { return shape(wid(), XCB_SHAPE_SK_INPUT).translated(screenPos(wid())); }
};

} // namespace

TEST(HostWindowX11, InputShapeFollowsTheDrawnPanels)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Shown s;
    ASSERT_TRUE(waitUntil([&] { return s.host.window()->isVisible(); }));
    EXPECT_TRUE(s.host.hasInputShape());
    // An ARGB visual, so a compositor can show the desktop through the transparent parts.
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), s.wid()), nullptr);
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(geo->depth, 32);
    std::free(geo);
    // The window covers the base (and the pixel shapes may paint past it), not the screen.
    EXPECT_TRUE(waitUntil([&] { return screenPos(s.wid()) == QPoint(99, 99); }));
    EXPECT_EQ(size(s.wid()), QSize(402, 202));
    EXPECT_EQ(s.inputOnScreen(), QRegion(110, 110, 200, 100));
    // A click on the panel goes to the window, one beside it to whatever lies below.
    warpPointer({150, 150});
    EXPECT_EQ(windowUnderPointer(), s.wid());
    warpPointer({450, 150});
    EXPECT_NE(windowUnderPointer(), s.wid());

    s.detail->setVisible(true);
    const QRegion both = QRegion(110, 110, 200, 100) + QRegion(320, 110, 150, 150);
    EXPECT_TRUE(waitUntil([&] { return s.inputOnScreen() == both; }));
    s.base->setPos(300, 400);
    const QRegion moved = QRegion(310, 410, 200, 100) + QRegion(520, 410, 150, 150);
    EXPECT_TRUE(waitUntil([&] { return s.inputOnScreen() == moved; }));
    EXPECT_EQ(screenPos(s.wid()), QPoint(299, 399));
    warpPointer({150, 150});
    EXPECT_NE(windowUnderPointer(), s.wid());
    warpPointer({350, 450});
    EXPECT_EQ(windowUnderPointer(), s.wid());
    s.base->setVisible(false);
    EXPECT_TRUE(waitUntil([&] { return shape(s.wid(), XCB_SHAPE_SK_INPUT).isEmpty(); }));
}

TEST(HostWindowX11, WithoutACompositorTheDesktopShowsAroundThePanels)
{
    const QRgb desktop = qRgb(0x3A, 0x6E, 0xA5);
    Desktop behind(desktop);
    Shown s;
    s.panel->setRadius(10, 10);
    ASSERT_TRUE(waitUntil([&] { return s.host.window()->isVisible(); }));
    const QRgb panel = QColor(Qt::darkGray).rgb();
    // Inside the panel its colour, beside it (still inside the window) and in its rounded-off
    // corner the desktop's.
    ASSERT_TRUE(waitUntil([&] { return screenPixel({200, 160}) == panel; }));
    EXPECT_EQ(screenPixel({450, 150}), desktop);
    EXPECT_EQ(screenPixel({111, 111}), desktop);
    EXPECT_EQ(screenPixel({130, 111}), panel);
    EXPECT_EQ(screenPixel({120, 250}), desktop);
    // The bounding shape is what the host form says it draws.
    EXPECT_EQ(shape(s.wid(), XCB_SHAPE_SK_BOUNDING).translated(screenPos(s.wid())), s.host.drawnRegion());

    // A drag takes the drawn pixels along and gives the old place back to the desktop.
    s.base->setPos(-50, 300);
    EXPECT_TRUE(waitUntil([&] { return screenPixel({100, 360}) == panel; }));
    EXPECT_EQ(screenPixel({200, 160}), desktop);
    // Off the left edge of the screen: the panel's visible part is where it belongs.
    EXPECT_EQ(screenPixel({0, 360}), panel);
    EXPECT_EQ(screenPixel({155, 360}), panel);
    EXPECT_EQ(screenPixel({165, 360}), desktop);
}

TEST(HostWindowX11, LeavingTheDrawnAreaIsALeave)
{
    Shown s;
    ASSERT_TRUE(waitUntil([&] { return s.host.window()->isVisible(); }));
    QApplication::processEvents();
    warpPointer({150, 150});   // on the panel
    EXPECT_TRUE(waitUntil([&] { return s.log.size() >= 1; }));
    EXPECT_EQ(s.log, QStringList({"enter"}));
    warpPointer({450, 150});   // on the transparent base: the desktop gets the pointer
    EXPECT_TRUE(waitUntil([&] { return s.log.size() >= 2; }));
    EXPECT_EQ(s.log, QStringList({"enter", "leave"}));
    warpPointer({160, 160});
    EXPECT_TRUE(waitUntil([&] { return s.log.size() >= 3; }));
    EXPECT_EQ(s.log, QStringList({"enter", "leave", "enter"}));
}
