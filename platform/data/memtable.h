#pragma once
// MemTable: a small in-memory table of typed fields found by name, read and written through a
// cursor, as the gadgets keep their hour rows, ranked rows and grid rows.
//
//   data::MemTable t;
//   t.addTextField("HORA");                  // text of 20 characters (the default size)
//   t.addFloatField("VALOR");
//   t.createDataSet();                       // open and empty
//   t.append(); t.fieldByName("hora").setAsString("08"); t.fieldByName("VALOR").setAsString("0,00"); t.post();
//   if (t.locate("HORA", "08")) { t.edit(); t.fieldByName("VALOR").setAsFloat(12.5); t.post(); }
//   for (t.first(); !t.eof(); t.next()) use(t.fieldByName("VALOR").asFloat());
//
// What the gadgets rely on:
// - Field names in any letter case; each field has a display label (its name unless given).
// - A text field holds at most its size in characters: a longer text is cut to its first ones.
// - Numbers go into a text field as their general text: at most 15 significant digits and a
//   decimal comma ("1234,565", "0,3", "1E15"), read back by asFloat. A number whose text would
//   not fit the field keeps as many significant digits as fit instead of losing its exponent.
// - A float field takes Brazilian decimal text ("1.234" is refused; "1234,50" is 1234.5) and
//   gives its value back as the same general text.
// - The empty text is NULL; a NULL reads as 0 and as the empty text.
// - Rows stay in the order they were appended until sortBy, which is stable.
// - Values are written between append() or edit() and post(); moving the cursor posts first.
// Errors (an unknown field, a value written outside edit, text that is no number, a closed
// table) raise data::Error with a Portuguese message.

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include <Qt>

namespace data {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

enum class FieldType { Text, Float };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;          // characters, text fields only
    QString displayLabel;
};

class MemTable;

// One field of the table's current row (or of the row being written).
class Field {
public:
    const FieldDef& def() const;
    QString name() const { return def().name; }
    bool isNull() const;
    QString asString() const;
    double asFloat() const;
    void setAsString(const QString& text);
    void setAsFloat(double value);
    void clear();

private:
    friend class MemTable;
    Field(MemTable* table, int index) : table_(table), index_(index) {}
    MemTable* table_;
    int index_;
};

class MemTable {
public:
    static constexpr int DefaultTextSize = 20;
    enum class State { Inactive, Browse, Edit, Insert };

    MemTable() = default;
    MemTable(const MemTable&) = delete;
    MemTable& operator=(const MemTable&) = delete;

    // Definitions, before createDataSet. A name already defined (in any case) is refused.
    void addTextField(const QString& name, int size = DefaultTextSize, const QString& displayLabel = {});
    void addFloatField(const QString& name, const QString& displayLabel = {});
    int fieldCount() const { return int(defs_.size()); }
    const FieldDef& fieldDef(int index) const { return defs_.at(size_t(index)); }
    // -1 when no field has that name.
    int fieldIndex(const QString& name) const;

    // Opens the table empty; closing drops its rows (the definitions stay).
    void createDataSet();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    void emptyDataSet();

    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // 1-based position of the current row; 0 without one.
    int recNo() const;
    void first();
    void next();
    bool eof() const { return eof_; }

    // A new row at the end, written until post.
    void append();
    void edit();
    void post();
    void cancel();
    // Deletes the current row; the cursor goes to the row after it (or the new last row).
    void remove();

    Field fieldByName(const QString& name);
    Field field(int index);

    // Moves to the first row whose field equals `value` exactly (text: same characters and
    // letter case; float: the same number); false, cursor unchanged, when none does.
    bool locate(const QString& fieldName, const QString& value);
    // Reorders the rows by one field, stable, NULLs lowest (first when ascending); the cursor
    // goes to the first row.
    void sortBy(const QString& fieldName, Qt::SortOrder order = Qt::AscendingOrder);

    // The general text of a number: at most 15 significant digits, decimal comma, scientific
    // below 1E-5 and from 1E15 on; with `maxLength` > 0, fewer digits so that it fits.
    static QString numberText(double value, int maxLength = 0);
    // Brazilian decimal text: optional sign, digits with at most one comma, optional exponent,
    // blanks around. Raises Error for anything else; the empty text is not a number either.
    static double parseNumber(const QString& text);

private:
    friend class Field;
    using Cell = std::variant<std::monostate, QString, double>;
    using Row = std::vector<Cell>;

    void requireActive() const;
    void requireDefining() const;
    void addField(FieldDef def);
    int indexOf(const QString& name) const;   // raises for an unknown name
    const Row& currentRow() const;
    Row& writableRow();
    void postIfWriting();

    std::vector<FieldDef> defs_;
    std::vector<Row> rows_;
    Row buffer_;
    int cur_ = -1;
    bool eof_ = true;
    State state_ = State::Inactive;
};

} // namespace data
