// The demo's settings tool on settings that already name a database: the user's connection is
// kept, and so is a gadget folder that holds the programs; one that holds none (a build folder
// since removed, an empty value) is pointed at the programs' own folder.

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The demo tool on a first run, with the panel and without: nothing of the set-up stays in the
// user's data folder, neither while the panel runs (it replaces the tool's shell) nor after.
// The tool runs from a copy of the programs' folder whose database script and panel stand in
// for the real ones: the script makes an empty file, the panel notes what the folder holds.
TEST(DemoSettings, AFirstRunLeavesNothingOfItsSetUpBehindWithThePanelOrWithout)
{
    const QString programs = zbtest::binDir();
    for (const bool painel : {true, false}) {
        SCOPED_TRACE(painel ? "with the panel" : "--sem-painel");
        zbtest::TempXdg xdg;
        QTemporaryDir copy;
        const QString bin = copy.filePath("bin");
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QFile::link(QDir(programs).filePath("../share"), copy.filePath("share")));
        ASSERT_TRUE(QFile::copy(programs + "/zembra-demo", bin + "/zembra-demo"));
        ASSERT_TRUE(QFile::link(programs + "/demo-settings", bin + "/demo-settings"));
        const QString seen = copy.filePath("seen");
        const auto script = [](const QString& path, const QByteArray& body) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n" + body);
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        script(bin + "/make-erp-db", ": > \"$1\"\n");
        script(bin + "/Zembra", "ls -A \"$XDG_DATA_HOME/TempQZT/demo\" > '" + seen.toUtf8() + "'\n");

        QProcess demo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display answers there: the settings tool lays the gadgets out for its default screen.
        env.insert("DISPLAY", ":65000");
        demo.setProcessEnvironment(env);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(bin + "/zembra-demo", painel ? QStringList{} : QStringList{"--sem-painel"});
        ASSERT_TRUE(demo.waitForFinished(60000));
        const std::string said = demo.readAll().toStdString();
        ASSERT_EQ(demo.exitCode(), 0) << said;
        const QDir data(xdg.dataHome() + "/TempQZT/demo");
        EXPECT_EQ(data.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(),
                  "erp-demo.fdb")
            << said;
        QFile noted(seen);
        EXPECT_EQ((noted.open(QIODevice::ReadOnly) ? noted.readAll() : QByteArray("(the panel did not run)")).toStdString(),
                  painel ? "erp-demo.fdb\n" : "(the panel did not run)");
    }
}

// Settings that are a FIFO (in the file's place, or where its link leads) stop the tool at once,
// saying the file cannot be read: an open would wait for ever for a writer. Nothing is written.
TEST(DemoSettings, SettingsThatAreAFifoStopTheToolAtOnce)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to a FIFO" : "a FIFO");
        zbtest::TempXdg xdg;
        xdg.writeIni({});
        const QString fifo = linked ? xdg.root() + "/fifo" : xdg.iniPath();
        ASSERT_TRUE(QFile::remove(xdg.iniPath()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (linked) {
            ASSERT_TRUE(QFile::link(fifo, xdg.iniPath()));
        }
        QProcess tool;
        tool.start(zbtest::binDir() + "/demo-settings", {"/tmp/demo.fdb", zbtest::binDir()});
        const bool ended = tool.waitForFinished(10000);
        EXPECT_TRUE(ended) << "waited on the FIFO";
        if (!ended) {
            ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
            tool.kill();
            tool.waitForFinished(10000);
        }
        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError())
                        .startsWith(QString::fromUtf8("demo-settings: Não foi possível ler o arquivo de configurações \"%1\": ")
                                        .arg(xdg.iniPath())));
        struct stat st {};
        EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        EXPECT_EQ(QFileInfo(xdg.iniPath()).isSymLink(), linked);
        EXPECT_EQ(QDir(xdg.configHome() + "/TempQZT").entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                 QDir::NoDotAndDotDot),
                  QStringList{"ConfigGadGet.Ini"});
    }
}
