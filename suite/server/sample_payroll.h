#pragma once

#include "server/database.h"

namespace vortil::suite {

/// The period for which the sample has entries, both in the pre-payroll and posted.
inline constexpr QDate kSampleStart = QDate::fromJulianDay(2'460'920); // 1 September 2025
inline constexpr QDate kSampleEnd = QDate::fromJulianDay(2'460'949);   // 30 September 2025

/// Fills a new payroll with invented data: that many contracts in company 1, a few in company 2, and the sample's
/// users. The same number always gives the same payroll.
void fillWithSample(Database& database, int contracts);

} // namespace vortil::suite
