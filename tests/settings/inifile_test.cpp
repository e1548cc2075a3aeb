#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"
#include "tests/support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using desktop::IniError;
using desktop::IniFile;

namespace {

QStringList folderEntries(const QString& path) { return QDir(path).entryList(QDir::Files | QDir::Hidden); }

} // namespace

TEST(SettingsFile, PlaceFollowsXdgConfigHomeAtEachCall)
{
    zbtest::TempXdg xdg;
    EXPECT_EQ(desktop::settingsFilePath(), xdg.iniPath());
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(desktop::settingsFilePath(), QDir::homePath() + "/.config/TempQZT/ConfigGadGet.Ini");
}

TEST(IniRead, PrivateProfileRules)
{
    const QByteArray content = "; comment before any section\n"
                               "Orphan=no section\n"
                               "[Configuracoes]\n"
                               "LocRem          =L\n"
                               "  Servidor   =   10.0.0.5   \n"
                               "Usuario\t=\tSYSDBA\t\n"
                               "[ gadGetVendHora ]   \n"
                               "sempreVisivel=1\n"
                               "Dupla=primeira\n"
                               "Dupla=segunda\n"
                               "Aspas=  \"  com blanks  \"  \n"
                               "Simples='x'\n"
                               "Desiguais=\"abc'\n"
                               "UmaAspa=\"\n"
                               "Igual=a=b\n"
                               "SemIgual\n"
                               "Vazia=\n"
                               "\n"
                               "[GadGetVendHora]\n"
                               "Depois=ignorada\n"
                               "[Outra]\n"
                               "Servidor=outro\n";
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Configuracoes", "LocRem", "L"},
        {"configuracoes", "LOCREM", "L"},
        {"Configuracoes", "LocRem          ", "L"},
        {"Configuracoes", "Servidor", "10.0.0.5"},
        {"Configuracoes", "Usuario", "SYSDBA"},
        {"GadGetVendHora", "SempreVisivel", "1"},
        {"  GADGETVENDHORA ", "sempreVisivel", "1"},
        {"GadGetVendHora", "Dupla", "primeira"},
        {"GadGetVendHora", "Aspas", "  com blanks  "},
        {"GadGetVendHora", "Simples", "x"},
        {"GadGetVendHora", "Desiguais", "\"abc'"},
        {"GadGetVendHora", "UmaAspa", "\""},
        {"GadGetVendHora", "Igual", "a=b"},
        {"GadGetVendHora", "SemIgual", ""},
        {"GadGetVendHora", "Vazia", ""},
        {"GadGetVendHora", "Depois", ""}, // only the first section of a name counts
        {"GadGetVendHora", "Servidor", ""},
        {"Outra", "Servidor", "outro"},
        {"Configuracoes", "Orphan", ""},
        {"Configuracoes", "Ausente", ""},
        {"Ausente", "LocRem", ""},
    };
    zbtest::TempXdg xdg;
    for (const bool crlf : {false, true}) {
        QByteArray data = content;
        if (crlf)
            data.replace("\n", "\r\n");
        xdg.writeIni(data);
        const IniFile ini(xdg.iniPath());
        for (const Case& c : cases)
            EXPECT_EQ(ini.readString(c.section, c.key), QString::fromUtf8(c.expected))
                << (crlf ? "CRLF " : "LF ") << c.section << "/" << c.key;
    }
}

TEST(IniRead, MissingFileAndLongValues)
{
    zbtest::TempXdg xdg;
    EXPECT_EQ(IniFile(xdg.iniPath()).readString("Configuracoes", "LocRem"), "");
    EXPECT_EQ(IniFile(xdg.root() + "/no/such/folder/x.ini").readString("A", "b"), "");

    const QByteArray longValue(3000, 'x');
    xdg.writeIni("[A]\r\nLonga=" + longValue + "\r\nQuoted=\"" + longValue + "\"\r\nExata=" + QByteArray(2047, 'y') +
                 "\r\n");
    const IniFile ini(xdg.iniPath());
    EXPECT_EQ(ini.readString("A", "Longa"), QString(2047, 'x'));
    EXPECT_EQ(ini.readString("A", "Quoted"), QString(2047, 'x'));
    EXPECT_EQ(ini.readString("A", "Exata"), QString(2047, 'y'));
}

