/*
 * Tests the autostart helpers: how a gadget's name becomes a file name in the autostart folder,
 * what text its entry holds, and that adding and removing entries touch only the named file. The
 * local helpers read an entry back as a desktop-entry reader would. valueOf takes a key's raw
 * value, unescaped undoes string escapes, and execArguments splits an Exec value into arguments,
 * so a test can check that a path comes back as exactly one argument. The file tests run in a
 * private XDG home.
 */
#include "platform/desktop/autostart.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

namespace {

// A string value as a desktop-entry reader takes it: its escapes undone.
QString unescaped(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end fails the i + 1 check and is kept as it is.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            // Any other escaped character stands for itself, so "\\\\" gives one backslash and
            // "a\\sb" gives "a b".
            out += n == 's' ? QChar(' ') : n == 'n' ? QChar('\n') : n == 't' ? QChar('\t') : n == 'r' ? QChar('\r') : n;
        } else {
            out += value[i];
        }
    }
    return out;
}

// How a desktop-entry reader turns a value into the program's arguments: the string escapes
// first, then the %% field code, then the quoting rules.
QStringList execArguments(const QString& value)
{
    QString text = unescaped(value);
    text.replace("%%", "%");
    QStringList args;
    QString current;
    bool quoted = false, inArg = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a backslash escapes only ", `, $ and itself. For example "\"a\\$b\""
            // gives a$b, while any other backslash is kept literally.
            if (c == '\\' && i + 1 < text.size() && QStringLiteral("\"`$\\").contains(text[i + 1]))
                current += text[++i];
            else if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == '"') {
            // Setting inArg here makes an empty quoted pair "" still count as one empty argument.
            quoted = inArg = true;
        } else if (c == ' ') {
            // Runs of unquoted spaces give no empty arguments, because inArg is already false
            // after the first space.
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args << current;
    return args;
}

QString valueOf(const QByteArray& entry, const QString& key)
{
    // The key must start the line, so asking for Exec never matches the TryExec line. The first
    // match wins.
    for (const QString& line : QString::fromUtf8(entry).split('\n'))
        if (line.startsWith(key + "="))
            return line.mid(key.size() + 1);
    return {};
}

} // namespace

TEST(Autostart, FileNamesStayInTheFolderAndNeverCollide)
{
    // '/' becomes %2F and an existing '%' becomes %25, so "a%2Fb" cannot collide with "a/b", and
    // "../x" stays a single name inside the folder.
    const std::pair<const char*, const char*> cases[] = {
        {"Vendas por Hora", "Vendas por Hora.desktop"},
        {"Saldo Disponivel/Circulante", "Saldo Disponivel%2FCirculante.desktop"},
        {"Tendência de Vendas", "Tendência de Vendas.desktop"},
        {"a%2Fb", "a%252Fb.desktop"},
        {"../x", "..%2Fx.desktop"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(desktop::autostartEntryFileName(QString::fromUtf8(name)), QString::fromUtf8(file)) << name;
}

TEST(Autostart, EntryNamesTheGadgetAndRunsThePathAsOneArgument)
{
    const QByteArray entry = desktop::autostartEntryText("Saldo Disponivel/Circulante", "/tmp/x y/Sablin");
    EXPECT_EQ(entry, QByteArray("[Desktop Entry]\nType=Application\nName=Saldo Disponivel/Circulante\n"
                                "TryExec=/tmp/x y/Sablin\nExec=\"/tmp/x y/Sablin\"\n"));
    // A session skips an entry whose TryExec names no program: a removed package's gadget
    // does not start; the icon is the theme's name of the program's picture.
    EXPECT_EQ(valueOf(desktop::autostartEntryText("Vendas por Hora", "/usr/lib/g/Quillet", "brontel-gadgets-quillet"), "Icon"),
              "brontel-gadgets-quillet");

    // These are quotes, shell characters, percent signs, a field code, a leading space and
    // non-ASCII text. Each must come back unchanged as Exec's one argument and as TryExec's value.
    const char* paths[] = {
        "/opt/Dalmeron/Gadgets QZT/Quillet", "/tmp/a\"b/Q", "/tmp/$HOME/Q", "/tmp/`id`/Q", "/tmp/a\\b/Q",
        "/tmp/100%/Q",  "/tmp/%f/Q",  "/tmp/a;b&c|d/Q", " /lead", "/tmp/ação/Q",
    };
    for (const char* p : paths) {
        const QString path = QString::fromUtf8(p);
        const QByteArray text = desktop::autostartEntryText("Tendência de Vendas", path);
        EXPECT_EQ(execArguments(valueOf(text, "Exec")), QStringList{path}) << p;
        EXPECT_EQ(unescaped(valueOf(text, "TryExec")), path) << p;
        EXPECT_EQ(valueOf(text, "Name"), QString::fromUtf8("Tendência de Vendas"));
    }
}

TEST(Autostart, AddWritesOneFileAndRemoveTakesOnlyThatOne)
{
    zbtest::TempXdg xdg;
    const QString folder = xdg.configHome() + "/autostart";
    ASSERT_EQ(desktop::autostartFolderPath(), folder);
    // The folder must not exist yet, so the first add has to create it.
    ASSERT_FALSE(QDir(folder).exists());

    EXPECT_TRUE(desktop::addAutostartEntry("Saldo Disponivel/Circulante", "/tmp/x y/Sablin"));
    EXPECT_TRUE(desktop::addAutostartEntry("Vendas por Hora", "/tmp/x y/Quillet"));
    // Written again at every start: same file, new content.
    EXPECT_TRUE(desktop::addAutostartEntry("Vendas por Hora", "/opt/g/Quillet"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"Saldo Disponivel%2FCirculante.desktop", "Vendas por Hora.desktop"}));
    QFile quillet(folder + "/Vendas por Hora.desktop");
    ASSERT_TRUE(quillet.open(QIODevice::ReadOnly));
    EXPECT_EQ(valueOf(quillet.readAll(), "Exec"), "\"/opt/g/Quillet\"");

    EXPECT_TRUE(desktop::removeAutostartEntry("Saldo Disponivel/Circulante"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Vendas por Hora.desktop"});
    // Removing an entry that is already gone still reports success.
    EXPECT_TRUE(desktop::removeAutostartEntry("Saldo Disponivel/Circulante"));
}

TEST(Autostart, AFolderThatCannotBeMadeIsAFailureNotACrash)
{
    zbtest::TempXdg xdg;
    // A plain file in the folder's place makes the folder impossible to create.
    QFile blocker(xdg.configHome() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(desktop::addAutostartEntry("Vendas por Hora", "/opt/g/Quillet"));
}
