#include "platform/db/database.h"

#include "platform/db/fbapi.h"
#include "platform/text/cp1252.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include <langinfo.h>
#include <locale.h>

namespace db {

using namespace Firebird;

namespace {

std::atomic<AfterAttachHook> gAfterAttach{nullptr};

// The client, and the embedded engine after it, turn a file name given as UTF-8 into the
// "system" character set before they open the file: the one of the calling thread's C locale
// (nl_langinfo), taken once, at the first attach of the process. Under the POSIX locale (a
// session without LANG) that is ASCII and an accented name fails ("Cannot transliterate
// character between character sets"); under a Latin-1 locale the name is turned into bytes
// that name no file, since Qt names files in UTF-8 whatever the locale. While it lives, this
// gives the thread a locale whose character type is UTF-8 (the rest of its locale unchanged),
// so that the client takes the name as it is.
class Utf8CharacterType {
public:
    Utf8CharacterType()
    {
        if (isUtf8(nl_langinfo(CODESET)))
            return;
        const locale_t current = uselocale(locale_t(nullptr));
        const locale_t copy = duplocale(current);
        if (copy == locale_t(nullptr))
            return;
        locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", copy);
        if (utf8 == locale_t(nullptr))
            utf8 = newlocale(LC_CTYPE_MASK, "C.utf8", copy);
        if (utf8 == locale_t(nullptr)) {   // no such locale: the name goes as before
            freelocale(copy);
            return;
        }
        utf8_ = utf8;
        previous_ = uselocale(utf8_);
    }
    ~Utf8CharacterType()
    {
        if (utf8_ == locale_t(nullptr))
            return;
        uselocale(previous_);
        freelocale(utf8_);
    }
    Utf8CharacterType(const Utf8CharacterType&) = delete;
    Utf8CharacterType& operator=(const Utf8CharacterType&) = delete;

private:
    static bool isUtf8(const char* codeset)
    {
        return codeset && (qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0);
    }

