#pragma once

#include "core/value.h"

/// The payroll rules that need no dataset.
namespace vortil::velto {

/// Any other concept type is a deduction.
bool isAccrual(const QString& conceptType);

/// `amount - less`, without the binary noise that two large, close amounts would leave in their difference.
long double difference(long double amount, long double less);

/// The amount as a sheet prints it.
double inCents(long double amount);

/// A quantity shows when it rounds, halves to even, to more than 0.
bool showsQuantity(double quantity);

/// The entity that covered the period: the previous one, when the affiliation starts only after the period and that
/// one's code is a whole number of 16 bits.
qint16 entityOfPeriod(qint16 entity, const Value& start, const Value& previousEntity, DateTime periodEnd);

} // namespace vortil::velto
