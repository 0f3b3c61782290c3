#pragma once

#include <QLocale>
#include <QStringList>

namespace vortil {

/// How numbers and dates are written and read.
struct FormatSettings {
    QString decimalSeparator;
    QString thousandSeparator;
    QString dateSeparator;
    QString currencySymbol;
    /// A date pattern of the suite; see formatDate().
    QString shortDateFormat;
    QStringList shortMonthNames;
    QStringList longMonthNames;

    /// The settings of `locale`. The C locale, which has no currency, stands for Colombian Spanish.
    static FormatSettings of(const QLocale& locale);
};

/// The settings of the whole process. They are taken from the user's locale once, and never again.
FormatSettings& formatSettings();

} // namespace vortil
