/*
 * Converts values to the type of a field, and links a field to its dataset. A Field stores no
 * value: it knows its owner and its index, reads through currentValue() and writes through
 * setCurrentValue(), so it follows the cursor by itself.
 */
#include "data/field.h"

#include "data/dataset.h"

namespace vortil {

bool isText(FieldType type) {
    return type == FieldType::Text || type == FieldType::FixedText;
}

bool isDate(FieldType type) {
    return type == FieldType::Date || type == FieldType::DateTime;
}

Value convertTo(FieldType type, Value value) {
    if (value.isNull() || type == FieldType::Unknown)
        return value;
    // A blank entry has no number or date to convert, so "  " becomes null for an Integer field,
    // while a Text field keeps it.
    if (!isText(type) && value.kind() == Value::Kind::Text && value.toText().trimmed().isEmpty())
        return {};
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer: return value.toInt();
    case FieldType::Float: return value.toDouble();
    // Drops the time of day.
    case FieldType::Date: return DateTime(value.toDateTime().date());
    case FieldType::DateTime: return value.toDateTime();
    case FieldType::Blob: return value.toBlob();
    default: return value.toText();
    }
}

Field::Field(DataSet& owner, int index, const QString& name, FieldType type)
    : owner_(&owner), index_(index), name_(name), key_(name), type_(type) {}

Field::Field(DataSet& owner, int index, const FieldDef& definition)
    : owner_(&owner), index_(index), name_(definition.name), key_(definition.name), type_(definition.type),
      kind_(definition.kind), size_(definition.size), required_(definition.required), label_(definition.label) {}

const Value& Field::value() const {
    return owner_->currentValue(index_);
}

void Field::setValue(const Value& value) {
    Value converted = convertTo(type_, value);
    // A size of 0 means no limit; with size 3, "abcde" is stored as "abc". Null is left out
    // because toText() would turn it into an empty text, which a required field would accept.
    if (isText(type_) && size_ > 0 && !converted.isNull())
        converted = converted.toText().left(size_);
    owner_->setCurrentValue(index_, std::move(converted));
}

} // namespace vortil
