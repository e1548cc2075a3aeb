#include "platform/desktop/inifile.h"

#include "platform/desktop/terminationsignals.h"
#include "platform/secure/secrettext.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QThread>

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// UTF-8 bytes as they stand: QString::fromUtf8 drops a byte-order mark at the start of what it
// decodes, which, line by line, would take the first character of a key that begins with one.
// Only the file's own mark, at its very start, is dropped, by the callers.
QString utf8AsWritten(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QString trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b).toString();
}

bool hasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

// The file as lines, each with its own terminator, so that untouched lines go back byte for byte.
struct Document {
    struct Line {
        QByteArray bytes; // without terminator
        QByteArray eol;   // "\r\n", "\n" or empty for a last line without one
        QString text;     // the bytes decoded
    };
    QList<Line> lines;
    bool utf8 = false;
    QByteArray newline = "\r\n";

    static Document parse(const QByteArray& data)
    {
        Document doc;
        doc.utf8 = data.startsWith(kBom) || text::looksLikeUtf8(data);
        qsizetype pos = 0;
        while (pos < data.size()) {
            qsizetype end = pos;
            while (end < data.size() && data[end] != '\n' && data[end] != '\r')
                ++end;
            Line line;
            line.bytes = data.mid(pos, end - pos);
            // CRLF, LF or a lone CR ends the line: a value never holds a line break.
            qsizetype next = end;
            if (next < data.size()) {
                const bool cr = data[next] == '\r';
                ++next;
                if (cr && next < data.size() && data[next] == '\n')
                    ++next;
            }
            line.eol = data.mid(end, next - end);
            pos = next;
            doc.lines.append(line);
        }
        for (qsizetype i = 0; i < doc.lines.size(); ++i) {
            QString& t = doc.lines[i].text;
            t = doc.utf8 ? utf8AsWritten(doc.lines[i].bytes) : text::fromCp1252(doc.lines[i].bytes);
            if (i == 0 && t.startsWith(QChar(0xFEFF)))
                t.remove(0, 1);
        }
        // New lines end as the file's lines do; a lone CR (a stray one, or an old Mac file)
        // is read as a line end but never written as one.
        for (const Line& l : doc.lines) {
            if (!l.eol.isEmpty() && l.eol != "\r") {
                doc.newline = l.eol;
                break;
            }
        }
        return doc;
    }

    const QString& decode(qsizetype i) const { return lines[i].text; }

    QByteArray encode(const QString& s) const { return utf8 ? s.toUtf8() : text::toCp1252(s); }

    QByteArray serialize() const
    {
        // Reserved whole and appended piece by piece: no temporary or outgrown buffer is left
        // holding a line (wipeRead wipes the result).
        qsizetype size = 0;
        for (const Line& l : lines)
            size += l.bytes.size() + l.eol.size();
        QByteArray out;
        out.reserve(size);
        for (const Line& l : lines) {
            out += l.bytes;
            out += l.eol;
        }
        return out;
    }

    // A section header gives its trimmed name; anything else gives a null string.
    static QString headerName(const QString& line)
    {
        const QString t = trimBlanks(line);
        if (!t.startsWith(u'['))
            return {};
        const qsizetype close = t.lastIndexOf(u']');
        if (close < 0)
            return {}; // the Windows call reads such a line as a key
        QString name = trimBlanks(QStringView(t).mid(1, close - 1));
        if (name.isNull())
            name = QStringLiteral("");
        return name;
    }

    // A key line gives its trimmed name and sets `value` to the raw text after the first '='.
    static QString keyName(const QString& line, QString* value)
    {
        const qsizetype eq = line.indexOf(u'=');
        if (value)
            *value = eq < 0 ? QString() : line.mid(eq + 1);
        return trimBlanks(eq < 0 ? QStringView(line) : QStringView(line).left(eq));
    }

