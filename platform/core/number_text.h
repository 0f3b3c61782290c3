#pragma once

#include <QString>

#include <optional>

/// Numbers as text, in the process's format settings. A real stands for its decimal value of 15 significant
/// digits, which rounds half away from zero. Zero never has a sign, and a real that is not finite raises ConvertError.
namespace vortil {

/// The pattern "#,##0.00".
QString formatAmount(long double value);
/// The currency symbol followed by "#,##0.00". A minus sign goes before the symbol.
QString formatCurrency(long double value);
/// That many decimals and no thousands separator.
QString formatFixed(long double value, int decimals);
/// The shortest form, with neither thousands separator nor exponent.
QString formatNumber(long double value);

/// The number that formatFixed() prints.
double roundDecimal(long double value, int decimals);

/// Reads a finite number. A thousands separator is refused, since "10.500" could mean two things.
std::optional<double> parseNumber(QStringView text);
std::optional<int> parseInteger(QStringView text);
std::optional<qint16> parseSmallInt(QStringView text);
/// Like parseInteger(), but raises ConvertError.
int toInteger(QStringView text);

} // namespace vortil
