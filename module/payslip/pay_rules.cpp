/*
 * Small payroll calculations that depend on their arguments alone, used while a payslip is
 * composed.
 */
#include "payslip/pay_rules.h"

#include "common/UGnLibre.h"
#include "core/number_text.h"

#include <cmath>

namespace vortil::velto {

bool isAccrual(const QString& conceptType) {
    return conceptType == u'I';
}

long double difference(long double amount, long double less) {
    return roundDecimal(amount - less, 6);
}

double inCents(long double amount) {
    return roundDecimal(amount, 2);
}

bool showsQuantity(double quantity) {
    // 0.5 rounds to 0 and stays hidden; 0.6 rounds to 1 and shows.
    return std::nearbyint(quantity) > 0;
}

qint16 entityOfPeriod(qint16 entity, const Value& start, const Value& previousEntity, DateTime periodEnd) {
    // Compared with the end of the day, so a start at any hour of the last day still belongs to
    // the period.
    if (start.isNull() || start.toDateTime() <= periodEnd.endOfDay() || !EsNumerico(previousEntity))
        return entity;
    return parseSmallInt(formatNumber(previousEntity.toDouble())).value_or(entity);
}

} // namespace vortil::velto
