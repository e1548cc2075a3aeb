#pragma once
// Database and transaction over the Firebird client.
//
//   db::Database base;
//   base.setDatabaseName("127.0.0.1:/data/erp.fdb");
//   base.setLogin(user, password);      // typed login items, never parsed from text
//   db::Transaction tr(&base);          // becomes the database's default transaction
//   base.open(); tr.start();
//
// Both are plain objects owned by their creator. Closing the database ends its transactions
// first. Every failure is a db::DatabaseError carrying the server's message.

#include "platform/db/dberror.h"
#include "platform/db/fbapi.h"
#include "platform/secure/secrettext.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace db {

class Transaction;

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setDatabaseName(const QString& name) { name_ = name; }
    QString databaseName() const { return name_; }
    // The password stays in guarded memory (see secure::SecretText) for the life of this object.
    void setLogin(const QString& user, const secure::SecretText& password);
    QString user() const { return user_; }
    // The connection's character set: the ERP keeps its texts in WIN1252.
    void setCharacterSet(const QString& charset) { charset_ = charset.toUpper(); }
    QString characterSet() const { return charset_; }

    // How long an attach waits for the server's answer, in seconds: a host that accepts the
    // connection and never answers costs this long, not the client's own minutes.
    static constexpr int kConnectTimeoutSeconds = 10;
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    int connectTimeout() const { return connectTimeout_; }

    void setDefaultTransaction(Transaction* tr);
    Transaction* defaultTransaction() const { return defaultTransaction_; }

    // Attaches. The file name, user and password go to the client as UTF-8, so a path with
    // accents opens whatever the connection's character set is. A server that does not answer
    // within the connect timeout gives a DatabaseError whose timedOut() is true.
    void open();
    // One round trip to the server: throws when the attachment is gone.
    void ping();
    // Ends the transactions on this database and detaches; never throws.
    void close() noexcept;
    bool connected() const { return bool(attachment_); }
    // Asks the server to stop the statement running on this attachment, from any thread: the
    // thread running it gets a DatabaseError (isCancelled). Never throws; nothing happens when
    // not connected. A cancel that finds no statement running may still hit the next call on
    // this attachment, so an attachment that was cancelled is best opened again.
    void cancelOperation() noexcept;
    // The database's own SQL dialect, read after attaching; statements are prepared in it.
    unsigned sqlDialect() const { return dialect_; }
    // Changes at every open, so statements prepared on an earlier attachment are prepared again.
    std::uint64_t generation() const { return generation_; }

    Firebird::IAttachment* attachment() const { return attachment_.get(); }
    // Text conversion in the connection's character set.
    QByteArray encode(const QString& s) const;
    QString decode(const char* data, std::size_t size) const;
    unsigned characterSetId() const;

private:
    friend class Transaction;
    void attachTransaction(Transaction* tr);
    void detachTransaction(Transaction* tr);

    QString name_;
    QString user_;
    secure::SecretText password_;
    QString charset_ = QStringLiteral("WIN1252");
    fb::Attachment attachment_;
    std::mutex attachmentMutex_; // attachment_ against cancelOperation from another thread
    int connectTimeout_ = kConnectTimeoutSeconds;
    unsigned dialect_ = 3;
    std::uint64_t generation_ = 0;
    Transaction* defaultTransaction_ = nullptr;
    std::vector<Transaction*> transactions_;
};

// A read-only, read-committed transaction: every statement sees what was committed before it
// ran, and, being read-only read-committed, it does not hold back the server's garbage
// collection however long it stays open.
class Transaction {
public:
    explicit Transaction(Database* db = nullptr);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void setDefaultDatabase(Database* db);
    Database* defaultDatabase() const { return db_; }

    void start();
    void commit();
    void rollback() noexcept;
    bool active() const { return bool(handle_); }
    Firebird::ITransaction* handle() const { return handle_.get(); }

private:
    friend class Database;
    Database* db_ = nullptr;
    fb::TransactionHandle handle_;
};

// Runs after every attach attempt of any Database, on the attaching thread, whether or not
// the attach succeeded. The client installs signal handlers of its own at the first attach
// of the process; a program with handlers of its own puts them back from here.
using AfterAttachHook = void (*)();
void setAfterAttachHook(AfterAttachHook hook);

} // namespace db
