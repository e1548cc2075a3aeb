/*
 * Prepares positional SQL on the database's attachment and records, once, the input count and the
 * layout of the output columns. Each open or execute then builds a fresh input message from the
 * values bound for that run, and the output buffer is decoded into named Fields. open() leaves a
 * cursor that fetch() reads row by row; execute() runs without a cursor and decodes a single
 * output message. Blobs are read through the transaction of the last open or execute, and
 * matches() lets callers reuse the object while the database, its generation and the text stay the
 * same.
 */
#include "platform/db/statement.h"

#include "platform/db/database.h"
#include "platform/db/fbapi.h"

#include <cmath>
#include <cstring>

namespace db {

using namespace Firebird;

namespace {

// An integer column, or a NUMERIC or DECIMAL kept as a scaled integer, which is read as a float.
template <class T>
void setExact(Field& f, const unsigned char* data, int scale)
{
    // memcpy reads the value from the message buffer whatever its alignment. A scaled column, for
    // example stored 12345 with scale -2, becomes the float 123.45.
    T v;
    std::memcpy(&v, data, sizeof v);
    if (scale)
        f.setAsFloat(double(v) * std::pow(10.0, scale));
    else
        f.setAsInteger(v);
}

QDateTime fromTimestamp(const ISC_TIMESTAMP& ts)
{
    // Firebird keeps time fractions in ten-thousandths of a second, so frac 5670 becomes 567 ms.
    unsigned y, m, d, hh, mm, ss, frac;
    fb::util()->decodeDate(ts.timestamp_date, &y, &m, &d);
    fb::util()->decodeTime(ts.timestamp_time, &hh, &mm, &ss, &frac);
    return QDateTime(QDate(int(y), int(m), int(d)), QTime(int(hh), int(mm), int(ss), int(frac / 10)));
}

} // namespace

StatementCore::StatementCore(Database* db, const QString& positionalSql)
    : db_(db), generation_(db->generation()), sql_(positionalSql)
{
    // Checked before the attachment is used, so a disconnected database fails with a clear error.
    if (!db->connected())
        throw DatabaseError(QStringLiteral("O banco de dados não está conectado."));
    Transaction* tr = db->defaultTransaction();
    // The prepare uses the default transaction's handle when there is one, or none otherwise.
    ITransaction* th = tr ? tr->handle() : nullptr;
    const QByteArray text = db->encode(positionalSql);
    fb::call([&](ThrowStatusWrapper* st) {
        stmt_.reset(db->attachment()->prepare(st, th, unsigned(text.size()), text.constData(), db->sqlDialect(),
                                              IStatement::PREPARE_PREFETCH_METADATA));
        inMeta_.reset(stmt_->getInputMetadata(st));
        inputCount_ = inMeta_->getCount(st);
        outMeta_.reset(stmt_->getOutputMetadata(st));
        const unsigned count = outMeta_->getCount(st);
        columns_.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            const char* alias = outMeta_->getAlias(st, i);
            // Masking with ~1u clears the nullable bit, so a nullable INTEGER compares equal to
            // SQL_LONG in decode(). Each alias is decoded with the database's character set.
            columns_.push_back({db->decode(alias, std::strlen(alias)), outMeta_->getType(st, i) & ~1u,
                                outMeta_->getScale(st, i), outMeta_->getLength(st, i), outMeta_->getOffset(st, i),
                                outMeta_->getNullOffset(st, i)});
        }
        // One output buffer, zero-filled and sized from the metadata, is reused for every row and
        // execution.
        outBuffer_.assign(outMeta_->getMessageLength(st), 0);
    });
}

bool StatementCore::matches(const Database* db, const QString& positionalSql) const
{
    // A changed generation marks a new attachment, on which this statement handle no longer
    // applies.
    return db == db_ && db->connected() && db->generation() == generation_ && positionalSql == sql_;
}

ITransaction* StatementCore::transactionHandle(Transaction* tr)
{
    if (!tr)
        throw DatabaseError(QStringLiteral("Nenhuma transação foi definida para o banco de dados."));
    // The transaction is started on demand, and its handle is kept for readBlob.
    if (!tr->active())
        tr->start();
    lastTransaction_ = tr->handle();
    return tr->handle();
}

