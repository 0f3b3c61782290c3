#pragma once

#include <QDate>

/// The period for which the sample has entries, both in the pre-payroll and posted.
namespace vortil::suite {

inline constexpr QDate kSampleStart = QDate::fromJulianDay(2'460'920); // 1 September 2025
inline constexpr QDate kSampleEnd = QDate::fromJulianDay(2'460'949);   // 30 September 2025

} // namespace vortil::suite
