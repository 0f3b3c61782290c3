#include "core/value.h"

#include "core/date_text.h"
#include "core/errors.h"
#include "core/number_text.h"

#include <cmath>
#include <utility>

namespace vortil {

// Only text and integers are quoted in the message. A list must not get that far, since toText()
// raises an error of its own for it.
void Value::refuse(const char* wanted) const {
    QString subject = "El valor";
    if (isNull())
        subject = "Un valor nulo";
    else if (kind() == Kind::Text || kind() == Kind::Integer)
        subject = quoted(toText());
    throw ConvertError(subject + " no es " + wanted + ".");
}

bool Value::toBool() const {
    if (const auto* text = std::get_if<QString>(&data_)) {
        if (text->compare("true", Qt::CaseInsensitive) == 0)
            return true;
        if (text->compare("false", Qt::CaseInsensitive) == 0)
            return false;
    }
    // Text other than the two words must be a number: "0" is false, "2" is true, and "abc" raises
    // ConvertError.
    return toDouble() != 0;
}

qint16 Value::toSmallInt() const {
    const qint64 number = toInt64();
    if (!std::in_range<qint16>(number))
        refuse("un número entero entre -32768 y 32767");
    return static_cast<qint16>(number);
}

int Value::toInt() const {
    const qint64 number = toInt64();
    if (!std::in_range<int>(number))
        refuse("un número entero válido");
    return static_cast<int>(number);
}

qint64 Value::toInt64() const {
    if (const auto* number = std::get_if<qint64>(&data_))
        return *number;
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double number = std::nearbyint(toDouble());
    // Written as a negation so that NaN, for which each comparison is false, is refused too. The
    // cast below is undefined for a double outside the range of qint64.
    if (!(std::abs(number) < 0x1p63))
        refuse("un número entero válido");
    return static_cast<qint64>(number);
}

double Value::toDouble() const {
    switch (kind()) {
    case Kind::Boolean: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Integer: return static_cast<double>(std::get<qint64>(data_));
    case Kind::Real: return std::get<double>(data_);
    case Kind::Date: return std::get<DateTime>(data_).serial();
    case Kind::Text:
        if (const std::optional<double> number = parseNumber(std::get<QString>(data_)))
            return *number;
        break;
    default: break;
    }
    refuse("un número válido");
}

DateTime Value::toDateTime() const {
    switch (kind()) {
    case Kind::Date: return std::get<DateTime>(data_);
    case Kind::Integer:
    case Kind::Real: return DateTime::fromSerial(toDouble());
    case Kind::Text:
        // The ISO form is tried first; only text that is not in it is read as a user's typing.
        if (const std::optional<DateTime> stored = DateTime::fromIso(std::get<QString>(data_)))
            return *stored;
        if (const std::optional<DateTime> typed = parseDateTime(std::get<QString>(data_)))
            return *typed;
        break;
    default: break;
    }
    refuse("una fecha válida");
}

const ValueList& Value::toList() const {
    if (kind() != Kind::List)
        refuse("una lista");
    return std::get<ValueList>(data_);
}

const Value& Value::at(size_t index) const {
    // toList() raises for a value that is no list, so the index is checked only against a real
    // one.
    if (index >= toList().size())
        throw ConvertError(QString("La lista de valores no tiene el elemento %1.").arg(index));
    return toList()[index];
}

QString Value::toText() const {
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Boolean: return std::get<bool>(data_) ? "True" : "False";
    case Kind::Integer: return QString::number(std::get<qint64>(data_));
    case Kind::Real: return formatNumber(std::get<double>(data_));
    case Kind::Text: return std::get<QString>(data_);
    case Kind::Date: return formatDateTime(std::get<DateTime>(data_));
    case Kind::Blob: return QString::fromUtf8(std::get<QByteArray>(data_));
    case Kind::List: break;
    }
    throw ConvertError("Una lista no es un texto.");
}

QByteArray Value::toBlob() const {
    return kind() == Kind::Blob ? std::get<QByteArray>(data_) : toText().toUtf8();
}

bool Value::operator==(const Value& other) const {
    // Two values of one kind compare directly, so the texts "7" and "7.0" differ, although each
    // equals the number 7. Two nulls are equal here as well.
    if (kind() == other.kind())
        return data_ == other.data_;
    if (isNull() || other.isNull())
        return false;
    // A failed conversion means that the values differ: "abc" against 7 is false, not an error.
    try {
        if (kind() == Kind::Date || other.kind() == Kind::Date)
            return toDateTime() == other.toDateTime();
        return toDouble() == other.toDouble();
    } catch (const ConvertError&) {
        return false;
    }
}

bool Value::operator<(const Value& other) const {
    // Null sorts before any other value but not before another null, as a strict order requires.
    if (isNull() || other.isNull())
        return !other.isNull();
    const auto isText = [](Kind each) { return each == Kind::Text || each == Kind::Blob; };
    // One text or blob is enough to compare both sides as text, where "10" comes before "9". Other
    // kinds compare as numbers, dates by their serial, and a list raises ConvertError.
    if (isText(kind()) || isText(other.kind()))
        return toText() < other.toText();
    return toDouble() < other.toDouble();
}

} // namespace vortil