    locale_t utf8_ = locale_t(nullptr);
    locale_t previous_ = locale_t(nullptr);
};

} // namespace

void setAfterAttachHook(AfterAttachHook hook) { gAfterAttach.store(hook); }

Database::Database() = default;

Database::~Database()
{
    close();
    for (Transaction* tr : transactions_)
        tr->db_ = nullptr;
    if (defaultTransaction_ && defaultTransaction_->db_ == this)
        defaultTransaction_->db_ = nullptr;
}

void Database::setLogin(const QString& user, const secure::SecretText& password)
{
    user_ = user;
    password_ = password;
}

void Database::setDefaultTransaction(Transaction* tr)
{
    defaultTransaction_ = tr;
    if (tr && tr->db_ != this)
        tr->setDefaultDatabase(this);
}

void Database::attachTransaction(Transaction* tr)
{
    if (std::find(transactions_.begin(), transactions_.end(), tr) == transactions_.end())
        transactions_.push_back(tr);
}

void Database::detachTransaction(Transaction* tr)
{
    transactions_.erase(std::remove(transactions_.begin(), transactions_.end(), tr), transactions_.end());
    if (defaultTransaction_ == tr)
        defaultTransaction_ = nullptr;
}

unsigned Database::characterSetId() const
{
    if (charset_ == QLatin1String("UTF8"))
        return 4;
    if (charset_ == QLatin1String("ISO8859_1"))
        return 21;
    if (charset_ == QLatin1String("NONE"))
        return 0;
    return 53; // WIN1252
}

QByteArray Database::encode(const QString& s) const
{
    if (charset_ == QLatin1String("UTF8"))
        return s.toUtf8();
    if (charset_ == QLatin1String("ISO8859_1"))
        return s.toLatin1();
    return text::toCp1252(s);
}

QString Database::decode(const char* data, std::size_t size) const
{
    if (charset_ == QLatin1String("UTF8"))
        return QString::fromUtf8(data, qsizetype(size));
    if (charset_ == QLatin1String("ISO8859_1"))
        return QString::fromLatin1(data, qsizetype(size));
    return text::fromCp1252(data, qsizetype(size));
}

void Database::open()
{
    close();
    // The hook runs when the attach attempt ends, by return or by throw.
    const auto afterAttach = qScopeGuard([] {
        if (const AfterAttachHook hook = gAfterAttach.load())
            hook();
    });
    if (name_.isEmpty())
        throw DatabaseError(QStringLiteral("O nome do banco de dados não foi informado."));
    {
        // Until those frames are wiped (below) the stack holds the password in clear: a crash
        // meanwhile (the server slow to answer the login) leaves no core rather than one with
        // the password in it.
        const secure::NoCoreDumps semCore;
        // The client copies the parameter block, password and all, into buffers on the stack
        // of the calls it makes (an attach by the remote client goes some 36 KiB deep, one by
        // the embedded engine some 60 KiB); those frames are dead once it returns, but their
        // bytes stay until the thread's stack reaches that deep again, and a core would carry
        // them.
        const auto wipeClientFrames = qScopeGuard([] { secure::wipeStackBelow(256 * 1024); });

        // The login goes as typed items of the parameter block, so a password holding blanks,
        // "=" or line breaks is passed whole and can never add a parameter of its own. The
        // file name goes as UTF-8 under the client's UTF-8 file-name item, which makes the
        // client take every text of the block (user and password too) as UTF-8.
        const QByteArray user = user_.toUtf8();
        if (password_.utf8Size() > 255)
            throw DatabaseError(QStringLiteral("A senha do banco de dados é longa demais: o limite é de 255 bytes."));
        const QByteArray charset = charset_.toLatin1();
        const QByteArray file = name_.toUtf8();
        const char* fileName = file.constData();
        const int timeout = connectTimeout_;
        QElapsedTimer clock;
        clock.start();
        try {
            const Utf8CharacterType utf8Names;
            fb::Attachment att(fb::call([&](ThrowStatusWrapper* st) {
                IXpbBuilder* dpb = fb::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
                const auto disposeDpb = qScopeGuard([dpb] { dpb->dispose(); });
                dpb->insertTag(st, isc_dpb_utf8_filename);
                dpb->insertString(st, isc_dpb_user_name, user.constData());
                dpb->insertString(st, isc_dpb_lc_ctype, charset.constData());
                if (timeout > 0)
                    dpb->insertInt(st, isc_dpb_connect_timeout, timeout);
                // The password item goes last, added to a copy of the block in guarded memory,
                // so no buffer outside it (the builder's) ever holds the password; the copy is
                // wiped when the attach returns.
                const unsigned length = dpb->getBufferLength(st);
                secure::GuardedBuffer block(length + 2 + password_.utf8Size());
                const unsigned char item[2] = {isc_dpb_password, static_cast<unsigned char>(password_.utf8Size())};
                block.append(dpb->getBuffer(st), length);
                block.append(item, sizeof item);
                block.append(password_.utf8(), password_.utf8Size());
                fb::Ref<IProvider> provider(fb::master()->getDispatcher());
                return provider->attachDatabase(st, fileName, unsigned(block.size()), block.data());
            }));
            std::lock_guard<std::mutex> lock(attachmentMutex_);
            attachment_ = std::move(att);
        } catch (const DatabaseError& e) {
            // The client says only that the connection was rejected when its wait ran out;
            // the time it took tells the silent server from a real refusal.
            const bool waitedOut = timeout > 0 && clock.elapsed() >= qint64(timeout) * 1000 - 500 &&
                                   (e.hasCode(isc_connect_reject) || e.connectionLost());
            if (waitedOut)
                throw DatabaseError(
                    QStringLiteral("O servidor do banco de dados não respondeu em %1 segundos.").arg(timeout),
                    e.codes(), true);
            throw;
        }
    }
    ++generation_;

    // The statements of the ERP are written for its own dialect (1: string constants between
    // double quotes), so prepare them in whatever the database says it is.
    try {
        dialect_ = fb::call([&](ThrowStatusWrapper* st) {
            const unsigned char items[] = {isc_info_db_sql_dialect, isc_info_end};
            unsigned char buffer[32] = {};
            attachment_->getInfo(st, sizeof items, items, sizeof buffer, buffer);
            unsigned dialect = 3;
            if (buffer[0] == isc_info_db_sql_dialect) {
                const int len = isc_portable_integer(buffer + 1, 2);
                dialect = unsigned(isc_portable_integer(buffer + 3, short(len)));
            }
            return dialect;
        });
    } catch (...) {
        close();
        throw;
    }
}

void Database::ping()
{
    if (!attachment_)
        throw DatabaseError(QStringLiteral("O banco de dados não está conectado."));
    fb::call([&](ThrowStatusWrapper* st) { attachment_->ping(st); });
}

void Database::close() noexcept
{
    for (Transaction* tr : std::vector<Transaction*>(transactions_))
        tr->rollback();
    fb::Attachment att;
    {
        // A cancel from another thread either ran before this or finds no attachment; the
        // detach itself runs outside the lock, when att goes.
        std::lock_guard<std::mutex> lock(attachmentMutex_);
        att = std::move(attachment_);
    }
}

void Database::cancelOperation() noexcept
{
    // Called from another thread than the one working on the attachment, which may be
    // closing it or attaching anew (a reconnection after a lost connection) meanwhile.
    std::lock_guard<std::mutex> lock(attachmentMutex_);
    IAttachment* att = attachment_.get();
    if (!att)
        return;
    IStatus* raw = fb::master()->getStatus();
    CheckStatusWrapper st(raw);
    att->cancelOperation(&st, fb_cancel_raise);
    raw->dispose();
}

Transaction::Transaction(Database* db)
{
    if (db) {
        setDefaultDatabase(db);
        if (!db->defaultTransaction())
            db->setDefaultTransaction(this);
    }
}

Transaction::~Transaction()
{
    rollback();
    if (db_)
        db_->detachTransaction(this);
}

void Transaction::setDefaultDatabase(Database* db)
{
    if (db_ == db)
        return;
    rollback();
    if (db_)
        db_->detachTransaction(this);
    db_ = db;
    if (db_)
        db_->attachTransaction(this);
}

void Transaction::start()
{
    if (handle_)
        return;
    if (!db_ || !db_->connected())
        throw DatabaseError(QStringLiteral("O banco de dados não está conectado."));
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    handle_.reset(fb::call([&](ThrowStatusWrapper* st) {
        return db_->attachment()->startTransaction(st, sizeof tpb, tpb);
    }));
}

void Transaction::commit()
{
    if (!handle_)
        return;
    // A commit that succeeds drops the reference itself; one that fails leaves the
    // transaction to the rollback of the owner.
    fb::call([&](ThrowStatusWrapper* st) { handle_->commit(st); });
    handle_.take();
}

void Transaction::rollback() noexcept
{
    handle_.reset();
}

} // namespace db
