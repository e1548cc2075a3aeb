#include "platform/desktop/protectedtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Wipes the key and the clear bytes on every path.
template <typename T> struct Wiped {
    T value{};
    ~Wiped() { sodium_memzero(value.data(), value.size()); }
};

QString dataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/TempQZT");
}

QString protectError(const QString& reason)
{
    return QStringLiteral("Não foi possível proteger a senha: %1.").arg(reason);
}

QString reasonOf(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

bool ensureSodium() { return sodium_init() >= 0; }

// What is wrong with a key file kept as a symbolic link: only a link to a regular file of this
// user is followed (the key is that user's secret); empty when the path is no link or a good one.
QString linkProblem(const QByteArray& file)
{
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return {};
    if (::stat(file.constData(), &st) != 0)
        return QStringLiteral("um link simbólico para um arquivo que não existe");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("um link simbólico para algo que não é um arquivo comum");
    if (st.st_uid != ::getuid())
        return QStringLiteral("um link simbólico para um arquivo de outro usuário");
    return {};
}

// Reads the key file: true with the key, false when it is missing, unreadable or not a key.
// Only a regular file is read: opening a FIFO would wait for a writer that never comes.
bool readKey(const QByteArray& file, Key* key, int* err)
{
    if (!linkProblem(file).isEmpty()) {
        *err = EPERM;
        return false;
    }
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *err = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *err = EINVAL;
        return false;
    }
    unsigned char buf[crypto_secretbox_KEYBYTES + 1];
    size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf + got, sizeof buf - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
        if (got == sizeof buf)
            break;
    }
    ::close(fd);
    const bool ok = got == crypto_secretbox_KEYBYTES;
    if (ok)
        std::memcpy(key->data(), buf, key->size());
    sodium_memzero(buf, sizeof buf);
    *err = ok ? 0 : EINVAL;
    return ok;
}

// The key, created with a fresh random value when there is none yet. A new key is written
// whole to a private temporary file and then linked into place, so two programs creating it at
// once end up with one key and no program ever reads half a key.
void loadOrCreateKey(Key* key)
{
    const QString folder = dataFolder();
    const QString path = protectionKeyFilePath();
    const QByteArray file = QFile::encodeName(path);
    int err = 0;
    if (readKey(file, key, &err))
        return;
    // A link is never replaced by a key of its own nor written through.
    if (const QString problem = linkProblem(file); !problem.isEmpty())
        throw ProtectionError(protectError(QStringLiteral("a chave de proteção \"%1\" é %2").arg(path, problem)));
    if (err != ENOENT)
        throw ProtectionError(protectError(
            QStringLiteral("a chave de proteção \"%1\" não pode ser lida ou está danificada").arg(path)));

    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        throw ProtectionError(
            protectError(QStringLiteral("a pasta \"%1\" não pode ser criada").arg(parent)));
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        throw ProtectionError(protectError(
            QStringLiteral("a pasta \"%1\" não pode ser criada (%2)").arg(folder, reasonOf(errno))));

    QByteArray tmp = file + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        throw ProtectionError(protectError(
            QStringLiteral("a chave de proteção \"%1\" não pode ser criada (%2)").arg(path, reasonOf(errno))));
    Wiped<Key> fresh;
    randombytes_buf(fresh.value.data(), fresh.value.size());
    bool ok = ::write(fd, fresh.value.data(), fresh.value.size()) == ssize_t(fresh.value.size()) && ::fsync(fd) == 0;
    err = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::link(tmp.constData(), file.constData()) != 0 && errno != EEXIST) {
        err = errno;
        ok = false;
    }
    ::unlink(tmp.constData());
    if (!ok)
        throw ProtectionError(protectError(
            QStringLiteral("a chave de proteção \"%1\" não pode ser criada (%2)").arg(path, reasonOf(err))));
    if (!readKey(file, key, &err))
        throw ProtectionError(protectError(
            QStringLiteral("a chave de proteção \"%1\" não pode ser lida ou está danificada").arg(path)));
}

QString marker() { return QString::fromUtf16(kProtectedMarker); }

} // namespace

QString protectionKeyFilePath() { return dataFolder() + QStringLiteral("/ConfigGadGet.key"); }

bool isProtectedText(const QString& stored) { return stored.startsWith(marker()); }

QString protectText(const secure::SecretText& clear)
{
    if (!ensureSodium())
        throw ProtectionError(protectError(QStringLiteral("a biblioteca de criptografia não pôde ser iniciada")));
    Wiped<Key> key;
    loadOrCreateKey(&key.value);

    const secure::GuardedBuffer plain = clear.toUtf16Le();
    std::vector<unsigned char> blob(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    randombytes_buf(blob.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(blob.data() + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(), blob.data(),
                          key.value.data());

    std::vector<char> b64(sodium_base64_ENCODED_LEN(blob.size(), sodium_base64_VARIANT_ORIGINAL));
    sodium_bin2base64(b64.data(), b64.size(), blob.data(), blob.size(), sodium_base64_VARIANT_ORIGINAL);
    return marker() + QString::fromLatin1(b64.data());
}

secure::SecretText unprotectSecret(const QString& stored)
{
    if (!isProtectedText(stored))
        return secure::SecretText(stored);
    if (!ensureSodium())
        return {};
    const QByteArray b64 = stored.mid(marker().size()).toLatin1();
    std::vector<unsigned char> blob(size_t(b64.size()) / 4 * 3 + 3);
    size_t len = 0;
    const char* end = nullptr;
    if (sodium_base642bin(blob.data(), blob.size(), b64.constData(), size_t(b64.size()), nullptr, &len, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0
        || end != b64.constData() + b64.size())
        return {};
    if (len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return {};

    Wiped<Key> key;
    int err = 0;
    if (!readKey(QFile::encodeName(protectionKeyFilePath()), &key.value, &err))
        return {};
    const size_t clearLen = len - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    if (clearLen % 2 != 0)
        return {};
    // Opened straight into guarded memory: the clear text never passes through ordinary memory.
    secure::GuardedBuffer plain(clearLen);
    if (crypto_secretbox_open_easy(plain.data(), blob.data() + crypto_secretbox_NONCEBYTES,
                                   len - crypto_secretbox_NONCEBYTES, blob.data(), key.value.data())
        != 0)
        return {};
    plain.setSize(clearLen);
    return secure::SecretText::fromUtf16Le(plain.data(), plain.size());
}

QString unprotectText(const QString& stored) { return unprotectSecret(stored).toQString(); }

} // namespace desktop
