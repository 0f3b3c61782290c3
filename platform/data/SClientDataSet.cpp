/*
 * Runs a query through the application server and loads its rows into the data set. setSql()
 * derives the parameters from the text, so it comes before the calls that fill them in. open()
 * then needs a connection, sends provider, text and parameters, and either fits the rows to fields
 * defined beforehand or creates fields from the result's columns.
 */
#include "data/SClientDataSet.h"

#include "core/errors.h"
#include "data/sql_text.h"

#include <algorithm>

namespace vortil {

SClientDataSet::SClientDataSet(const QString& name, QString provider, QObject* parent)
    : DataSet(name, parent), provider_(std::move(provider)) {}

void SClientDataSet::setSql(const QStringList& lines) {
    constexpr QStringView kLineEnd = u"\r\n";
    text_ = lines.isEmpty() ? QString() : lines.join(kLineEnd).append(kLineEnd);

    // The list is rebuilt from the markers in the new text. A parameter whose name is still there
    // keeps its type and value; one that is gone is dropped, even if declareParam() added it.
    const std::vector<Param> previous = std::exchange(params_, {});
    for (const QStringView marker : sql::parameterMarkers(text_)) {
        const Name name = marker.mid(1).toString();
        // A marker used several times in the text makes one parameter.
        if (findParam(name))
            continue;
        const auto kept = std::ranges::find(previous, name, &Param::name);
        params_.push_back(kept == previous.end() ? Param{name} : *kept);
    }
}

Param* SClientDataSet::findParam(const Name& name) {
    const auto found = std::ranges::find(params_, name, &Param::name);
    return found == params_.end() ? nullptr : &*found;
}

void SClientDataSet::declareParam(const Name& name, FieldType type) {
    if (!findParam(name))
        params_.push_back({name});
    // Also applies to a parameter that was there already, which keeps the rest of its contents.
    param(name).type = type;
}

Param& SClientDataSet::param(const Name& name) {
    if (Param* found = findParam(name))
        return *found;
    throw DatabaseError(QString("%1: no existe el parámetro %2.").arg(objectName(), quoted(name.text())));
}

void SClientDataSet::open() {
    if (isOpen())
        return;
    if (!connection_)
        throw DatabaseError(objectName() + ": la consulta no tiene servidor.");

    ResultSet result = connection_->appServer().fetch(provider_, text_, params_);
    if (hasDefinedFields()) {
        fitToFields(result);
    } else {
        for (const Column& column : std::as_const(result.columns))
            addResultField(column.name, column.type);
    }
    openWith(std::move(result.rows));
}

// Rearranges each row into the order of the defined fields and converts its values to their types.
// Columns without a field are dropped, and a missing column is an error only for a Data field.
void SClientDataSet::fitToFields(ResultSet& result) {
    std::vector<qsizetype> columnOf;
    columnOf.reserve(fields().size());
    for (const Field& each : fields()) {
        const auto column = std::ranges::find_if(std::as_const(result.columns), [&](const Column& candidate) {
            return candidate.name.compare(each.name(), Qt::CaseInsensitive) == 0;
        });
        if (column == result.columns.cend() && each.kind() == FieldKind::Data)
            throw DatabaseError(QString("%1: el resultado no trae el campo %2.").arg(objectName(), each.name()));
        // For a field of another kind without a column this is one past the last column; it is
        // never used, because such a field gets a null value below.
        columnOf.push_back(column - result.columns.cbegin());
    }

    ValueList record;
    for (ValueList& row : result.rows) {
        record.clear();
        record.reserve(columnOf.size());
        for (const Field& each : fields()) {
            try {
                const bool fetched = each.kind() == FieldKind::Data;
                record.push_back(fetched ? convertTo(each.type(), std::move(row[columnOf[each.index()]])) : Value());
            } catch (const ConvertError& error) {
                throw DatabaseError(QString("%1, campo %2: %3").arg(objectName(), each.name(), messageOf(error)));
            }
        }
        // The old row's storage passes to `record`, which the next round clears and fills again.
        row.swap(record);
    }
}

} // namespace vortil
