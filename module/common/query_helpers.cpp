/*
 * Opens parameterised queries and avoids a round trip when the answer is already there.
 * AbrirConsulta compares the given values with the dataset's current parameters; if they differ,
 * it closes the dataset, assigns the converted values and opens it again.
 */
#include "common/UGnLibre.h"

#include "core/errors.h"

namespace vortil::velto {
namespace {

bool ParametrosIguales(std::span<const Param> params, const ValueList& values) {
    // Without values there is nothing to compare, so such a query is reopened on each call. With
    // two values and three parameters, only the first two are compared.
    if (values.empty() || values.size() > params.size())
        return false;
    return std::equal(values.begin(), values.end(), params.begin(),
                      [](const Value& value, const Param& param) { return !value.isNull() && value == param.value; });
}

Value asTypeOf(const Param& param, const Value& value) {
    switch (param.type) {
    case FieldType::Text: return value.toText();
    case FieldType::SmallInt: return static_cast<qint16>(value.toInt64());
    case FieldType::Integer: return value.toInt();
    case FieldType::Float: return value.toDouble();
    case FieldType::Date: return DateTime(value.toDateTime().date());
    case FieldType::DateTime: return value.toDateTime();
    default: return value;
    }
}

void assignParams(SClientDataSet& dataSet, const ValueList& values) {
    const std::span<Param> params = dataSet.params();
    for (size_t at = 0; at < values.size(); ++at) {
        // A null leaves the parameter's present value in place, and the loop below raises an error
        // if an input parameter has none.
        if (values[at].isNull())
            continue;
        if (at >= params.size())
            throw DatabaseError(
                QString("La consulta %1 no tiene el parámetro %2").arg(dataSet.objectName()).arg(at + 1));
        params[at].value = asTypeOf(params[at], values[at]);
    }
    for (size_t at = 0; at < params.size(); ++at) {
        if (params[at].direction == Param::Direction::Input && params[at].value.isNull())
            throw Error(
                QString("No se ha asignado el parámetro %1 de la consulta %2").arg(at + 1).arg(dataSet.objectName()));
    }
}

} // namespace

void AbrirConsulta(SClientDataSet& dataSet, const ValueList& values) {
    if (!dataSet.isOpen() || !ParametrosIguales(dataSet.params(), values)) {
        // Closed before the assignment, so that if assignParams throws, no old rows stay open
        // beside partly changed parameters.
        dataSet.close();
        assignParams(dataSet, values);
        dataSet.open();
    }
    // A reused dataset may still stand on the row where its last user left it.
    dataSet.first();
}

bool EsNumerico(const Value& value) {
    try {
        value.toDouble();
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

} // namespace vortil::velto
