/*
 * Implements the in-memory table. Each row is a vector of cells that are NULL, text or a double,
 * and a cursor index with an eof flag picks the current row. Writes never touch the rows directly:
 * append and edit fill a separate buffer, Field reads and writes go through currentRow and
 * writableRow, and post moves the buffer into the rows. Cursor moves, locate and sortBy post a
 * pending write before they act. Numbers cross between text and double only through numberText and
 * parseNumber, with a decimal comma.
 */
#include "platform/data/memtable.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace data {

namespace {

// The most significant digits numberText writes, and also the exponent from which generalText
// switches to scientific form.
constexpr int kSignificant = 15;

// `value` (finite, not zero) with `precision` significant digits, in the general form.
QString generalText(double value, int precision)
{
    char buf[64];
    // Rounding to `precision` digits happens here, so the exponent read below already reflects any
    // carry: 9,9999999999999999 at 15 digits prints as 1.00000000000000e+01.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
    // "d.ddddde±xx": the digits without the point, then the exponent.
    const std::string s(buf);
    const size_t ePos = s.find('e');
    // The digits are taken by position: the first one, then those after the separator. With
    // precision 1 no separator is printed, hence the check on ePos.
    std::string digits = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    const int e = std::stoi(s.substr(ePos + 1));
    // For 1234.565, printed as 1.23456500000000e+03, this leaves digits 1234565 and e 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // Plain form for exponents -5 to 14. With e 3 the comma goes after four digits, giving
    // 1234,565. Fewer digits than the integer part are padded with zeros, so 1,5e4 gives 15000.
    if (e >= -5 && e < kSignificant) {
        if (e >= 0) {
            const size_t intLen = size_t(e) + 1;
            if (digits.size() <= intLen)
                out += digits + std::string(intLen - digits.size(), '0');
            else
                out += digits.substr(0, intLen) + ',' + digits.substr(intLen);
        } else {
            // For 2,5e-3, e is -3 and the digits are 25, giving 0,0025.
            out += "0," + std::string(size_t(-e - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += ',' + digits.substr(1);
        // 1e15 gives 1E15 and 2,5e-7 gives 2,5E-7.
        out += 'E' + std::to_string(e);
    }
    return QString::fromLatin1(out);
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

// ---- Field -----------------------------------------------------------------------------

const FieldDef& Field::def() const
{
    return table_->defs_.at(size_t(index_));
}

bool Field::isNull() const
{
    return std::holds_alternative<std::monostate>(table_->currentRow().at(size_t(index_)));
}

QString Field::asString() const
{
    const auto& cell = table_->currentRow().at(size_t(index_));
    if (const auto* s = std::get_if<QString>(&cell))
        return *s;
    if (const auto* d = std::get_if<double>(&cell))
        return MemTable::numberText(*d);
    return {};
}

double Field::asFloat() const
{
    const auto& cell = table_->currentRow().at(size_t(index_));
    if (const auto* d = std::get_if<double>(&cell))
        return *d;
    if (const auto* s = std::get_if<QString>(&cell))
        return MemTable::parseNumber(*s);
    return 0;
}

void Field::setAsString(const QString& text)
{
    auto& cell = table_->writableRow().at(size_t(index_));
    // The empty text stores NULL in either field type, so it never reaches parseNumber.
    if (text.isEmpty()) {
        cell = std::monostate{};
        return;
    }
    const FieldDef& d = def();
    // parseNumber runs before the assignment, so text that is no number throws and leaves the cell
    // as it was.
    if (d.type == FieldType::Float)
        cell = MemTable::parseNumber(text);
    else
        cell = text.left(d.size);
}

void Field::setAsFloat(double value)
{
    auto& cell = table_->writableRow().at(size_t(index_));
    const FieldDef& d = def();
    if (d.type == FieldType::Float)
        cell = value;
    else
        cell = MemTable::numberText(value, d.size).left(d.size);
}

void Field::clear()
{
    table_->writableRow().at(size_t(index_)) = std::monostate{};
}

// ---- MemTable ----------------------------------------------------------------------------

QString MemTable::numberText(double value, int maxLength)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = generalText(value, kSignificant);
    // The digits shrink one at a time until the text fits. For 1234,565 with maxLength 5, 5 digits
    // give 1234,6 (6 characters) and 4 digits give 1235.
    for (int p = kSignificant - 1; maxLength > 0 && text.size() > maxLength && p >= 1; --p)
        text = generalText(value, p);
    return text;
}

double MemTable::parseNumber(const QString& text)
{
    // This accepts 1234,50, ,5, 5, and -1,2e3 and rejects a point or the empty text. The comma
    // then becomes a point so the C locale reads it, whatever the process locale is.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?\\s*$"));
    bool ok = number.match(text).hasMatch();
    double value = 0;
    if (ok) {
        QString c = text.trimmed();
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        value = QLocale::c().toDouble(c, &ok);
    }
    // ok is false both when the pattern fails and when the conversion fails, and either case
    // raises the same error.
    if (!ok)
        throw Error(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text));
    return value;
}

void MemTable::requireActive() const
{
    if (state_ == State::Inactive)
        throw Error(QStringLiteral("Não é possível executar esta operação em uma tabela fechada"));
}

void MemTable::requireDefining() const
{
    if (state_ != State::Inactive)
        throw Error(QStringLiteral("Não é possível definir campos em uma tabela aberta"));
}

void MemTable::addField(FieldDef def)
{
    requireDefining();
    if (fieldIndex(def.name) >= 0)
        throw Error(QStringLiteral("Campo '%1' já definido").arg(def.name));
    if (def.displayLabel.isEmpty())
        def.displayLabel = def.name;
    defs_.push_back(std::move(def));
}

void MemTable::addTextField(const QString& name, int size, const QString& displayLabel)
{
    // A size below 1 becomes 1. Float fields keep size 0.
    addField({name, FieldType::Text, std::max(1, size), displayLabel});
}

void MemTable::addFloatField(const QString& name, const QString& displayLabel)
{
    addField({name, FieldType::Float, 0, displayLabel});
}

int MemTable::fieldIndex(const QString& name) const
{
    // Blanks around the name and letter case are ignored, so " hora" finds HORA; addField relies
    // on this to refuse duplicates.
    const QString n = name.trimmed();
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].name.compare(n, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int MemTable::indexOf(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return i;
}

void MemTable::createDataSet()
{
    // No state check runs here, so opening an already open table drops its rows and any pending
    // write.
    if (defs_.empty())
        throw Error(QStringLiteral("A tabela não tem campos"));
    rows_.clear();
    buffer_.clear();
    cur_ = -1;
    eof_ = true;
    state_ = State::Browse;
}

void MemTable::close()
{
    rows_.clear();
    buffer_.clear();
    cur_ = -1;
    eof_ = true;
    state_ = State::Inactive;
}

void MemTable::emptyDataSet()
{
    requireActive();
    rows_.clear();
    buffer_.clear();
    cur_ = -1;
    eof_ = true;
    state_ = State::Browse;
}

int MemTable::recNo() const
{
    return state_ == State::Inactive || cur_ < 0 ? 0 : cur_ + 1;
}

void MemTable::postIfWriting()
{
    if (state_ == State::Edit || state_ == State::Insert)
        post();
}

void MemTable::first()
{
    requireActive();
    postIfWriting();
    cur_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
}

void MemTable::next()
{
    requireActive();
    postIfWriting();
    // At the last row only eof changes. cur_ stays on that row, so after a read loop the cursor is
    // on the last row.
    if (cur_ + 1 < int(rows_.size()))
        ++cur_;
    else
        eof_ = true;
}

void MemTable::append()
{
    requireActive();
    postIfWriting();
    // The new row starts all NULL. cur_ keeps the previous row until post, and cancel leaves the
    // cursor there.
    buffer_.assign(defs_.size(), Cell{});
    state_ = State::Insert;
}

void MemTable::edit()
{
    requireActive();
    // A repeated edit, or an edit during an append, keeps the pending buffer instead of reloading
    // it from the row.
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (cur_ < 0)
        throw Error(QStringLiteral("A tabela não tem registro para editar"));
    buffer_ = rows_[size_t(cur_)];
    state_ = State::Edit;
}

void MemTable::post()
{
    requireActive();
    if (state_ == State::Insert) {
        rows_.push_back(std::move(buffer_));
        cur_ = int(rows_.size()) - 1;
        eof_ = false;
    } else if (state_ == State::Edit) {
        rows_[size_t(cur_)] = std::move(buffer_);
    }
    buffer_.clear();
    state_ = State::Browse;
}

void MemTable::cancel()
{
    requireActive();
    buffer_.clear();
    state_ = State::Browse;
}

void MemTable::remove()
{
    requireActive();
    // Pending writes are discarded, not posted, before the row is deleted.
    cancel();
    if (cur_ < 0)
        throw Error(QStringLiteral("A tabela não tem registro para excluir"));
    rows_.erase(rows_.begin() + cur_);
    // Erasing shifts the later rows down, so the same index now names the next row. Deleting the
    // last of three rows leaves cur_ at 1; deleting the only row leaves -1 with eof set.
    if (cur_ >= int(rows_.size()))
        cur_ = int(rows_.size()) - 1;
    eof_ = rows_.empty();
}

const MemTable::Row& MemTable::currentRow() const
{
    requireActive();
    // While writing, reads see the buffer, so a value set before post reads back at once.
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_;
    if (cur_ < 0)
        throw Error(QStringLiteral("A tabela não tem registro atual"));
    return rows_[size_t(cur_)];
}

MemTable::Row& MemTable::writableRow()
{
    requireActive();
    if (state_ != State::Edit && state_ != State::Insert)
        throw Error(QStringLiteral("A tabela não está em edição ou inserção"));
    return buffer_;
}

Field MemTable::fieldByName(const QString& name)
{
    return Field(this, indexOf(name));
}

Field MemTable::field(int index)
{
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("Campo %1 não existe").arg(index));
    return Field(this, index);
}

bool MemTable::locate(const QString& fieldName, const QString& value)
{
    requireActive();
    const int f = indexOf(fieldName);
    // An unknown field throws before anything is posted. A pending insert is posted here and moves
    // the cursor to that row, even when no row matches.
    postIfWriting();
    const bool numeric = defs_[size_t(f)].type == FieldType::Float;
    std::optional<double> number;
    if (numeric && !value.isEmpty())
        number = parseNumber(value);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Cell& c = rows_[i][size_t(f)];
        bool match;
        // The empty value looks for NULL cells.
        if (value.isEmpty())
            match = std::holds_alternative<std::monostate>(c);
        else if (numeric)
            match = std::holds_alternative<double>(c) && std::get<double>(c) == *number;
        else
            match = std::holds_alternative<QString>(c) && std::get<QString>(c) == value;
        if (match) {
            cur_ = int(i);
            eof_ = false;
            return true;
        }
    }
    return false;
}

void MemTable::sortBy(const QString& fieldName, Qt::SortOrder order)
{
    requireActive();
    const size_t f = size_t(indexOf(fieldName));
    postIfWriting();
    // NULL before any value; texts by their characters, numbers by value.
    auto less = [f](const Row& a, const Row& b) {
        const Cell& x = a[f];
        const Cell& y = b[f];
        // Alternatives rank by variant index with NULL first. Each setter stores only its field's
        // type, so within one field this ordering only places the NULLs.
        if (x.index() != y.index())
            return x.index() < y.index();
        if (const auto* s = std::get_if<QString>(&x))
            return s->compare(std::get<QString>(y)) < 0;
        if (const auto* d = std::get_if<double>(&x))
            return *d < std::get<double>(y);
        return false;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows_.begin(), rows_.end(), less);
    else
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) { return less(b, a); });
    // Nothing is pending by now, so first only moves the cursor.
    first();
}

} // namespace data
