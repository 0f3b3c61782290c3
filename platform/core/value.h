#pragma once

#include "core/date_time.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace vortil {

class Value;
using ValueList = std::vector<Value>;

/// What a field, a parameter or an argument of the application server holds.
class Value {
public:
    enum class Kind { Null, Boolean, Integer, Real, Text, Date, Blob, List };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(qint64{value}) {}
    Value(qint64 value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(QString::fromUtf8(value)) {}
    Value(QString value) : data_(std::move(value)) {}
    Value(DateTime value) : data_(value) {}
    Value(QByteArray value) : data_(std::move(value)) {}
    explicit Value(ValueList value) : data_(std::move(value)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each of these raises ConvertError for a value that is null, of no such type, or out of range.
    bool toBool() const;
    qint16 toSmallInt() const;
    int toInt() const;
    qint64 toInt64() const;
    double toDouble() const;
    DateTime toDateTime() const;
    const ValueList& toList() const;
    /// The element of a list.
    const Value& at(size_t index) const;

    /// The plain text, in the process's format settings; empty for null.
    QString toText() const;
    /// Empty for null.
    QByteArray toBlob() const;

    /// Equal by meaning, whatever the kinds: 7, 7.0 and "7" are one value. Null equals only null.
    bool operator==(const Value& other) const;
    /// Orders values of one field; null comes first.
    bool operator<(const Value& other) const;

private:
    [[noreturn]] void refuse(const char* wanted) const;

    std::variant<std::monostate, bool, qint64, double, QString, DateTime, QByteArray, ValueList> data_;
};

} // namespace vortil
