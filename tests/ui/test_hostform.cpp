#include "platform/ui/hostform.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"
#include "tests/support/retangulo.h"
#include "uitest.h"

#include <QDialog>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace ui;

namespace {

struct FakeScreen {
    FakeScreen() { previous = setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); }); }
    ~FakeScreen() { setPrimaryScreenSizeProvider(previous); }
    ScreenSizeProvider previous;
};

// rtgGadget with a summary panel, a hidden detail panel, a menu column (transparent) with one
// button, and a label hanging above the base.
struct HostedGadget {
    FakeScreen screen;
    HostForm host;
    Rectangle* base;
    Rectangle* summary;
    Rectangle* detail;
    Rectangle* menu;
    Rectangle* button;

    HostedGadget()
    {
        base = rect(nullptr, {1318, 20, 602, 222}, QColor::fromRgba(0));
        detail = rect(base, {0, 0, 569, 212}, Qt::gray);
        detail->setVisible(false);
        summary = rect(base, {364, -4, 198, 145}, Qt::gray);
        menu = rect(base, {574, 0, 23, 110}, QColor::fromRgba(0));
        button = rect(menu, {0, 0, 23, 23}, Qt::red);
    }

    Rectangle* rect(Rectangle* parent, QRect box, QColor fill) { return zbtest::retangulo(host, parent, box, fill); }
};

} // namespace

TEST(HostForm, WindowCoversWhatTheControlsDrawAndMovesWithThem)
{
    HostedGadget g;
    g.host.show();
    QApplication::processEvents();
    HostWindow* w = g.host.window();
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->testAttribute(Qt::WA_TranslucentBackground));
    // The base and the summary hanging 4 pixels above it, the hidden detail panel included
    // (switching views does not resize the window), and the pixel that shapes' antialiased
    // edges may reach beyond their boxes.
    const QRect box = QRect(1318, 16, 602, 226).adjusted(-1, -1, 1, 1);
    EXPECT_EQ(g.host.windowGeometry(), box);
    EXPECT_EQ(w->geometry(), box);
    // Form points are screen points, seen through the window.
    EXPECT_EQ(g.host.mapToScreen(QPointF(1682, 16)), QPointF(1682, 16));
    EXPECT_EQ(w->mapFromScene(QPointF(1682, 16)), QPoint(1682, 16) - box.topLeft());
    // Where nothing is drawn the window is see-through.
    const QImage shot = w->grab(QRect(QPoint(1682 - 10, 16) - box.topLeft(), QSize(20, 10))).toImage();
    EXPECT_EQ(shot.pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(shot.pixelColor(15, 5), QColor(Qt::gray));

    g.detail->setVisible(true);
    g.summary->setVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(w->geometry(), box);

    // A drag moves the window, off the screen too, and the controls keep their screen places.
    for (const QPoint to : {QPoint(918, 270), QPoint(-500, -60), QPoint(1900, 1070)}) {
        g.base->setPos(to);
        QApplication::processEvents();
        const QRect moved = box.translated(to - QPoint(1318, 20));
        EXPECT_EQ(w->geometry(), moved);
        EXPECT_EQ(w->mapFromScene(g.detail->mapToScene(QPointF(0, 0))), QPoint(1, 5));
        EXPECT_EQ(g.host.mapToScreen(g.detail->mapToScene(QPointF(3, 4))), QPointF(to + QPoint(3, 4)));
    }
    // Its size is that of the gadget, not of the screen.
    g.base->setSize(300, 100);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(599, 218));   // the menu column and the detail panel reach beyond it
}

