/*
 * Turns reals into text and text into numbers by way of decimal digits. The formatting functions
 * build a Decimal, which holds 15 significant digits, round it or drop its zeros, and let text()
 * add sign, prefix and separators. Parsing goes through parseAll(), which refuses text it cannot
 * consume whole. Both directions read the decimal separator from formatSettings() on each call, so
 * a change there takes effect at once.
 */
#include "core/number_text.h"

#include "core/errors.h"
#include "core/format_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace vortil {
namespace {

constexpr int kSignificantDigits = 15;

/// A number in plain decimal notation: `digits`, of which the first `whole` (at least one) stand before the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int whole = 0;

    explicit Decimal(long double number);
    void roundTo(int decimals);
    void dropTrailingZeros();
    QString text(const QString& prefix, const QString& thousandSeparator) const;
};

Decimal::Decimal(long double number) : negative(number < 0) {
    const auto value = static_cast<double>(std::abs(number));
    if (!std::isfinite(value))
        throw ConvertError("El valor no es un número finito.");

    // A whole number of 16 digits is still exact, and may be an id.
    const bool longId = value >= 1e15 && value <= 0x1p53 && value == std::trunc(value);
    // Scientific form has one digit before the point, so the precision is one less than the digits
    // wanted: 14 gives 15 digits, and 15 gives the 16 of a long id.
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific,
                              longId ? kSignificantDigits : kSignificantDigits - 1)
                    .ptr;
    char* mark = std::find(buffer.begin(), end, 'e');
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);

    // Zeros in front take the place of a negative exponent: 1.23e-3 gives "000123..." with `whole`
    // 1, which reads 0.00123. The point at buffer[1] is left out.
    digits.assign(static_cast<size_t>(std::max(-exponent, 0)), '0');
    digits.append(1, buffer[0]).append(buffer.begin() + 2, mark);
    whole = std::max(exponent + 1, 1);
    // A large exponent needs more digits than were printed; zeros fill the places up to the point.
    if (std::ssize(digits) < whole)
        digits.resize(whole, '0');
}

// Rounds on the decimal digits, not on the binary value, so 1.005 at two decimals gives 1.01,
// although the nearest double lies slightly below 1.005.
void Decimal::roundTo(int decimals) {
    const int kept = whole + decimals;
    bool carry = std::ssize(digits) > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (int at = kept - 1; carry && at >= 0; --at) {
        carry = digits[at] == '9';
        digits[at] = carry ? '0' : static_cast<char>(digits[at] + 1);
    }
    // The carry ran through all the digits: 9.95 at one decimal goes from "99" to "00" and then to
    // "100", with `whole` raised to 2, which reads 10.0.
    if (carry) {
        digits.insert(digits.begin(), '1');
        ++whole;
    }
    // A number such as -0.004 at two decimals has become zero, and must lose its sign.
    negative = negative && digits.find_first_not_of('0') != std::string::npos;
}

void Decimal::dropTrailingZeros() {
    while (std::ssize(digits) > whole && digits.back() == '0')
        digits.pop_back();
}

QString Decimal::text(const QString& prefix, const QString& thousandSeparator) const {
    QString result;
    result.reserve(std::ssize(digits) * 2 + prefix.size());
    if (negative)
        result += '-';
    result += prefix;
    for (int at = 0; at < std::ssize(digits); ++at) {
        // Separators are counted back from the point: with seven whole digits they go before the
        // digits at 1 and 4, as in 1.234.567.
        if (at == whole)
            result += formatSettings().decimalSeparator;
        else if (at > 0 && at < whole && (whole - at) % 3 == 0)
            result += thousandSeparator;
        result += QLatin1Char(digits[at]);
    }
    return result;
}

Decimal rounded(long double value, int decimals) {
    Decimal decimal(value);
    decimal.roundTo(decimals);
    return decimal;
}

/// All of `text` as a number of that type, with an optional sign.
template <class Number>
std::optional<Number> parseAll(const QString& text) {
    const std::string bytes = text.toStdString();
    // from_chars() takes no plus sign, so one is skipped, but not in "+-5", which would otherwise
    // pass as -5.
    const char* begin = bytes.data() + (bytes.starts_with('+') && !bytes.starts_with("+-") ? 1 : 0);
    const char* end = bytes.data() + bytes.size();
    Number number{};
    const auto result = std::from_chars(begin, end, number);
    // Text left over, an empty text and a number too large for the type all fail here.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace

QString formatAmount(long double value) {
    return rounded(value, 2).text({}, formatSettings().thousandSeparator);
}

QString formatCurrency(long double value) {
    return rounded(value, 2).text(formatSettings().currencySymbol, formatSettings().thousandSeparator);
}

QString formatFixed(long double value, int decimals) {
    return rounded(value, decimals).text({}, {});
}

QString formatNumber(long double value) {
    Decimal decimal(value);
    decimal.dropTrailingZeros();
    return decimal.text({}, {});
}

double roundDecimal(long double value, int decimals) {
    Decimal decimal = rounded(value, decimals);
    // The point is put in by hand because from_chars() expects '.', whatever the process's decimal
    // separator is.
    const std::string& text = decimal.digits.insert(decimal.whole, 1, '.');
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return decimal.negative ? -result : result;
}

std::optional<double> parseNumber(QStringView text) {
    const QString& point = formatSettings().decimalSeparator;
    // Must come before the replacement below, which would make the typed point and the real
    // separator look the same.
    if (point != "." && text.contains('.'))
        return std::nullopt;
    const std::optional<double> number = parseAll<double>(text.trimmed().toString().replace(point, "."));
    // from_chars() also reads "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parseInteger(QStringView text) {
    return parseAll<int>(text.trimmed().toString());
}

std::optional<qint16> parseSmallInt(QStringView text) {
    return parseAll<qint16>(text.trimmed().toString());
}

int toInteger(QStringView text) {
    if (const std::optional<int> number = parseInteger(text))
        return *number;
    throw ConvertError(quoted(text) + " no es un número entero válido.");
}

} // namespace vortil
