// The demo's settings tool on settings that already name a database: the user's connection is
// kept, and so is a gadget folder that holds the programs; one that holds none (a build folder
// since removed, an empty value) is pointed at the programs' own folder.

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString valueIn(const QByteArray& ini, const QString& key)
{
    for (const QString& line : QString::fromLatin1(ini).split(QStringLiteral("\r\n"))) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

} // namespace

TEST(DemoSettings, AStoredGadgetFolderWithoutProgramsIsPointedAtTheProgramsAndOneWithThemKept)
{
    QTemporaryDir chosen;
    ASSERT_TRUE(QFile::link(zbtest::binDir() + "/Sablin", chosen.path() + "/Sablin"));
    const QString programs = QDir(zbtest::binDir()).absolutePath() + "/";
    const struct {
        const char* what;
        QString stored, expected;
    } cases[] = {
        {"a removed build folder", "/nao/existe/build/bin/", programs},
        {"empty", "", programs},
        {"a folder without programs", QDir::tempPath() + "/", programs},
        {"a folder the user chose that holds them", chosen.path() + "/", chosen.path() + "/"},
    };
    for (const auto& c : cases) {
        zbtest::TempXdg xdg;
        xdg.writeIni(QStringLiteral("[Configuracoes]\r\nLocRem=R\r\nServidor=srv\r\nCaminhoBanco=/dados/erp.fdb\r\n"
                                    "DiretorioGadgets=%1\r\n")
                         .arg(c.stored)
                         .toLatin1());
        QProcess tool;
        tool.start(zbtest::binDir() + "/demo-settings", {"/tmp/demo.fdb", zbtest::binDir()});
        ASSERT_TRUE(tool.waitForFinished(30000)) << c.what;
        EXPECT_EQ(tool.exitCode(), 0) << c.what << tool.readAllStandardError().toStdString();
        const QByteArray ini = xdg.readIni();
        EXPECT_EQ(valueIn(ini, "DiretorioGadgets"), c.expected) << c.what;
        EXPECT_EQ(valueIn(ini, "CaminhoBanco"), "/dados/erp.fdb") << c.what;
        EXPECT_EQ(valueIn(ini, "Servidor"), "srv") << c.what;
    }
}
