#include "core/date_time.h"

#include "core/errors.h"

#include <QDateTime>

#include <cmath>

namespace vortil {

DateTime::DateTime(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid())
        throw ConvertError("La fecha no es válida.");
    micros_ = date.toJulianDay() * kMicrosPerDay + time.msecsSinceStartOfDay() * qint64{1000};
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
    result.micros_ += std::llround(days * kMicrosPerDay / 1000) * 1000; // a real holds no finer time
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
    return QDate::fromJulianDay(micros_ / kMicrosPerDay);
}

QTime DateTime::time() const {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(micros_ % kMicrosPerDay / 1000));
}

bool DateTime::hasTime() const {
    return micros_ % kMicrosPerDay != 0;
}

double DateTime::serial() const {
    return static_cast<double>(micros_ - DateTime().micros_) / kMicrosPerDay;
}

DateTime DateTime::addDays(qint64 days) const {
    DateTime result = *this;
    result.micros_ += days * kMicrosPerDay;
    return result;
}

DateTime DateTime::endOfDay() const {
    DateTime result(date());
    result.micros_ += kMicrosPerDay - 1;
    return result;
}

/// Bound several times a payslip; Qt's and the C library's formatting are many times slower.
QString DateTime::toIso() const {
    QString text;
    text.reserve(26);
    const auto append = [&text](const char* separator, qint64 number, qint64 firstDigit) {
        text += QLatin1String(separator);
        for (qint64 digit = firstDigit; digit > 0; digit /= 10)
            text += QLatin1Char(static_cast<char>('0' + number / digit % 10));
    };
    int year = 0;
    int month = 0;
    int day = 0;
    date().getDate(&year, &month, &day);
    append("", year, 1000);
    append("-", month, 10);
    append("-", day, 10);
    if (const QTime clock = time(); hasTime()) {
        append(" ", clock.hour(), 10);
        append(":", clock.minute(), 10);
        append(":", clock.second(), 10);
    }
    if (const qint64 fraction = micros_ % 1'000'000)
        append(".", fraction, 100'000);
    return text;
}

} // namespace vortil
