#include "platform/desktop/trayicon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

TEST(TrayIcon, KeepsTheLastAddedIconAndItsToolTip)
{
    desktop::removeTrayIcon(); // before any add: nothing happens
    EXPECT_FALSE(desktop::trayIconAdded());

    QObject owner;
    desktop::addTrayIcon(&owner, QString(200, QChar('x')));
    EXPECT_TRUE(desktop::trayIconAdded());
    EXPECT_EQ(desktop::trayIconToolTip(), QString(127, QChar('x')));

    desktop::addTrayIcon(&owner, "Saldo Disponivel/Circulante");
    EXPECT_EQ(desktop::trayIconToolTip(), "Saldo Disponivel/Circulante");
    // Nothing is shown where the desktop has no notification area (as under the test display).
    EXPECT_EQ(desktop::trayIconShown(), QSystemTrayIcon::isSystemTrayAvailable());

    desktop::removeTrayIcon();
    EXPECT_FALSE(desktop::trayIconAdded());
    EXPECT_FALSE(desktop::trayIconShown());
    desktop::removeTrayIcon();
}

namespace {

// A notification area as a desktop provides one: the owner of screen 0's tray selection,
// announced to the root window. It embeds nothing; a program only needs it to be there.
class FakeTray {
public:
    FakeTray()
    {
        c_ = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        xcb_set_selection_owner(c_, window_, selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = window_;
        xcb_send_event(c_, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&manager));
        xcb_flush(c_);
    }
    ~FakeTray()
    {
        xcb_destroy_window(c_, window_);
        xcb_disconnect(c_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = 0;
};

} // namespace

// With a notification area, the icon shows the program's own icon and its tooltip while its
// owner lives, and goes with the owner.
TEST(TrayIcon, ShowsTheProgramsIconAndGoesWithItsOwner)
{
    FakeTray tray;
    for (int i = 0; i < 1000 && !QSystemTrayIcon::isSystemTrayAvailable(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    QPixmap mark(32, 32);
    mark.fill(QColor(0xFF1A9E9E));
    QGuiApplication::setWindowIcon(QIcon(mark));
    {
        QObject owner;
        desktop::addTrayIcon(&owner, "Contas Caixa");
        EXPECT_TRUE(desktop::trayIconShown());
        auto* icon = owner.findChild<QSystemTrayIcon*>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->toolTip(), "Contas Caixa");
        EXPECT_EQ(icon->icon().pixmap(32, 32).toImage(), mark.toImage());
    }
    EXPECT_FALSE(desktop::trayIconShown());
    desktop::removeTrayIcon();
    QGuiApplication::setWindowIcon(QIcon());
}
