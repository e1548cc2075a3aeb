#include "platform/ui/hostform.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"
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

    Rectangle* rect(Rectangle* parent, QRect box, QColor fill)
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
};

} // namespace

TEST(HostForm, CoversThePrimaryScreenInScreenCoordinates)
{
    HostedGadget g;
    EXPECT_EQ(g.host.screenGeometry().size(), QSize(1920, 1080));
    g.host.show();
    QApplication::processEvents();
    HostWindow* w = g.host.window();
    EXPECT_EQ(w->size(), QSize(1920, 1080));
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->testAttribute(Qt::WA_TranslucentBackground));
    // A control at (x, y) on the form is at (x, y) in the window, and where nothing is drawn
    // the window is see-through.
    const QPoint summaryAt = QPoint(1682, 16) - g.host.screenGeometry().topLeft();
    EXPECT_EQ(w->mapFromScene(QPointF(1682, 16)), summaryAt);
    const QImage shot = w->grab(QRect(summaryAt - QPoint(10, 0), QSize(20, 10))).toImage();
    EXPECT_EQ(shot.pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(shot.pixelColor(15, 5), QColor(Qt::gray));
}

TEST(HostForm, InputRegionIsWhereVisibleControlsDraw)
{
    HostedGadget g;
    const QPoint at = g.host.screenGeometry().topLeft();
    Q_UNUSED(at);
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
