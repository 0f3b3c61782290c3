#pragma once

#include "core/name.h"
#include "core/value.h"

namespace vortil {

class DataSet;

enum class FieldType { Unknown, SmallInt, Integer, Float, Date, DateTime, Text, FixedText, Blob };

/// Only a data field has a column on the server; the program fills the others.
enum class FieldKind { Data, Calculated, Lookup };

/// One row of a dataset's table of fields.
struct FieldDef {
    const char* name;
    FieldType type;
    int size = 0; ///< of a text, in characters
    const char* label = nullptr;
    bool required = false;
    FieldKind kind = FieldKind::Data;
};

bool isText(FieldType type);
bool isDate(FieldType type);

/// `value` as a field of that type holds it. Null stays null, and so does a blank text that should be no text.
Value convertTo(FieldType type, Value value);

/// A column of a dataset, and its value in the current record.
class Field {
public:
    Field(DataSet& owner, int index, const FieldDef& definition);
    Field(DataSet& owner, int index, const QString& name, FieldType type);

    const QString& name() const { return name_; }
    const Name& key() const { return key_; }
    int index() const { return index_; }
    FieldType type() const { return type_; }
    FieldKind kind() const { return kind_; }
    int size() const { return size_; }
    bool isRequired() const { return required_; }

    /// The name, unless the field has a label.
    const QString& displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString& label) { label_ = label; }

    /// Null where the dataset has no record.
    const Value& value() const;
    bool isNull() const { return value().isNull(); }

    // Null reads as an empty text, as 0 or as day zero.
    QString asString() const { return value().toText(); }
    qint16 asSmallInt() const { return isNull() ? qint16{0} : value().toSmallInt(); }
    int asInteger() const { return isNull() ? 0 : value().toInt(); }
    double asFloat() const { return isNull() ? 0 : value().toDouble(); }
    DateTime asDateTime() const { return isNull() ? DateTime() : value().toDateTime(); }

    /// Converts the value and cuts a text to the field's size. The dataset must be in edit or insert state.
    void setValue(const Value& value);

    /// Free for the field's user.
    int Tag = 0;

private:
    DataSet* owner_;
    int index_;
    QString name_;
    Name key_;
    FieldType type_;
    FieldKind kind_ = FieldKind::Data;
    int size_ = 0;
    bool required_ = false;
    QString label_;
};

/// The three fields that record who changed a row, when and how.
inline constexpr const char* kAuditFields[] = {"act_usua", "act_hora", "act_esta"};

} // namespace vortil