    // The first section of that name: its header line, and one past its last line. -1 if none.
    qsizetype findSection(const QString& name, qsizetype* end) const
    {
        const QString wanted = trimBlanks(name);
        qsizetype header = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString h = headerName(decode(i));
            if (h.isNull())
                continue;
            if (header >= 0) {
                *end = i;
                return header;
            }
            if (h.compare(wanted, Qt::CaseInsensitive) == 0)
                header = i;
        }
        *end = lines.size();
        return header;
    }

    qsizetype findKey(qsizetype header, qsizetype end, const QString& key, QString* value) const
    {
        const QString wanted = trimBlanks(key);
        for (qsizetype i = header + 1; i < end; ++i) {
            const QString& line = decode(i);
            if (trimBlanks(line).isEmpty())
                continue;
            // The value is taken from the matching line alone: the other lines' values (a
            // password among them) are never copied.
            if (keyName(line, nullptr).compare(wanted, Qt::CaseInsensitive) == 0) {
                if (value)
                    keyName(line, value);
                return i;
            }
        }
        return -1;
    }

    void set(const QString& section, const IniFile::Entry& entry)
    {
        const QString text = entry.key + u'=' + entry.value;
        const QByteArray line = encode(text);
        qsizetype end = 0;
        const qsizetype header = findSection(section, &end);
        if (header >= 0) {
            const qsizetype at = findKey(header, end, entry.key, nullptr);
            if (at >= 0) {
                lines[at].bytes = line;
                lines[at].text = text;
                return;
            }
            if (entry.optional && entry.value.isEmpty())
                return;
            qsizetype last = end - 1;
            while (last > header && trimBlanks(decode(last)).isEmpty())
                --last;
            if (lines[last].eol.isEmpty())
                lines[last].eol = newline;
            lines.insert(last + 1, Line{line, newline, text});
            return;
        }
        if (entry.optional && entry.value.isEmpty())
            return;
        if (!lines.isEmpty() && lines.last().eol.isEmpty())
            lines.last().eol = newline;
        const QString headerText = u'[' + section + u']';
        lines.append(Line{encode(headerText), newline, headerText});
        lines.append(Line{line, newline, text});
    }
};

QString strippedValue(const QString& raw)
{
    QString v = trimBlanks(raw);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.size() > IniFile::kMaxRead) {
        v.truncate(IniFile::kMaxRead);
        if (v.back().isHighSurrogate())
            v.chop(1);
    }
    return v;
}

QString writeError(const QString& path, const QString& reason)
{
    return QStringLiteral("Não foi possível gravar o arquivo de configurações \"%1\": %2.").arg(path, reason);
}

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QString readError(const QString& path, const QString& reason)
{
    return QStringLiteral("Não foi possível ler o arquivo de configurações \"%1\": %2.").arg(path, reason);
}

// Opens the file for reading without ever waiting on it: a FIFO in its place would hold a
// blocking open until some writer came, before any event loop runs, so that not even a
// session's end could stop the program. The open does not block, and what it gave is taken only
// when it is a regular file. -1 with errno set when it cannot be opened; -1 with `*regular`
// false when it is no regular file.
int openRegular(const QByteArray& file, struct stat* st, bool* regular)
{
    *regular = true;
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A socket cannot be opened at all (ENXIO): it is told as what it is.
        const int err = errno;
        if (::stat(file.constData(), st) == 0 && !S_ISREG(st->st_mode))
            *regular = false;
        errno = err;
        return -1;
    }
    if (::fstat(fd, st) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    if (!S_ISREG(st->st_mode)) {
        ::close(fd);
        *regular = false;
        return -1;
    }
    return fd;
}

// Why a path that opened to no regular file is refused, naming what a link leads to.
QString notRegularReason(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(name.constData(), nullptr)) {
            const QString target = QFile::decodeName(resolved);
            std::free(resolved);
            return QStringLiteral("é um link simbólico para \"%1\", que não é um arquivo comum").arg(target);
        }
    }
    return QStringLiteral("não é um arquivo comum");
}

bool readAll(int fd, QByteArray* out)
{
    char buf[65536];
    // What the file held (a password stored in clear, say) does not stay on the stack.
    const auto wipeBuf = qScopeGuard([&buf] { sodium_memzero(buf, sizeof buf); });
    out->reserve(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out->append(buf, n);
    }
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// Takes the writers' lock, waiting at most `waitMs`; false when another writer kept it all along.
bool lockWithin(int fd, int waitMs, int* err)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            *err = errno;
            return false;
        }
        if (waited.elapsed() >= waitMs) {
            *err = EWOULDBLOCK;
            return false;
        }
        QThread::msleep(20);
    }
}

// The temporary files of this user's writers that a killed writer left: "<file>.XXXXXX" as
// mkostemp names them. Called under the lock, when no writer has one of its own open.
void removeStaleTemporaries(const QString& folder, const QString& fileName)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QStringList names =
        QDir(folder).entryList({fileName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!suffix.match(QStringView(name).mid(fileName.size())).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
            ::unlink(path.constData());
    }
}