TEST(HostForm, DrawnRegionIsThePaintedPixels)
{
    HostedGadget g;
    g.summary->setRadius(10, 10);
    g.host.show();
    QApplication::processEvents();
    const QRegion drawn = g.host.drawnRegion();
    const QRect summary(1318 + 364, 20 - 4, 198, 145);
    // The summary panel without its rounded-off corners, and the red button; the transparent
    // base and menu column draw nothing.
    EXPECT_TRUE(drawn.contains(summary.center()));
    EXPECT_TRUE(drawn.contains(QPoint(summary.left() + 10, summary.top())));
    EXPECT_FALSE(drawn.contains(summary.topLeft()));
    EXPECT_FALSE(drawn.contains(summary.bottomRight()));
    EXPECT_TRUE(drawn.contains(QRect(1318 + 574, 20, 23, 23)));
    EXPECT_FALSE(drawn.contains(QPoint(1318 + 100, 100)));
    EXPECT_EQ(drawn.boundingRect(), summary.united(QRect(1318 + 574, 20, 23, 23)));
    // A panel at rest with the transparency set still counts; one at opacity 0 does not.
    g.summary->setOpacity(0.05);
    EXPECT_TRUE(g.host.drawnRegion().contains(summary.center()));
    g.summary->setOpacity(0);
    EXPECT_FALSE(g.host.drawnRegion().contains(summary.center()));
}

TEST(HostForm, InputRegionIsWhereVisibleControlsDraw)
{
    HostedGadget g;
    QRegion expected = QRegion(1318 + 364, 20 - 4, 198, 145) + QRegion(1318 + 574, 20, 23, 23);
    EXPECT_EQ(g.host.inputRegion(), expected);

    // The large view: the detail panel replaces the summary.
    g.summary->setVisible(false);
    g.detail->setVisible(true);
    EXPECT_EQ(g.host.inputRegion(), QRegion(1318, 20, 569, 212) + QRegion(1318 + 574, 20, 23, 23));

    // A drag moves the base: the region moves along.
    g.base->setPos(918, 270);
    EXPECT_EQ(g.host.inputRegion(), QRegion(918, 270, 569, 212) + QRegion(918 + 574, 270, 23, 23));

    // Opacity 0 or hit-test off: the pointer would go through there.
    g.menu->setOpacity(0);
    EXPECT_EQ(g.host.inputRegion(), QRegion(918, 270, 569, 212));
    g.detail->setHitTest(false);
    EXPECT_EQ(g.host.inputRegion(), QRegion());

    // Texts and pictures draw their boxes.
    auto* lbl = new Label(g.detail);
    lbl->setParentControl(g.detail);
    lbl->setBounds(5, 5, 50, 15);
    lbl->setText("Saldo");
    auto* img = new Image(g.detail);
    img->setParentControl(g.detail);
    img->setBounds(100, 5, 53, 17);
    EXPECT_EQ(g.host.inputRegion(), QRegion(923, 275, 50, 15));   // the image has no picture yet
    QPixmap pm(53, 17);
    pm.fill(Qt::blue);
    img->setBitmap(pm);
    EXPECT_EQ(g.host.inputRegion(), QRegion(923, 275, 50, 15) + QRegion(1018, 275, 53, 17));
}

TEST(HostForm, InputRegionChangesAreAnnouncedOncePerPass)
{
    HostedGadget g;
    int announced = 0;
    QObject::connect(&g.host, &Form::inputRegionChanged, [&] { ++announced; });
    for (int i = 0; i < 50; ++i)
        g.base->setPos(1000 + i, 20);
    g.summary->setVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(announced, 1);
}

TEST(HostForm, StayOnTopAndDialogs)
{
    HostedGadget g;
    g.host.show();
    QApplication::processEvents();
    QWindow* handle = g.host.window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(handle->flags() & Qt::WindowStaysOnTopHint);
    g.host.setStayOnTop(true);
    EXPECT_TRUE(handle->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(g.host.window()->isVisible());   // set in place, the window stays shown
    g.host.setStayOnTop(false);
    EXPECT_FALSE(handle->flags() & Qt::WindowStaysOnTopHint);

    QDialog dialog;
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    makeTransientFor(&dialog, &g.host);
    EXPECT_EQ(dialog.parentWidget(), g.host.window());
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    dialog.setParent(nullptr);   // the dialog is a stack object here

    EXPECT_EQ(messageParent(), g.host.window());
}

TEST(HostForm, ActivationRunsGuarded)
{
    HostedGadget g;
    MessageCapture messages;
    int activations = 0;
    g.host.onActivate = [&] {
        ++activations;
        throw std::runtime_error("banco inacessível");
    };
    g.host.show();
    g.host.window()->activateWindow();
    EXPECT_TRUE(uitest::waitUntil([&] { return activations > 0; }));
    EXPECT_EQ(messages.texts().value(0), QString::fromUtf8("banco inacessível"));
}
