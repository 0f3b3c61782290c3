#include "core/date_time.h"

#include "core/errors.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <cstdio>

namespace vortil {

DateTime::DateTime(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid())
        throw ConvertError("La fecha no es válida.");
    msecs_ = date.toJulianDay() * kMsecsPerDay + time.msecsSinceStartOfDay();
}

DateTime DateTime::now() {
    const QDateTime current = QDateTime::currentDateTime();
    return DateTime(current.date(), current.time());
}

DateTime DateTime::encode(int year, int month, int day) {
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        throw ConvertError(QString("No existe el día %1 del mes %2 del año %3.").arg(day).arg(month).arg(year));
    return DateTime(QDate(year, month, day));
}

DateTime DateTime::fromSerial(double days) {
    if (!(days >= encode(1, 1, 1).serial() && days < encode(9999, 12, 31).serial() + 1))
        throw ConvertError("El número no corresponde a una fecha.");
    DateTime result;
    result.msecs_ += std::llround(days * kMsecsPerDay);
    return result;
}

std::optional<DateTime> DateTime::fromIso(QStringView text) {
    constexpr qsizetype kDateLength = 10;
    const QDate day = QDate::fromString(text.left(kDateLength), Qt::ISODate);
    if (!day.isValid() || text[4] != '-')
        return std::nullopt;
    if (text.size() == kDateLength)
        return DateTime(day);
    const QTime clock = QTime::fromString(text.mid(kDateLength + 1), Qt::ISODateWithMs);
    if (!clock.isValid() || (text[kDateLength] != ' ' && text[kDateLength] != 'T'))
        return std::nullopt;
    return DateTime(day, clock);
}

QDate DateTime::date() const {
    return QDate::fromJulianDay(msecs_ / kMsecsPerDay);
}

QTime DateTime::time() const {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs_ % kMsecsPerDay));
}

bool DateTime::hasTime() const {
    return msecs_ % kMsecsPerDay != 0;
}

double DateTime::serial() const {
    return static_cast<double>(msecs_ - DateTime().msecs_) / kMsecsPerDay;
}

DateTime DateTime::addDays(qint64 days) const {
    DateTime result = *this;
    result.msecs_ += days * kMsecsPerDay;
    return result;
}

QString DateTime::toIso() const {
    int year = 0;
    int month = 0;
    int day = 0;
    date().getDate(&year, &month, &day);
    // Bound several times a payslip; QDate's own formatting is many times slower.
    std::array<char, 40> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "%04d-%02d-%02d", year, month, day);
    const QString text = QString::fromLatin1(digits.data(), length);
    return hasTime() ? text + ' ' + time().toString(Qt::ISODate) : text;
}

} // namespace vortil