TEST(IniWrite, ReplacesInPlaceAppendsAtSectionAndFileEnd)
{
    zbtest::TempXdg xdg;
    xdg.writeIni("; topo\r\n"
                 "[A]\r\n"
                 "x = 1\r\n"
                 "; nota\r\n"
                 "y=2\r\n"
                 "\r\n"
                 "[B]\r\n"
                 "z=3\r\n"
                 "w=4\r\n");
    IniFile ini(xdg.iniPath());
    ini.writeString("a", "X", "9");            // found without case, spelled as the caller spells it
    ini.writeString("A", "novo", "n");         // after the section's last line, before the blank line
    ini.writeString("B", "z", "");             // the empty value keeps the key
    ini.writeString("C", "Chave    ", "v  "); // padded key and value go in verbatim
    ini.writeString("C", "k", "");
    EXPECT_EQ(xdg.readIni(), QByteArray("; topo\r\n"
                                        "[A]\r\n"
                                        "X=9\r\n"
                                        "; nota\r\n"
                                        "y=2\r\n"
                                        "novo=n\r\n"
                                        "\r\n"
                                        "[B]\r\n"
                                        "z=\r\n"
                                        "w=4\r\n"
                                        "[C]\r\n"
                                        "Chave    =v  \r\n"
                                        "k=\r\n"));
    EXPECT_EQ(ini.readString("C", "chave"), "v");
    EXPECT_EQ(ini.readString("B", "z"), "");
}

