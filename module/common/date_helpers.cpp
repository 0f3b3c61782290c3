/*
 * Computes dates by moving year, month or day and letting ConstruirFecha bring the parts back into
 * the calendar, which SumaAFecha and, through it, UltimoDiaMes rely on.
 */
#include "common/UGnLibre.h"

#include "core/errors.h"

namespace vortil::velto {

bool EsBisiesto(int year) {
    return QDate::isLeapYear(year);
}

DateTime ConstruirFecha(int year, int month, int day) {
    // Month 14 of 2023 becomes February 2024, and month 0 December of the year before.
    for (; month < 1; month += 12)
        --year;
    for (; month > 12; month -= 12)
        ++year;

    if (month == 2 && day >= 29 && day <= 31)
        day = EsBisiesto(year) ? 29 : 28;
    else if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11))
        day = 30;
    return DateTime::encode(year, month, day);
}

DateTime SumaAFecha(qint16 amount, QChar unit, DateTime date, bool nextDay) {
    if (nextDay)
        date = date.addDays(1);
    const QDate day = date.date();
    switch (unit.toUpper().unicode()) {
    case 'A':
    case 'Y': return ConstruirFecha(day.year() + amount, day.month(), day.day());
    case 'M': return ConstruirFecha(day.year(), day.month() + amount, day.day());
    case 'D': return date.addDays(amount);
    case 'S': return date.addDays(qint64{amount} * 7);
    default: throw Error("Unidad de Tiempo inválida para la función SumaAFecha");
    }
}

DateTime PrimerDiaMes(DateTime date) {
    return DateTime::encode(date.date().year(), date.date().month(), 1);
}

DateTime UltimoDiaMes(DateTime date) {
    // Goes through the next month's first day: 31 January gives 28 or 29 February, then 1
    // February, and one day less is 31 January.
    return PrimerDiaMes(SumaAFecha(1, 'm', date, false)).addDays(-1);
}

} // namespace vortil::velto
