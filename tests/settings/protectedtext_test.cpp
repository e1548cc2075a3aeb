#include "platform/desktop/protectedtext.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using desktop::protectText;
using desktop::unprotectText;

namespace {
const QString kMarker = QString::fromUtf16(desktop::kProtectedMarker);

void writeKey(const QByteArray& key)
{
    QFile f(desktop::protectionKeyFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(key);
}
} // namespace

TEST(ProtectedText, RoundTripsAndHidesTheClearText)
{
    zbtest::TempXdg xdg;
    const QString passwords[] = {
        "masterkey", QStringLiteral("pa ss=wörd€"), QString(300, 'p'), QStringLiteral("😀 x"), "{ZB1}", "",
    };
    const QRegularExpression base64("^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$");
    for (const QString& pw : passwords) {
        const QString stored = protectText(pw);
        ASSERT_TRUE(stored.startsWith(kMarker)) << pw.toStdString();
        EXPECT_TRUE(desktop::isProtectedText(stored));
        const QString body = stored.mid(kMarker.size());
        EXPECT_TRUE(base64.match(body).hasMatch()) << body.toStdString();
        EXPECT_TRUE(pw.size() < 4 || !body.contains(pw)) << pw.toStdString();
        EXPECT_EQ(unprotectText(stored), pw);
        EXPECT_NE(protectText(pw), stored) << "each protection takes a fresh nonce";
    }

    const QFileInfo key(desktop::protectionKeyFilePath());
    EXPECT_EQ(key.absoluteFilePath(), xdg.dataHome() + "/TempQZT/ConfigGadGet.key");
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(key.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(QFileInfo::exists(xdg.configHome() + "/TempQZT")) << "the key stays out of the settings folder";
}

TEST(ProtectedText, ClearValuesPassAndUnopenableValuesReadEmpty)
{
    zbtest::TempXdg xdg;
    EXPECT_EQ(unprotectText("segredo"), "segredo");
    EXPECT_EQ(unprotectText(""), "");
    EXPECT_EQ(unprotectText(kMarker + "c2VncmVkbw=="), "") << "no key file on this account yet";

    const QString stored = protectText("segredo");
    QString flipped = stored;
    const qsizetype at = kMarker.size() + 10;
    flipped[at] = flipped[at] == 'A' ? 'B' : 'A';
    const QString broken[] = {
        kMarker,
        kMarker + "!!!!",
        kMarker + "c2VncmVkbw==",          // valid Base64, too short to be sealed
        stored.left(stored.size() - 1),    // padding cut off
        stored + " x",
        flipped,
    };
    for (const QString& value : broken)
        EXPECT_EQ(unprotectText(value), "") << value.toStdString();

    // Another machine's or account's key: a copied file cannot be opened.
    writeKey(QByteArray(32, '\x07'));
    EXPECT_EQ(unprotectText(stored), "");
    // A damaged key neither opens values nor gets silently replaced.
    writeKey(QByteArray(31, '\x07'));
    EXPECT_EQ(unprotectText(stored), "");
    EXPECT_THROW(protectText("segredo"), desktop::ProtectionError);
    EXPECT_EQ(QFileInfo(desktop::protectionKeyFilePath()).size(), 31);
}

TEST(ProtectedText, FailureToProtectNeverFallsBackToClear)
{
    zbtest::TempXdg xdg;
    const QString blocker = xdg.root() + "/arquivo";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("XDG_DATA_HOME", blocker.toLocal8Bit()); // the key folder cannot be made under a file
    try {
        const QString stored = protectText("segredo");
        FAIL() << "protected without a key: " << stored.toStdString();
    } catch (const desktop::ProtectionError& e) {
        const QString msg = QString::fromUtf8(e.what());
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Não foi possível proteger a senha"))) << e.what();
        EXPECT_FALSE(msg.contains("segredo"));
    }
}

// A key file that is no regular file (here a FIFO, which an open would wait on for ever for a
// writer) reads as no key at once: values read empty, and nothing is protected with it.
TEST(ProtectedText, AKeyThatIsNoRegularFileIsNeverWaitedOn)
{
    zbtest::TempXdg xdg;
    const QString stored = protectText("segredo");
    const QByteArray key = QFile::encodeName(desktop::protectionKeyFilePath());
    ASSERT_EQ(::unlink(key.constData()), 0);
    ASSERT_EQ(::mkfifo(key.constData(), 0600), 0);

    auto attempt = std::async(std::launch::async, [&] {
        const QString clear = unprotectText(stored);
        bool refused = false;
        try {
            protectText("outra");
        } catch (const desktop::ProtectionError&) {
            refused = true;
        }
        return std::make_pair(clear, refused);
    });
    if (attempt.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let every stuck open go, then report.
        while (attempt.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            ::close(::open(key.constData(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the key file's reader waited on a FIFO";
    }
    const auto [clear, refused] = attempt.get();
    EXPECT_EQ(clear, "");
    EXPECT_TRUE(refused);
}

// A key file kept as a link to a key of the user's own is used, and stays a link; a link to
// nothing, to what is not a regular file or to another user's file is neither followed nor
// replaced by a key of its own: protecting fails with a message, opening gives the empty text.
TEST(ProtectedText, AKeyFileKeptAsALink)
{
    zbtest::TempXdg xdg;
    const QString keyPath = desktop::protectionKeyFilePath();
    const QString dotfiles = xdg.root() + "/dotfiles";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(keyPath).absolutePath()) && QDir().mkpath(dotfiles));
    const QByteArray key(32, '\x5a');
    {
        QFile f(dotfiles + "/ConfigGadGet.key");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(key);
    }
    ASSERT_TRUE(QFile::link(dotfiles + "/ConfigGadGet.key", keyPath));
    const QString stored = protectText("segredo");
    EXPECT_EQ(unprotectText(stored), "segredo");
    EXPECT_TRUE(QFileInfo(keyPath).isSymLink());
    QFile real(dotfiles + "/ConfigGadGet.key");
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    EXPECT_EQ(real.readAll(), key) << "the linked key was used as it is";
    real.close();

    ASSERT_EQ(::mkfifo(QFile::encodeName(dotfiles + "/fifo").constData(), 0600), 0);
    QString alheia = QStringLiteral("/etc/passwd");
    if (::getuid() == 0) {
        alheia = dotfiles + "/alheia.key";
        ASSERT_TRUE(QFile::copy(dotfiles + "/ConfigGadGet.key", alheia));
        ASSERT_EQ(::chown(QFile::encodeName(alheia).constData(), 65534, 65534), 0);
    }
    struct Case {
        const char* what;
        QString target;
        QString reason;
    } cases[] = {
        {"dangling link", dotfiles + "/nada.key", "não existe"},
        {"link to a FIFO", dotfiles + "/fifo", "não é um arquivo comum"},
        {"link to another user's file", alheia, "outro usuário"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(keyPath);
        ASSERT_TRUE(QFile::link(c.target, keyPath));
        const QStringList before = QDir(dotfiles).entryList(QDir::Files | QDir::System | QDir::Hidden);
        try {
            protectText("segredo");
            FAIL() << "protected with it";
        } catch (const desktop::ProtectionError& e) {
            const QString msg = QString::fromUtf8(e.what());
            EXPECT_TRUE(msg.contains("link simbólico") && msg.contains(c.reason)) << e.what();
        }
        EXPECT_EQ(unprotectText(stored), "");
        EXPECT_TRUE(QFileInfo(keyPath).isSymLink());
        EXPECT_EQ(QDir(dotfiles).entryList(QDir::Files | QDir::System | QDir::Hidden), before);
    }
}