TEST(IniWrite, NewFilesAndLineEnds)
{
    zbtest::TempXdg xdg;
    QDir().mkpath(xdg.configHome() + "/TempQZT");
    IniFile ini(xdg.iniPath());
    ini.writeString("Configuracoes", "LocRem", "L");
    EXPECT_EQ(xdg.readIni(), QByteArray("[Configuracoes]\r\nLocRem=L\r\n"));
    EXPECT_EQ(QFile::permissions(xdg.iniPath()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // A hand-edited LF file without a final line end keeps its style.
    xdg.writeIni("[A]\nx=1");
    ini.writeString("A", "y", "2");
    ini.writeString("B", "z", "3");
    EXPECT_EQ(xdg.readIni(), QByteArray("[A]\nx=1\ny=2\n[B]\nz=3\n"));
}

TEST(IniWrite, OptionalEntriesReplaceButNeverAdd)
{
    zbtest::TempXdg xdg;
    xdg.writeIni("[A]\r\nTem=antigo\r\n");
    IniFile ini(xdg.iniPath());
    ini.writeStrings("A", {{"Tem", "", true}, {"Falta", "", true}, {"Novo", "1", true}});
    ini.writeStrings("Nova", {{"Falta", "", true}});
    EXPECT_EQ(xdg.readIni(), QByteArray("[A]\r\nTem=\r\nNovo=1\r\n"));
}

TEST(IniEncoding, Windows1252AndHandEditedUtf8)
{
    zbtest::TempXdg xdg;
    IniFile ini(xdg.iniPath());

    // A file from a Windows machine.
    xdg.writeIni("[Configuracoes]\r\nUsuario=Jo\xE3o\r\nCaminhoBanco=C:\\Dados\\Gest\xE3o.fdb\r\n");
    EXPECT_EQ(ini.readString("Configuracoes", "Usuario"), QStringLiteral("João"));
    ini.writeString("GadGetVendHora", "Empresa", QStringLiteral("São José €"));
    EXPECT_EQ(xdg.readIni(), QByteArray("[Configuracoes]\r\nUsuario=Jo\xE3o\r\nCaminhoBanco=C:\\Dados\\Gest\xE3o.fdb\r\n"
                                        "[GadGetVendHora]\r\nEmpresa=S\xE3o Jos\xE9 \x80\r\n"));
    EXPECT_EQ(ini.readString("GadGetVendHora", "Empresa"), QStringLiteral("São José €"));

    // Edited by hand on Linux: stays UTF-8, so its other lines keep reading the same.
    xdg.writeIni("[Configuracoes]\nUsuario=João ő\n");
    EXPECT_EQ(ini.readString("Configuracoes", "Usuario"), QStringLiteral("João ő"));
    ini.writeString("Configuracoes", "Servidor", QStringLiteral("São"));
    EXPECT_EQ(xdg.readIni(), QStringLiteral("[Configuracoes]\nUsuario=João ő\nServidor=São\n").toUtf8());

    xdg.writeIni("\xEF\xBB\xBF[Configuracoes]\nUsuario=Jos\xC3\xA9\n");
    EXPECT_EQ(ini.readString("Configuracoes", "Usuario"), QStringLiteral("José"));
}

// Whatever the bytes are taken for when read, a written value reads back as written: a file read
// as Windows-1252 (ASCII only, here) stays Windows-1252 even where the bytes of a value would
// form UTF-8 ("Ã©" is C3 A9, "é" in UTF-8), through a first line that is no UTF-8.
TEST(IniEncoding, AFileKeepsTheEncodingItWasReadWith)
{
    zbtest::TempXdg xdg;
    IniFile ini(xdg.iniPath());
    xdg.writeIni("[Configuracoes]\r\nUsuario=Joao\r\n");
    ini.writeString("GadGetVendHora", "Empresa", QStringLiteral("Ã©"));
    EXPECT_EQ(ini.readString("GadGetVendHora", "Empresa"), QStringLiteral("Ã©"));
    ini.writeString("GadGetVendHora", "Modo", QStringLiteral("Âº"));
    EXPECT_EQ(ini.readString("GadGetVendHora", "Empresa"), QStringLiteral("Ã©"));
    EXPECT_EQ(ini.readString("GadGetVendHora", "Modo"), QStringLiteral("Âº"));
    EXPECT_EQ(ini.readString("Configuracoes", "Usuario"), "Joao");
    EXPECT_EQ(xdg.readIni(), QByteArray("; Codifica\xE7\xE3o: Windows-1252\r\n[Configuracoes]\r\nUsuario=Joao\r\n"
                                        "[GadGetVendHora]\r\nEmpresa=\xC3\xA9\r\nModo=\xC2\xBA\r\n"));

    // Bytes that are no UTF-8 anyway need no marker.
    xdg.writeIni("[A]\r\n");
    ini.writeString("A", "x", QStringLiteral("é"));
    EXPECT_EQ(xdg.readIni(), QByteArray("[A]\r\nx=\xE9\r\n"));
}

// A writer killed between its temporary file and the rename leaves the temporary behind: the
// next write removes those of this user and nothing else. A writer stuck with the lock makes a
// write fail after a bounded wait, saying why; a FIFO in the file's place is refused at once.
TEST(IniWrite, KilledAndStuckWritersCostNothing)
{
    zbtest::TempXdg xdg;
    xdg.writeIni("[A]\r\nx=1\r\n");
    const QString folder = xdg.configHome() + "/TempQZT";
    for (const char* name : {"ConfigGadGet.Ini.a1B2c3", "ConfigGadGet.Ini.ZZZZZZ", "ConfigGadGet.Ini.bak",
                             "ConfigGadGet.Ini.abcde", "ConfigGadGet.Ini.abcdefg", "ConfigGadGet.Ini.outro1"}) {
        QFile f(folder + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList kept{"ConfigGadGet.Ini", "ConfigGadGet.Ini.abcde", "ConfigGadGet.Ini.abcdefg", "ConfigGadGet.Ini.bak",
                     "ConfigGadGet.Ini.lock"};
    const passwd* nobody = ::getpwnam("nobody");
    if (::getuid() == 0 && nobody) {
        ASSERT_EQ(::chown(QFile::encodeName(folder + "/ConfigGadGet.Ini.outro1").constData(), nobody->pw_uid,
                          nobody->pw_gid),
                  0);
        kept << "ConfigGadGet.Ini.outro1";
        kept.sort();
    }
    IniFile ini(xdg.iniPath());
    ini.writeString("A", "x", "2");
    EXPECT_EQ(folderEntries(folder), kept);
    EXPECT_EQ(ini.readString("A", "x"), "2");

    // Another writer holds the lock.
    const int held = ::open(QFile::encodeName(xdg.iniPath() + ".lock").constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(ini.lockWaitMs(), IniFile::kLockWaitMs);
    ini.setLockWaitMs(300);
    try {
        ini.writeString("A", "x", "3");
        FAIL() << "wrote past a held lock";
    } catch (const IniError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("outro programa o mantém bloqueado há mais de 1 "
                                                                         "segundo;")))
            << e.what();
    }
    EXPECT_EQ(ini.readString("A", "x"), "2");
    ::close(held);
    ini.writeString("A", "x", "3");
    EXPECT_EQ(ini.readString("A", "x"), "3");

    // A FIFO where the file should be: an open would wait for a writer that never comes.
    ASSERT_TRUE(QFile::remove(xdg.iniPath()));
    const QByteArray fifo = QFile::encodeName(xdg.iniPath());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    auto write = std::async(std::launch::async, [&] {
        try {
            ini.writeString("A", "x", "4");
        } catch (const IniError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    });
    if (write.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        while (write.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            ::close(::open(fifo.constData(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the writer waited on a FIFO";
    }
    EXPECT_TRUE(write.get().contains(QStringLiteral("não é um arquivo comum")));
}

TEST(IniWrite, RefusedWritesLeaveTheFileAsItWas)
{
    zbtest::TempXdg xdg;
    const QByteArray before = "[A]\r\nx=1\r\n";
    xdg.writeIni(before);
    IniFile ini(xdg.iniPath());
    struct Case {
        const char* what;
        QString section, key, value;
    } cases[] = {
        {"LF in value", "A", "x", "1\nLocRem=R"},
        {"CR in value", "A", "x", "1\r[Configuracoes]"},
        {"line break in key", "A", "x\ny", "1"},
        {"line break in section", "A]\n[B", "x", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(ini.writeString(c.section, c.key, c.value), IniError) << c.what;
        // A batch with one bad entry writes none of the others.
        EXPECT_THROW(ini.writeStrings(c.section, {{"ok", "1"}, {c.key, c.value}}), IniError) << c.what;
        EXPECT_EQ(xdg.readIni(), before) << c.what;
    }
    try {
        ini.writeString("A", "x", "segredo\n");
        FAIL();
    } catch (const IniError& e) {
        const QString msg = QString::fromUtf8(e.what());
        EXPECT_TRUE(msg.contains("quebra de linha")) << e.what();
        EXPECT_FALSE(msg.contains("segredo")) << "a value must never reach a message";
    }
}

// A lone CR (a stray one from an editor, or an old Mac file) ends its line as LF and CRLF do,
// so no read returns a line break and every value read can be written back; the lines the
// write does not touch keep their bytes, the lone CR included.
TEST(IniRead, ALoneCarriageReturnEndsItsLine)
{
    zbtest::TempXdg xdg;
    const QByteArray content = "[GadGetMaisVend]\r\nAtualizaDados=5\rSempreVisivel=1\r\nEmpresa=0\r1\r\n"
                               "Periodo=2\r \r\n[Mac]\rx=1\ry=2\r";
    xdg.writeIni(content);
    IniFile ini(xdg.iniPath());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"GadGetMaisVend", "AtualizaDados", "5"}, {"GadGetMaisVend", "SempreVisivel", "1"},
        {"GadGetMaisVend", "Empresa", "0"},       {"GadGetMaisVend", "Periodo", "2"},
        {"Mac", "x", "1"},                        {"Mac", "y", "2"},
    };
    for (const Case& c : cases) {
        const QString v = ini.readString(c.section, c.key);
        EXPECT_EQ(v, c.expected) << c.section << "/" << c.key;
        EXPECT_NO_THROW(ini.writeString(c.section, c.key, v)) << c.section << "/" << c.key;
    }
    EXPECT_EQ(xdg.readIni(), content) << "every value written back as read: the file is unchanged";

    // New lines take the file's real line end, never the lone CR.
    ini.writeString("GadGetMaisVend", "PosX", "10");
    ini.writeString("Mac", "z", "3");
    EXPECT_EQ(xdg.readIni(), QByteArray("[GadGetMaisVend]\r\nAtualizaDados=5\rSempreVisivel=1\r\nEmpresa=0\r1\r\n"
                                        "Periodo=2\rPosX=10\r\n \r\n[Mac]\rx=1\ry=2\rz=3\r\n"));
}

// In a Windows-1252 file a character the code page lacks would be written as "?": the write
// is refused, naming the key, and nothing of it is written. A hand-edited UTF-8 file takes it.
TEST(IniEncoding, CharactersWindows1252LacksAreRefusedNotWrittenAsQuestionMarks)
{
    zbtest::TempXdg xdg;
    const QByteArray before = "[Configuracoes]\r\nUsuario=Jo\xE3o\r\n";
    xdg.writeIni(before);
    IniFile ini(xdg.iniPath());
    struct Case {
        const char* what;
        QString section, key, value;
        const char* named;
    } cases[] = {
        {"Cyrillic path", "Configuracoes", "CaminhoBanco    ", QStringLiteral("/дані/erp.fdb"), "\"CaminhoBanco\""},
        {"emoji", "Configuracoes", "Usuario", QStringLiteral("jo\U0001F600"), "\"Usuario\""},
        {"C1 control", "Configuracoes", "Usuario", QString(QChar(0x82)), "\"Usuario\""},
        {"key", "Configuracoes", QStringLiteral("Chave€ő"), "1", "\"Chave€ő\""},
        {"section", QStringLiteral("Seção ő"), "x", "1", "\"Seção ő\""},
    };
    for (const Case& c : cases) {
        try {
            ini.writeStrings(c.section, {{"Servidor", "10.0.0.5"}, {c.key, c.value}});
            ADD_FAILURE() << c.what << ": written";
        } catch (const IniError& e) {
            const QString msg = QString::fromUtf8(e.what());
            EXPECT_TRUE(msg.contains(QString::fromUtf8(c.named))) << c.what << ": " << e.what();
            EXPECT_TRUE(msg.contains("Windows-1252")) << c.what << ": " << e.what();
        }
        EXPECT_EQ(xdg.readIni(), before) << c.what;
    }
    // What the code page has is written as before, the euro sign and accents included.
    ini.writeString("Configuracoes", "Usuario", QStringLiteral("São José € Œ"));
    EXPECT_EQ(ini.readString("Configuracoes", "Usuario"), QStringLiteral("São José € Œ"));
    // A new file is Windows-1252 too.
    QFile::remove(xdg.iniPath());
    EXPECT_THROW(ini.writeString("A", "x", QStringLiteral("д")), IniError);
    EXPECT_FALSE(QFileInfo::exists(xdg.iniPath()));

    xdg.writeIni(QStringLiteral("[Configuracoes]\nUsuario=João ő\n").toUtf8());
    ini.writeString("Configuracoes", "CaminhoBanco", QStringLiteral("/дані/erp.fdb"));
    EXPECT_EQ(ini.readString("Configuracoes", "CaminhoBanco"), QStringLiteral("/дані/erp.fdb"));
}

TEST(IniWrite, ImpossibleWritesRaiseAClearError)
{
    zbtest::TempXdg xdg;
    // No folder: the gadgets never create it.
    IniFile missing(xdg.iniPath());
    try {
        missing.writeString("A", "x", "1");
        FAIL();
    } catch (const IniError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não existe"))) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(xdg.configHome() + "/TempQZT"));

    // Read-only file (refused even for root, as the Windows call refuses it).
    const QByteArray before = "[A]\r\nx=1\r\n";
    xdg.writeIni(before);
    QFile::setPermissions(xdg.iniPath(), QFile::ReadOwner | QFile::ReadUser);
    IniFile ini(xdg.iniPath());
    try {
        ini.writeStrings("A", {{"x", "2"}, {"y", "3"}});
        FAIL();
    } catch (const IniError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("somente leitura")) << e.what();
    }
    EXPECT_EQ(xdg.readIni(), before);
    EXPECT_EQ(folderEntries(xdg.configHome() + "/TempQZT"), QStringList({"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}))
        << "no temporary file left behind";

    // The file holds the sealed password: whatever its mode was, a save leaves it its user's alone.
    const auto soDoUsuario = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    for (const QFile::Permissions antes : {soDoUsuario | QFile::ReadGroup | QFile::ReadOther,
                                           soDoUsuario | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeOwner,
                                           soDoUsuario}) {
        SCOPED_TRACE(int(antes));
        QFile::setPermissions(xdg.iniPath(), antes);
        ini.writeString("A", "x", "2");
        EXPECT_EQ(QFile::permissions(xdg.iniPath()), soDoUsuario);
        EXPECT_EQ(ini.readString("A", "x"), "2");
    }
}

// A key that begins with a byte-order mark in a UTF-8 file is a key like any other: only the
// file's first bytes may be its mark.
TEST(IniEncoding, AByteOrderMarkCountsAsOneOnlyAtTheStartOfTheFile)
{
    zbtest::TempXdg xdg;
    IniFile ini(xdg.iniPath());
    const QString marca(QChar(0xFEFF));
    // The case fuzzing found: a section without a name, then a key "\uFEFFZG" without a value.
    xdg.writeIni("[]\r\n\xEF\xBB\xBFZG=1\r\n");
    EXPECT_EQ(ini.readString("", marca + "ZG"), "1");
    EXPECT_EQ(ini.readString("", "ZG"), "");

    // What the writer writes reads back, the file's own mark dropped at its start.
    for (const QByteArray& inicio : {QByteArray("[A]\nx=é\n"), QByteArray("\xEF\xBB\xBF[A]\nx=é\n")}) {
        SCOPED_TRACE(inicio.toStdString());
        xdg.writeIni(inicio);
        ini.writeStrings("A", {{marca + "Chave", "1"}, {"y", marca + "valor"}});
        ini.writeString(marca + "B", "z", "3");
        EXPECT_EQ(ini.readString("A", "x"), QStringLiteral("é"));
        EXPECT_EQ(ini.readString("A", marca + "Chave"), "1");
        EXPECT_EQ(ini.readString("A", "Chave"), "");
        EXPECT_EQ(ini.readString("A", "y"), marca + "valor");
        EXPECT_EQ(ini.readString(marca + "B", "z"), "3");
        EXPECT_EQ(desktop::decodeIniText(xdg.readIni()), QString::fromUtf8(inicio).remove(marca) + marca +
                                                             "Chave=1\ny=" + marca + "valor\n[" + marca + "B]\nz=3\n");
    }
}

TEST(IniConcurrency, ProcessesWritingDifferentSectionsLoseNothing)
{
    zbtest::TempXdg xdg;
    xdg.writeIni("[Configuracoes]\r\nLocRem          =L\r\n");
    constexpr int kWriters = 8;
    constexpr int kSteps = 150;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(SETTINGS_WRITER), {xdg.iniPath(), QStringLiteral("Secao%1").arg(i), QString::number(kSteps)});
        ASSERT_TRUE(p->waitForStarted()) << p->errorString().toStdString();
        writers.push_back(std::move(p));
    }
    // Every writer waits for the end of its input: closing the pipes lets them all go at once.
    // (Data written to a QProcess would only flush inside that process's own wait, one by one.)
    for (auto& p : writers)
        p->closeWriteChannel();
    // Every update rewrites and syncs the whole file under the lock, so on a loaded machine
    // (or the sanitizer build) the 1 200 of them can take minutes: one generous deadline for all.
    QDeadlineTimer deadline(240000);
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(int(std::max<qint64>(1, deadline.remainingTime()))));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    const IniFile ini(xdg.iniPath());
    EXPECT_EQ(ini.readString("Configuracoes", "LocRem"), "L");
    int found = 0;
    for (int i = 0; i < kWriters; ++i) {
        const QString section = QStringLiteral("Secao%1").arg(i);
        EXPECT_EQ(ini.readString(section, "Contador"), QString::number(kSteps - 1));
        for (int j = 0; j < kSteps; ++j)
            found += ini.readString(section, QStringLiteral("K%1").arg(j)) == QStringLiteral("%1-%2").arg(section).arg(j);
    }
    EXPECT_EQ(found, kWriters * kSteps);
    EXPECT_EQ(xdg.readIni().count('\n'), 1 + 1 + kWriters * (1 + 1 + kSteps)) << "no line lost or doubled";
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

// Settings kept in a dotfiles folder and linked into place (GNU Stow, chezmoi's symlink mode):
// a save writes the file the link leads to, beside it, and the link stays; a chain of links and
// a relative one the same.
TEST(IniWrite, ALinkToTheUsersOwnFileIsWrittenThroughAndStays)
{
    zbtest::TempXdg xdg;
    const QString folder = xdg.configHome() + "/TempQZT";
    const QString dotfiles = xdg.root() + "/dotfiles";
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(dotfiles + "/gadgets"));
    const QString real = dotfiles + "/gadgets/ConfigGadGet.Ini";
    struct Case {
        const char* what;
        QString linkTarget; // what the settings file's link holds
    } cases[] = {
        {"absolute link", real},
        {"relative link", "../../dotfiles/gadgets/ConfigGadGet.Ini"},
        {"link to a link", dotfiles + "/meio.Ini"},
    };
    ASSERT_TRUE(QFile::link(real, dotfiles + "/meio.Ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(xdg.iniPath());
        {
            QFile f(real);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("; meu arquivo\r\n[A]\r\nx=1\r\n");
        }
        ASSERT_EQ(::symlink(QFile::encodeName(c.linkTarget).constData(), QFile::encodeName(xdg.iniPath()).constData()), 0);
        IniFile ini(xdg.iniPath());
        ini.writeStrings("A", {{"x", "2"}, {"y", "3"}});
        ini.writeString("B", "z", "4");
        EXPECT_TRUE(isLink(xdg.iniPath())) << "the link was replaced";
        EXPECT_EQ(fileBytes(real), "; meu arquivo\r\n[A]\r\nx=2\r\ny=3\r\n[B]\r\nz=4\r\n");
        EXPECT_EQ(ini.readString("B", "z"), "4");
        EXPECT_EQ(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        // The lock and the temporary file were beside the real file; nothing but the link here.
        EXPECT_EQ(folderEntries(folder), QStringList({"ConfigGadGet.Ini"}));
        EXPECT_EQ(folderEntries(dotfiles + "/gadgets"), QStringList({"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}));
    }
}

// A link that leads to nothing, to what is not a regular file or to another user's file is
// never written through: the save fails with a message naming the link, the link and what it
// leads to stay as they were, and nothing is created anywhere.
TEST(IniWrite, ALinkToAnythingButTheUsersOwnRegularFileIsRefused)
{
    zbtest::TempXdg xdg;
    const QString folder = xdg.configHome() + "/TempQZT";
    const QString elsewhere = xdg.root() + "/outro";
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    ASSERT_EQ(::mkfifo(QFile::encodeName(elsewhere + "/fifo").constData(), 0600), 0);
    // Another user's file: one of root's when the test is not root, else one given to nobody.
    QString alheio = QStringLiteral("/etc/passwd");
    if (::getuid() == 0) {
        alheio = elsewhere + "/alheio.Ini";
        QFile f(alheio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\r\nx=1\r\n");
        f.close();
        ASSERT_EQ(::chown(QFile::encodeName(alheio).constData(), 65534, 65534), 0);
        ::chmod(QFile::encodeName(alheio).constData(), 0666);
    }
    struct Case {
        const char* what;
        QString target;
        QString reason;
    } cases[] = {
        {"dangling link", elsewhere + "/nada.Ini", "não existe"},
        {"link to a folder", elsewhere, "não é um arquivo comum"},
        {"link to a FIFO", elsewhere + "/fifo", "não é um arquivo comum"},
        {"link to another user's file", alheio, "outro usuário"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(xdg.iniPath());
        ASSERT_TRUE(QFile::link(c.target, xdg.iniPath()));
        // Only regular files are read here: opening the FIFO would wait for a writer.
        const auto contents = [&] { return QFileInfo(c.target).isFile() ? fileBytes(c.target) : QByteArray(); };
        const QByteArray before = contents();
        const QStringList beforeThere = folderEntries(elsewhere);
        IniFile ini(xdg.iniPath());
        try {
            ini.writeString("A", "x", "2");
            FAIL() << "written through";
        } catch (const IniError& e) {
            const QString msg = QString::fromUtf8(e.what());
            EXPECT_TRUE(msg.contains(xdg.iniPath()) && msg.contains("link simbólico") && msg.contains(c.reason))
                << e.what();
        }
        EXPECT_TRUE(isLink(xdg.iniPath()));
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(folderEntries(elsewhere), beforeThere);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList({"ConfigGadGet.Ini"}));
    }
}

// What stands at the settings file's place, or where its link leads, and is no regular file (a
// FIFO, a socket, a device, a folder) is refused at once by every read and write, saying so:
// never waited on (an open of a FIFO waits for a writer that never comes), never taken for an
// empty file, and left as it was.
TEST(IniRead, WhatIsNoRegularFileIsRefusedAtOnce)
{
    zbtest::TempXdg xdg;
    const QString folder = xdg.configHome() + "/TempQZT";
    const QString elsewhere = xdg.root() + "/outro";
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    const QString fifo = elsewhere + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = elsewhere + "/socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(sock, 0);
    const auto closeSock = qScopeGuard([sock] { ::close(sock); });
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(socketName.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, socketName.constData(), size_t(socketName.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(sock, 1), 0);

    enum Place { InPlace, Linked, Itself };
    struct Case {
        const char* what;
        QString thing;
        Place place;
        mode_t type;
    } cases[] = {
        {"a FIFO in the file's place", fifo, InPlace, S_IFIFO},
        {"a link to a FIFO", fifo, Linked, S_IFIFO},
        {"a socket in the file's place", socketPath, InPlace, S_IFSOCK},
        {"a link to a character device", "/dev/null", Linked, S_IFCHR},
        {"a character device as the file", "/dev/null", Itself, S_IFCHR},
        {"a folder in the file's place", elsewhere + "/pasta", InPlace, S_IFDIR},
    };
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/pasta"));
    const auto typeOf = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : mode_t(0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString path = xdg.iniPath();
        QFile::remove(path);
        if (c.place == InPlace)
            ASSERT_EQ(::rename(QFile::encodeName(c.thing).constData(), QFile::encodeName(path).constData()), 0);
        else if (c.place == Linked)
            ASSERT_TRUE(QFile::link(c.thing, path));
        else
            path = c.thing;
        const QString where = c.place == InPlace ? path : c.thing;
        const IniFile ini(path);

        auto attempt = std::async(std::launch::async, [&] {
            QStringList messages;
            try {
                ini.readString("Configuracoes", "Senha");
            } catch (const IniError& e) {
                messages << QString::fromUtf8(e.what());
            }
            QByteArray bytes;
            try {
                desktop::readIniFile(path, &bytes);
            } catch (const IniError& e) {
                messages << QString::fromUtf8(e.what());
            }
            // A device given as the file itself would have its lock made beside it, in /dev.
            if (c.place != Itself) {
                try {
                    IniFile(path).writeString("A", "x", "1");
                } catch (const IniError& e) {
                    messages << QString::fromUtf8(e.what());
                }
            }
            return messages;
        });
        if (attempt.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let every stuck open go, then report.
            while (attempt.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
                ::close(::open(QFile::encodeName(where).constData(), O_WRONLY | O_NONBLOCK));
            FAIL() << "waited on it";
        }
        const QStringList messages = attempt.get();
        ASSERT_EQ(messages.size(), c.place == Itself ? 2 : 3) << messages.join(" | ").toStdString();
        const QString reason = c.place == Linked
                                   ? QStringLiteral("é um link simbólico para \"%1\", que não é um arquivo comum").arg(c.thing)
                                   : QStringLiteral("não é um arquivo comum");
        const QString read = QStringLiteral("Não foi possível ler o arquivo de configurações \"%1\": %2.").arg(path, reason);
        EXPECT_EQ(messages[0], read);
        EXPECT_EQ(messages[1], read);
        if (c.place != Itself) {
            EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Não foi possível gravar o arquivo de configurações \"%1\": ").arg(path)) &&
                        messages[2].contains(QStringLiteral("não é um arquivo comum")))
                << messages[2].toStdString();
            // Nothing but the writers' lock (a write in the file's place takes it first) was made.
            QStringList made = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            made.removeAll("ConfigGadGet.Ini.lock");
            EXPECT_EQ(made, QStringList({"ConfigGadGet.Ini"}));
        }
        EXPECT_EQ(typeOf(where), c.type) << "it was replaced";
        if (c.place == Linked) {
            EXPECT_TRUE(isLink(path));
        }
        if (c.place == InPlace) {
            ASSERT_EQ(::rename(QFile::encodeName(path).constData(), QFile::encodeName(c.thing).constData()), 0);
        }
    }
}
