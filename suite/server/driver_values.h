#pragma once

#include "data/app_server.h"

#include <QVariant>

/// Values and texts as Qt's database drivers take and give them.
namespace vortil::suite {

/// A date goes as the text that SQLite holds, which PostgreSQL reads too.
QVariant toDriver(const Value& value);
/// A text loses its trailing blanks.
Value fromDriver(const QVariant& value);
FieldType fieldTypeOf(QMetaType type);

/// A text with a `?` in place of each `:name`.
struct PositionalText {
    explicit PositionalText(const QString& named);

    /// The value of each `?`, in order. Raises when one has no parameter.
    ValueList valuesFrom(std::span<const Param> params) const;

    QString text;
    std::vector<Name> names;
};

} // namespace vortil::suite
