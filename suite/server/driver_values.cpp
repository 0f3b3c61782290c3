/*
 * Converts values between the program's Value and Qt's QVariant, and rewrites named parameters as
 * positional ones. A query's text becomes a PositionalText once; valuesFrom() then lines up the
 * parameters of each run with its question marks, toDriver() prepares them for binding, and
 * fromDriver() turns the fetched fields back into values.
 */
#include "server/driver_values.h"

#include "core/errors.h"
#include "data/sql_text.h"

#include <QDateTime>

#include <algorithm>

namespace vortil::suite {

QVariant toDriver(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Boolean:
    case Value::Kind::Integer: return value.toInt64();
    case Value::Kind::Real: return value.toDouble();
    case Value::Kind::Date: return value.toDateTime().toIso();
    case Value::Kind::Blob: return value.toBlob();
    default: break;
    }
    // The drivers would bind a null QString as NULL.
    const QString text = value.toText();
    return text.isNull() ? QString("") : text;
}

// Serves both the description of columns and fromDriver(), so the two agree on a type. Types not
// listed are Unknown, and fromDriver() reads them as text.
FieldType fieldTypeOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return FieldType::Integer;
    case QMetaType::Double: return FieldType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QString: return FieldType::Text;
    default: return FieldType::Unknown;
    }
}

Value fromDriver(const QVariant& value) {
    // Tested before the type, because converting a null number would give 0.
    if (value.isNull())
        return {};
    switch (fieldTypeOf(value.metaType())) {
    case FieldType::Integer: return value.toLongLong();
    case FieldType::Float: return value.toDouble();
    case FieldType::Blob: return value.toByteArray();
    case FieldType::DateTime: {
        // Takes the date and time as they read, without converting between time zones.
        const QDateTime moment = value.toDateTime();
        return DateTime(moment.date(), moment.time());
    }
    default: break;
    }
    QString text = value.toString();
    qsizetype length = text.size();
    // Only spaces at the end go: "AB  " becomes "AB", and a text of nothing but spaces becomes
    // empty.
    while (length > 0 && text.at(length - 1) == ' ')
        --length;
    text.truncate(length);
    return text;
}

PositionalText::PositionalText(const QString& named) {
    const QChar* copied = named.constData();
    // The markers are views into `named`, so the stretches between them can be copied by pointer.
    // A repeated name gets an entry for each occurrence: "a = :x or b = :x" becomes "a = ? or b =
    // ?" with the names x and x.
    for (const QStringView marker : sql::parameterMarkers(named)) {
        text.append(QStringView(copied, marker.begin())).append('?');
        names.emplace_back(marker.mid(1).toString());
        copied = marker.end();
    }
    text.append(QStringView(copied, named.constData() + named.size()));
}

ValueList PositionalText::valuesFrom(std::span<const Param> params) const {
    ValueList values;
    values.reserve(names.size());
    for (const Name& name : names) {
        // Parameters that the text does not mention are ignored.
        const auto param = std::ranges::find(params, name, &Param::name);
        if (param == params.end())
            throw DatabaseError(QString("Falta el parámetro %1 de la consulta.").arg(quoted(name.text())));
        values.push_back(param->value);
    }
    return values;
}

} // namespace vortil::suite