// Where a write goes. A symbolic link (settings kept in a dotfiles folder and linked into
// place) is written through, as git writes its config: the lock, the temporary file and the
// rename happen beside the file it leads to, and the link stays. Only a regular file of this
// user is written that way; a link to anything else is refused, naming what it leads to.
QString writeTarget(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* resolved = ::realpath(name.constData(), nullptr);
    if (!resolved) {
        const int err = errno;
        throw IniError(writeError(path, err == ENOENT ? QStringLiteral("é um link simbólico para um arquivo que não existe")
                                                      : systemReason(err)));
    }
    const QString target = QFile::decodeName(resolved);
    const QByteArray targetName(resolved);
    std::free(resolved);
    struct stat to {};
    if (::stat(targetName.constData(), &to) != 0)
        throw IniError(writeError(path, systemReason(errno)));
    if (!S_ISREG(to.st_mode))
        throw IniError(writeError(
            path, QStringLiteral("é um link simbólico para \"%1\", que não é um arquivo comum").arg(target)));
    if (to.st_uid != ::getuid())
        throw IniError(writeError(
            path, QStringLiteral("é um link simbólico para \"%1\", um arquivo de outro usuário").arg(target)));
    return target;
}

// The file may hold a password stored in clear by an earlier save: what was read of it is wiped
// before it is freed, so no copy is left behind in freed memory.
void wipeRead(Document& doc, std::initializer_list<QByteArray*> buffers)
{
    for (Document::Line& l : doc.lines) {
        if (l.bytes.isDetached())
            sodium_memzero(l.bytes.data(), size_t(l.bytes.size()));
        secure::wipe(l.text);
    }
    for (QByteArray* b : buffers) {
        if (b->isDetached())
            sodium_memzero(b->data(), size_t(b->size()));
    }
}

} // namespace

const QString IniFile::kWindows1252Marker = QStringLiteral("; Codificação: Windows-1252");

QString decodeIniText(const QByteArray& bytes)
{
    if (bytes.startsWith(kBom))
        return utf8AsWritten(QByteArrayView(bytes).sliced(kBom.size()));
    return text::looksLikeUtf8(bytes) ? utf8AsWritten(bytes) : text::fromCp1252(bytes);
}

int readIniFile(const QString& path, QByteArray* out)
{
    out->clear();
    struct stat st {};
    bool regular = true;
    // Writers replace the file by rename, so a plain read sees one whole version of it.
    const int fd = openRegular(QFile::encodeName(path), &st, &regular);
    if (!regular)
        throw IniError(readError(path, notRegularReason(path)));
    if (fd < 0)
        return errno;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    // Room for the whole file at once: no outgrown buffer is left behind holding part of it.
    out->reserve(qsizetype(st.st_size) + 1);
    if (!readAll(fd, out)) {
        const int err = errno;
        if (out->isDetached())
            sodium_memzero(out->data(), size_t(out->size()));
        out->clear();
        return err;
    }
    return 0;
}

QString iniReadError(const QString& path, int err) { return readError(path, systemReason(err)); }

IniFile::IniFile(const QString& path) : path_(path) {}

QString IniFile::readString(const QString& section, const QString& key) const
{
    QByteArray data;
    if (readIniFile(path_, &data) != 0)
        return {};
    Document doc = Document::parse(data);
    // The file may hold a password stored in clear by an earlier save: what was read of it is
    // wiped before it is freed, so no copy is left behind in freed memory.
    const auto wipeAll = qScopeGuard([&] { wipeRead(doc, {&data}); });
    qsizetype end = 0;
    const qsizetype header = doc.findSection(section, &end);
    if (header < 0)
        return {};
    QString raw;
    if (doc.findKey(header, end, key, &raw) < 0)
        return {};
    QString value = strippedValue(raw);
    secure::wipe(raw);
    return value;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings(section, {Entry{key, value}});
}

