#include "platform/desktop/trayicon.h"

#include <QObject>
#include <QSystemTrayIcon>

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

TEST(TrayIcon, GoesWithItsOwner)
{
    {
        QObject owner;
        desktop::addTrayIcon(&owner, "Contas Caixa");
    }
    EXPECT_FALSE(desktop::trayIconShown());
    desktop::removeTrayIcon();
}
