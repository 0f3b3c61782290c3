#pragma once

#include <QDate>
#include <QTime>

#include <compare>
#include <optional>

namespace vortil {

/// A calendar day with a time of day. It has no time zone, so a payroll date is the same day everywhere.
class DateTime {
public:
    /// Day zero, 30 December 1899.
    DateTime() = default;
    explicit DateTime(QDate date, QTime time = QTime(0, 0));

    static DateTime now();
    /// Midnight of that day. Raises ConvertError unless it is a day of the years 1 to 9999.
    static DateTime encode(int year, int month, int day);
    /// From a count of days since day zero, whose fraction is the time of day.
    static DateTime fromSerial(double days);
    /// Reads `YYYY-MM-DD`, with or without a time.
    static std::optional<DateTime> fromIso(QStringView text);

    QDate date() const;
    QTime time() const;
    bool hasTime() const;
    double serial() const;
    DateTime addDays(qint64 days) const;
    /// The last microsecond of the same day; no database holds a later moment of it.
    DateTime endOfDay() const;
    /// `YYYY-MM-DD`, with ` HH:MM:SS` only where there is a time, and `.ffffff` only where that has a fraction.
    QString toIso() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr qint64 kMicrosPerDay = 86'400'000'000;
    static constexpr qint64 kJulianDayZero = 2'415'019;

    qint64 micros_ = kJulianDayZero * kMicrosPerDay;
};

} // namespace vortil
