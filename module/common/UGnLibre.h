#pragma once

#include "data/SClientDataSet.h"

/// General helpers of the report: opening a query, and date arithmetic.
namespace vortil::velto {

/// Opens the dataset with these values for its parameters, by position, and leaves it on its first record. A null
/// value leaves its parameter as it is. A dataset that is open with the same values is not fetched again.
void AbrirConsulta(SClientDataSet& dataSet, const ValueList& values);

bool EsNumerico(const Value& value);

/// A month outside 1 to 12 moves the year, and a day that the month lacks (up to 31) becomes its last.
DateTime ConstruirFecha(int year, int month, int day);
/// Adds years ("A" or "Y"), months ("M"), days ("D") or weeks ("S"); with `nextDay`, to the day after `date`.
/// Years and months drop the time of day.
DateTime SumaAFecha(qint16 amount, QChar unit, DateTime date, bool nextDay);
DateTime PrimerDiaMes(DateTime date);
DateTime UltimoDiaMes(DateTime date);
bool EsBisiesto(int year);

} // namespace vortil::velto