void IniFile::writeStrings(const QString& section, const QList<Entry>& entries)
{
    if (hasLineBreak(section))
        throw IniError(QStringLiteral("A seção \"%1\" não pode ser gravada no arquivo de configurações: "
                                      "o nome contém uma quebra de linha.")
                           .arg(section.simplified()));
    for (const Entry& e : entries) {
        if (hasLineBreak(e.key) || hasLineBreak(e.value))
            throw IniError(QStringLiteral("A chave \"%1\" da seção \"%2\" não pode ser gravada no arquivo de "
                                          "configurações: o texto contém uma quebra de linha.")
                               .arg(e.key.simplified(), section));
    }

    const QFileInfo info(writeTarget(path_));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        throw IniError(writeError(path_, QStringLiteral("a pasta \"%1\" não existe").arg(folder)));

    const QByteArray file = QFile::encodeName(info.filePath());
    const QByteArray lockName = file + ".lock";
    const int lock = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        throw IniError(writeError(path_, systemReason(errno)));
    // Closed on every path; the kernel drops the advisory lock with it.
    const auto closeLock = qScopeGuard([lock] { ::close(lock); });
    int lockError = 0;
    if (!lockWithin(lock, lockWaitMs_, &lockError)) {
        if (lockError != EWOULDBLOCK)
            throw IniError(writeError(path_, systemReason(lockError)));
        const int segundos = (lockWaitMs_ + 999) / 1000;
        throw IniError(writeError(path_, QStringLiteral("outro programa o mantém bloqueado há mais de %1 %2; "
                                                        "feche os programas das Gadgets e tente novamente")
                                             .arg(segundos)
                                             .arg(segundos == 1 ? QStringLiteral("segundo")
                                                                : QStringLiteral("segundos"))));
    }
    removeStaleTemporaries(folder, info.fileName());

    QByteArray current;
    // The file holds the sealed database password and lives in its user's own folder: every
    // save leaves it readable by that user alone, whatever it was before.
    const mode_t mode = 0600;
    {
        struct stat st {};
        bool regular = true;
        const int in = openRegular(file, &st, &regular);
        if (!regular)
            throw IniError(writeError(path_, QStringLiteral("não é um arquivo comum")));
        if (in < 0 && errno != ENOENT)
            throw IniError(writeError(path_, systemReason(errno)));
        if (in >= 0) {
            const auto closeIn = qScopeGuard([in] { ::close(in); });
            // Replacing by rename would get past a read-only file; the Windows call refuses it,
            // and so do we (also for root, who passes every access check).
            if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.constData(), W_OK) != 0)
                throw IniError(writeError(path_, QStringLiteral("o arquivo é somente leitura")));
            if (!readAll(in, &current))
                throw IniError(writeError(path_, systemReason(errno)));
        }
    }

    Document doc = Document::parse(current);
    QByteArray data;
    const auto wipeAll = qScopeGuard([&] { wipeRead(doc, {&current, &data}); });
    // Windows-1252 has no byte for most of Unicode: written anyway, such a character would come
    // back as "?", and the setting as something else than what was saved.
    if (!doc.utf8) {
        const QString motivo = QStringLiteral("contém caracteres que o arquivo de configurações (texto em "
                                              "Windows-1252) não pode guardar");
        if (!text::fitsCp1252(section))
            throw IniError(QStringLiteral("A seção \"%1\" não pode ser gravada: o nome %2.").arg(section, motivo));
        for (const Entry& e : entries) {
            if (!text::fitsCp1252(e.key) || !text::fitsCp1252(e.value))
                throw IniError(QStringLiteral("A chave \"%1\" da seção \"%2\" não pode ser gravada: o texto %3.")
                                   .arg(trimBlanks(e.key), section, motivo));
        }
    }
    for (const Entry& e : entries)
        doc.set(section, e);
    data = doc.serialize();
    // Read back, these bytes would turn into other characters: the marker keeps them Windows-1252.
    if (!doc.utf8 && text::looksLikeUtf8(data))
        data = doc.encode(kWindows1252Marker) + doc.newline + data;

    // A program asked to end meanwhile ends once the file is replaced: no temporary is left
    // behind, and the file holds either text whole.
    const TerminationSignals::WriteInProgress escrevendo;
    QByteArray tmpName = file + ".XXXXXX";
    const int out = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (out < 0)
        throw IniError(writeError(path_, systemReason(errno)));
    auto closeOut = qScopeGuard([out] { ::close(out); });
    const auto fail = [&](int err) {
        ::unlink(tmpName.constData());
        throw IniError(writeError(path_, systemReason(err)));
    };
    if (::fchmod(out, mode) != 0 || !writeAll(out, data) || ::fsync(out) != 0)
        fail(errno);
    // Closed here rather than by the guard: a failed close (a full disk on some file systems)
    // is a failed save.
    closeOut.dismiss();
    if (::close(out) != 0)
        fail(errno);
    TerminationSignals::holdForTest("ZB_TEST_HOLD_SAVE");
    if (::rename(tmpName.constData(), file.constData()) != 0)
        fail(errno);
}

} // namespace desktop
