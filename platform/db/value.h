#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <variant>

namespace db {

// One value of a parameter or of a result column. A NULL reads as 0 for numbers, as the empty
// text and as an invalid date, as the ERP's gadgets expect of their data components.
class Value {
public:
    Value() = default;

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    QDate asDate() const;
    QDateTime asDateTime() const;

    void clear() { v_ = std::monostate{}; }
    void setAsString(const QString& s) { v_ = s; }
    void setAsInteger(qint64 i) { v_ = i; }
    void setAsFloat(double d) { v_ = d; }
    // The day alone: a date parameter carries no time of day.
    void setAsDate(const QDate& d) { v_ = d.isValid() ? Var(QDateTime(d, QTime(0, 0))) : Var(std::monostate{}); }
    void setAsDateTime(const QDateTime& dt) { v_ = dt.isValid() ? Var(dt) : Var(std::monostate{}); }

    enum class Kind { Null, Text, Integer, Float, DateTime };
    Kind kind() const { return Kind(v_.index()); }

private:
    using Var = std::variant<std::monostate, QString, qint64, double, QDateTime>;
    Var v_;
};

// A named value: a statement's parameter or a result column.
class Param : public Value {
public:
    explicit Param(const QString& name = {}) : name_(name) {}
    QString name() const { return name_; }
    Param& operator=(const Value& v)
    {
        Value::operator=(v);
        return *this;
    }

private:
    QString name_;
};

using Field = Param;

} // namespace db
