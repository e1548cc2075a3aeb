#pragma once
// What the panel's tests share: a private settings folder, the panel's globals emptied as at the
// program's start, recorded messages and pickers that answer without a window.

#include "panel/pickers.h"
#include "panel/uvariaveis.h"
#include "platform/ui/messages.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

class PanelTest : public ::testing::Test {
protected:
    PanelTest() : savedPickers_(panel::pickers()) { resetGlobals(); }
    ~PanelTest() override
    {
        panel::pickers() = savedPickers_;
        resetGlobals();
    }

    static void resetGlobals()
    {
        UVariaveis::Painel = {};
        UVariaveis::Capturar = false;
    }

    // The settings folder with a file of the panel's own in it (aliases.ini, Zembra.ini).
    void writeBeside(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(xdg.configHome() + "/TempQZT");
        QFile f(xdg.configHome() + "/TempQZT/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QStringList texts() const { return messages.texts(); }

    zbtest::TempXdg xdg;
    ui::MessageCapture messages;

private:
    panel::Pickers savedPickers_;
};

// Shows a window and waits until it is the active one, so focus moves are real.
inline void showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}