void StatementCore::buildInput(const std::vector<Value>& inputs)
{
    // The message is described by what was bound rather than by what the statement expects:
    // the server converts text, numbers and timestamps to the column's type itself.
    // Each execution describes its message afresh from the statement's own description, so an
    // input left NULL keeps the statement's type whatever the one before bound there.
    fb::call([&](ThrowStatusWrapper* st) {
        const unsigned count = inputCount_;
        // A count mismatch throws before any message is built.
        if (inputs.size() != count)
            throw DatabaseError(QStringLiteral("O comando espera %1 parâmetros e recebeu %2.").arg(count).arg(inputs.size()));
        fb::Ref<IMetadataBuilder> builder(inMeta_->getBuilder(st));
        std::vector<QByteArray> texts(count);
        for (unsigned i = 0; i < count; ++i) {
            const Value& v = inputs[i];
            switch (v.kind()) {
            case Value::Kind::Null:
                break; // keep the statement's own type; only the NULL flag is set
            case Value::Kind::Text:
                texts[i] = db_->encode(v.asString());
                // Adding 1 sets the nullable bit, so the null flag written below is honoured.
                builder->setType(st, i, SQL_VARYING + 1);
                // The declared length is the encoded byte count, but never below 1. An empty
                // string is declared with length 1 and sent with a length prefix of 0.
                builder->setLength(st, i, unsigned(qMax<qsizetype>(texts[i].size(), 1)));
                builder->setCharSet(st, i, db_->characterSetId());
                break;
            case Value::Kind::Integer: {
                const qint64 n = v.asInteger();
                // Values within 32 bits go as SQL_LONG; larger ones, such as 3000000000, go as a
                // double.
                if (n >= INT32_MIN && n <= INT32_MAX) {
                    builder->setType(st, i, SQL_LONG + 1);
                    builder->setLength(st, i, sizeof(ISC_LONG));
                } else {
                    builder->setType(st, i, SQL_DOUBLE + 1);
                    builder->setLength(st, i, sizeof(double));
                }
                builder->setScale(st, i, 0);
                break;
            }
            case Value::Kind::Float:
                builder->setType(st, i, SQL_DOUBLE + 1);
                builder->setLength(st, i, sizeof(double));
                builder->setScale(st, i, 0);
                break;
            case Value::Kind::DateTime:
                builder->setType(st, i, SQL_TIMESTAMP + 1);
                builder->setLength(st, i, sizeof(ISC_TIMESTAMP));
                break;
            }
        }
        boundMeta_.reset(builder->getMetadata(st));
        IMessageMetadata* meta = boundMeta_.get();
        // Offsets come from the built metadata, so the buffer is sized and filled to match it.
        // Zero-filling it leaves NULL slots with no leftover bytes.
        inBuffer_.assign(meta->getMessageLength(st), 0);
        unsigned char* buf = inBuffer_.data();
        for (unsigned i = 0; i < count; ++i) {
            const Value& v = inputs[i];
            auto* nullFlag = reinterpret_cast<short*>(buf + meta->getNullOffset(st, i));
            unsigned char* data = buf + meta->getOffset(st, i);
            *nullFlag = v.isNull() ? -1 : 0;
            switch (v.kind()) {
            case Value::Kind::Null:
                break;
            case Value::Kind::Text: {
                const auto len = static_cast<unsigned short>(texts[i].size());
                // The text goes as a VARCHAR: a two-byte length, then the bytes.
                std::memcpy(data, &len, sizeof len);
                std::memcpy(data + sizeof len, texts[i].constData(), len);
                break;
            }
            case Value::Kind::Integer: {
                const qint64 n = v.asInteger();
                // The type is read back from the built metadata, so the writer makes the same
                // LONG-or-double choice as the builder.
                if ((meta->getType(st, i) & ~1u) == SQL_LONG) {
                    const ISC_LONG l = ISC_LONG(n);
                    std::memcpy(data, &l, sizeof l);
                } else {
                    const double d = double(n);
                    std::memcpy(data, &d, sizeof d);
                }
                break;
            }
            case Value::Kind::Float: {
                const double d = v.asFloat();
                std::memcpy(data, &d, sizeof d);
                break;
            }
            case Value::Kind::DateTime: {
                const QDateTime dt = v.asDateTime();
                ISC_TIMESTAMP ts;
                ts.timestamp_date = fb::util()->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()),
                                                           unsigned(dt.date().day()));
                ts.timestamp_time = fb::util()->encodeTime(unsigned(dt.time().hour()), unsigned(dt.time().minute()),
                                                           unsigned(dt.time().second()), unsigned(dt.time().msec()) * 10);
                std::memcpy(data, &ts, sizeof ts);
                break;
            }
            }
        }
    });
}

void StatementCore::open(Transaction* tr, const std::vector<Value>& inputs)
{
    // Any earlier cursor is closed first, and the transaction is started before the input message
    // is built.
    closeCursor();
    ITransaction* th = transactionHandle(tr);
    buildInput(inputs);
    cursor_.reset(fb::call([&](ThrowStatusWrapper* st) {
        // The input is described by the bound metadata, not the statement's own, and rows arrive
        // in outMeta's layout inside outBuffer_.
        return stmt_->openCursor(st, th, boundMeta_.get(), inBuffer_.data(), outMeta_.get(), 0);
    }));
}

