#pragma once

#include "core/date_time.h"

#include <QString>

/// Dates as text, in the process's format settings.
namespace vortil {

/// Writes by one of the suite's patterns, whose letter case does not count: `d`, `dd` day; `m`, `mm` month; `mmm`,
/// `mmmm` its short and long name; `yy`, `yyyy` year; `/` the date separator. Anything else stands for itself.
QString formatDate(DateTime value, QStringView pattern);
/// The day in the short date format.
QString formatDate(DateTime value);
QString formatTime(DateTime value);
/// The day in the short date format, and the time where there is one.
QString formatDateTime(DateTime value);

/// Reads a day that exists, written by `pattern`. A two-digit year is the one within fifty years of today.
std::optional<DateTime> parseDate(QStringView text, QStringView pattern);
std::optional<DateTime> parseDate(QStringView text);
/// Reads a day, which `H:MM` or `H:MM:SS` may follow.
std::optional<DateTime> parseDateTime(QStringView text, QStringView pattern);
std::optional<DateTime> parseDateTime(QStringView text);

} // namespace vortil
