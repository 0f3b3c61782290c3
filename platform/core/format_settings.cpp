/*
 * Builds number and date settings from a locale and keeps the one set that the process shares. The
 * first call of formatSettings() fills it from the system locale, with Colombian values for the C
 * locale. Later calls return the same object, so a change made through the reference reaches the
 * other callers.
 */
#include "core/format_settings.h"

#include <QRegularExpression>

namespace vortil {
namespace {

FormatSettings colombianSettings() {
    return {.decimalSeparator = ",",
            .thousandSeparator = ".",
            .dateSeparator = "/",
            .currencySymbol = "$",
            .shortDateFormat = "dd/MM/yyyy",
            .shortMonthNames = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
            .longMonthNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
                               "octubre", "noviembre", "diciembre"}};
}

// Takes only the order of the parts from the locale: "M/d/yy" gives "MM/dd/yyyy". The result has
// slashes even for "dd.MM.yy", whose dot goes into dateSeparator instead.
QString patternInOrderOf(const QString& localePattern) {
    if (localePattern.indexOf('y') < localePattern.indexOf('d'))
        return "yyyy/MM/dd";
    return localePattern.indexOf('M') < localePattern.indexOf('d') ? "MM/dd/yyyy" : "dd/MM/yyyy";
}

} // namespace

FormatSettings FormatSettings::of(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return colombianSettings();

    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // The first of these signs counts. Without a match captured() is empty, and a slash is used
    // below.
    const QString separator = QRegularExpression("[-./]").match(pattern).captured();
    FormatSettings settings{.decimalSeparator = locale.decimalPoint(),
                            .thousandSeparator = locale.groupSeparator(),
                            .dateSeparator = separator.isEmpty() ? "/" : separator,
                            .currencySymbol = locale.currencySymbol(),
                            .shortDateFormat = patternInOrderOf(pattern)};
    for (int month = 1; month <= 12; ++month) {
        settings.shortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        settings.longMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    return settings;
}

FormatSettings& formatSettings() {
    static FormatSettings settings = FormatSettings::of(QLocale::system());
    return settings;
}

} // namespace vortil
