// The host window on an X server with no compositing manager: nothing blends its translucent
// pixels with the desktop, so the panels are drawn opaque (a 40 % panel in its own colour, not
// darkened towards black), and a widget on a rounded panel leaves the rounded-off corners to
// the desktop.

#include "platform/ui/compositing.h"
#include "platform/ui/hostform.h"
#include "platform/ui/shapes.h"
#include "platform/ui/widgethost.h"
#include "tests/support/retangulo.h"
#include "tests/ui_x11/xserver.h"

#include <QApplication>
#include <QGraphicsWidget>
#include <gtest/gtest.h>

using namespace ui;
using namespace xserver;

namespace {

Rectangle* painel(HostForm& host, QRect box, QColor fill)
{
    return zbtest::retangulo(host, nullptr, box, fill);
}

} // namespace

TEST(OpaqueWithoutCompositor, TranslucentPanelsAreDrawnInTheirOwnColour)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_FALSE(compositingActive());
    const QRgb desktop = qRgb(0x3A, 0x6E, 0xA5);
    Desktop behind(desktop);
    HostForm host;
    const QColor cinza(0xC0, 0xC0, 0xC0);
    Rectangle* p = painel(host, {100, 100, 200, 100}, cinza);
    p->setOpacity(0.4);
    // A black label on it: drawn black, not at 40 % over black.
    Rectangle* texto = new Rectangle(p);
    texto->setParentControl(p);
    texto->setBounds(20, 20, 30, 10);
    texto->setFillColor(Qt::black);
    texto->stroke().setKind(Stroke::Kind::None);
    host.show();
    ASSERT_TRUE(waitUntil([&] { return host.window()->isVisible(); }));
    EXPECT_TRUE(host.drawsOpaque());
    EXPECT_TRUE(waitUntil([&] { return screenPixel({250, 170}) == cinza.rgb(); })) << std::hex << screenPixel({250, 170});
    EXPECT_EQ(screenPixel({130, 125}), qRgb(0, 0, 0));
    EXPECT_EQ(screenPixel({350, 150}), desktop);
    // The gadget still reads the opacity it set, and an opacity of 0 still hides.
    EXPECT_DOUBLE_EQ(p->opacity(), 0.4);
    p->setOpacity(0);
    EXPECT_TRUE(waitUntil([&] { return screenPixel({250, 170}) == desktop; }));
    p->setOpacity(0.2);
    EXPECT_TRUE(waitUntil([&] { return screenPixel({250, 170}) == cinza.rgb(); }));
}

TEST(OpaqueWithoutCompositor, AWidgetOnARoundedPanelLeavesItsCornersToTheDesktop)
{
    const QRgb desktop = qRgb(0x3A, 0x6E, 0xA5);
    Desktop behind(desktop);
    HostForm host;
    Rectangle* p = painel(host, {100, 100, 300, 200}, QColor(0xC0, 0xC0, 0xC0));
    p->setRadius(10, 10);
    // A chart-like widget over the whole panel, painting nothing of its own background.
    auto* grafico = new WidgetHost(p);
    grafico->setParentControl(p);
    grafico->setGraphicsWidget(new QGraphicsWidget);
    grafico->setBounds(0, 0, 300, 200);
    host.show();
    ASSERT_TRUE(waitUntil([&] { return host.window()->isVisible(); }));
    ASSERT_TRUE(waitUntil([&] { return screenPixel({250, 200}) == qRgb(0xC0, 0xC0, 0xC0); }));
    for (QPoint canto : {QPoint(100, 100), QPoint(101, 101), QPoint(399, 100), QPoint(100, 299), QPoint(399, 299)})
        EXPECT_EQ(screenPixel(canto), desktop) << canto.x() << "," << canto.y();
}