bool StatementCore::fetch(std::vector<Field>& row)
{
    if (!cursor_)
        return false;
    const int r = fb::call([&](ThrowStatusWrapper* st) { return cursor_->fetchNext(st, outBuffer_.data()); });
    // Any result other than RESULT_OK, including the end of data, reports no row.
    if (r != IStatus::RESULT_OK)
        return false;
    decode(row);
    return true;
}

void StatementCore::execute(Transaction* tr, const std::vector<Value>& inputs, std::vector<Field>& row)
{
    closeCursor();
    ITransaction* th = transactionHandle(tr);
    buildInput(inputs);
    // A statement without columns gets no output message and decodes to an empty row.
    const bool hasOutput = !columns_.empty();
    fb::call([&](ThrowStatusWrapper* st) {
        stmt_->execute(st, th, boundMeta_.get(), inBuffer_.data(), hasOutput ? outMeta_.get() : nullptr,
                       hasOutput ? outBuffer_.data() : nullptr);
    });
    decode(row);
}

void StatementCore::decode(std::vector<Field>& row) const
{
    // The row is rebuilt on every call, so each Field carries its column's alias as its name.
    row.clear();
    row.reserve(columns_.size());
    const unsigned char* buf = outBuffer_.data();
    for (const Column& c : columns_) {
        Field f(c.name);
        const auto* nullFlag = reinterpret_cast<const short*>(buf + c.nullOffset);
        const unsigned char* data = buf + c.offset;
        // A nonzero null flag leaves the Field with only its name, which is a NULL value.
        if (*nullFlag) {
            row.push_back(std::move(f));
            continue;
        }
        switch (c.type) {
        case SQL_TEXT: {
            // CHAR values arrive padded to their declared length; the ERP's codes are
            // compared and shown without that padding, as its own programs always did.
            unsigned n = c.length;
            // Trailing spaces are trimmed: 'AB  ' with length 4 becomes 'AB'.
            while (n > 0 && data[n - 1] == ' ')
                --n;
            f.setAsString(db_->decode(reinterpret_cast<const char*>(data), n));
            break;
        }
        case SQL_VARYING: {
            unsigned short n;
            std::memcpy(&n, data, sizeof n);
            // VARCHAR data starts with a two-byte length, followed by that many bytes.
            f.setAsString(db_->decode(reinterpret_cast<const char*>(data + sizeof n), n));
            break;
        }
        case SQL_SHORT:
            setExact<short>(f, data, c.scale);
            break;
        case SQL_LONG:
            setExact<ISC_LONG>(f, data, c.scale);
            break;
        case SQL_INT64:
            setExact<ISC_INT64>(f, data, c.scale);
            break;
        case SQL_FLOAT: {
            float v;
            std::memcpy(&v, data, sizeof v);
            f.setAsFloat(double(v));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            // In dialect 1 a NUMERIC(15,2) is a double that already holds the true value,
            // even though it is described with a scale.
            double v;
            std::memcpy(&v, data, sizeof v);
            f.setAsFloat(v);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, data, sizeof ts);
            f.setAsDateTime(fromTimestamp(ts));
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_TIMESTAMP ts{};
            // A DATE fills only the date part, so the result is that day at midnight.
            std::memcpy(&ts.timestamp_date, data, sizeof ts.timestamp_date);
            f.setAsDateTime(fromTimestamp(ts));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME t;
            std::memcpy(&t, data, sizeof t);
            unsigned hh, mm, ss, frac;
            fb::util()->decodeTime(t, &hh, &mm, &ss, &frac);
            // A TIME becomes the text "HH:mm:ss", without the fraction.
            f.setAsString(QTime(int(hh), int(mm), int(ss)).toString(QStringLiteral("HH:mm:ss")));
            break;
        }
        case SQL_BOOLEAN:
            f.setAsInteger(*data ? 1 : 0);
            break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, data, sizeof id);
            f.setAsString(readBlob(id));
            break;
        }
        // Column types not listed above leave the Field NULL.
        default:
            break;
        }
        row.push_back(std::move(f));
    }
}

QString StatementCore::readBlob(const ISC_QUAD& id) const
{
    QByteArray bytes;
    fb::call([&](ThrowStatusWrapper* st) {
        ISC_QUAD blobId = id;
        // The blob is opened in the transaction of the last open or execute.
        fb::Blob blob(db_->attachment()->openBlob(st, lastTransaction_, &blobId, 0, nullptr));
        char chunk[8192];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(st, sizeof chunk, chunk, &got);
            // RESULT_SEGMENT marks a partial segment with more to come; any other result than
            // these two ends the read.
            if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
                break;
            bytes.append(chunk, int(got));
        }
        blob->close(st);
        // A successful close() already releases the blob interface, so take() stops the owner from
        // releasing it a second time.
        blob.take();
    });
    return db_->decode(bytes.constData(), size_t(bytes.size()));
}

} // namespace db
