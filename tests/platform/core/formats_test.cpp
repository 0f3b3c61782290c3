/*
 * Checks how numbers, dates and comma-separated lists are turned into text and read back. Expected
 * texts have a decimal comma and the day first, except where a test puts other settings in place.
 */
#include "core/comma_text.h"
#include "core/date_text.h"
#include "core/format_settings.h"
#include "core/number_text.h"
#include "support/checks.h"

#include <QScopedValueRollback>

namespace vortil::test {

TEST(Numbers, AmountsRoundHalfAwayFromZeroOnTheirDecimalValue) {
    // 2.675 is stored as slightly less than that, so rounding the binary value would give 2,67.
    // The shortest decimal text is what gets rounded, and a result of zero loses its minus sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0,00"},       {2.675, "2,68"},       {-2.675, "-2,68"},
        {1.005, "1,01"},   {2.67499, "2,67"},     {-0.001, "0,00"},
        {0.005, "0,01"},   {999.995, "1.000,00"}, {1234567.89, "1.234.567,89"},
        {-100, "-100,00"}, {1e-300, "0,00"},      {12345678901234.5, "12.345.678.901.234,50"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatAmount(value), text);
    EXPECT_EQ(formatCurrency(1234567.89), "$1.234.567,89");
    EXPECT_EQ(formatCurrency(-1500), "-$1.500,00");
    EXPECT_EQ(roundDecimal(0.1 + 0.2 - 0.3, 2), 0);
    EXPECT_THROW(formatAmount(qInf()), ConvertError);
}

TEST(Numbers, IdsNeverHaveAnExponent) {
    const std::pair<double, const char*> cases[] = {
        {1e9, "1000000000"}, {1012345678, "1012345678"}, {1234567890123456, "1234567890123456"},
        {10.5, "10,5"},      {0.1 + 0.2, "0,3"},         {0.00001, "0,00001"},
        {-0.0, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Value(value).toText(), text);
}

TEST(Numbers, OnlyPlainFiniteNumbersAreRead) {
    EXPECT_EQ(parseNumber(u" -10,5 "), -10.5);
    EXPECT_EQ(parseNumber(u"+7"), 7);
    // The dot groups thousands here, so 10.500 is refused rather than read as 10.5 or 10500. 1e999
    // is too large for a double.
    for (const QString text : {"", "nan", "inf", "-inf", "1e999", "10.500", "1,2,3", "12a", "0x10", "+-1"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text.toStdString();
    EXPECT_EQ(parseSmallInt(u"-32768"), -32768);
    EXPECT_EQ(parseSmallInt(u"32768"), std::nullopt);
    EXPECT_THROW(toInteger(u"1,5"), ConvertError);
}

TEST(Dates, AreWrittenAndReadByTheSuitesPatterns) {
    // Letter case does not matter in a pattern: mm is the month in either case, never minutes.
    const std::pair<QString, QString> cases[] = {
        {"dd/mmm/yyyy", "01/sept/2025"}, {"DD/MM/YYYY", "01/09/2025"}, {"M/d/yy", "9/1/25"},
        {"yyyy-MM-dd", "2025-09-01"},    {"yyyymmdd", "20250901"},     {"d mmmm yyyy", "1 septiembre 2025"}};
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(formatDate(day(2025, 9, 1), pattern), text);
        EXPECT_EQ(parseDate(text, pattern), day(2025, 9, 1));
    }
    EXPECT_EQ(parseDateTime(u"1/9/2025 7:05"), DateTime({2025, 9, 1}, {7, 5}));
    // 2100 is divisible by 100 but not by 400, so it has no 29 February.
    for (const QString text : {"", "31/02/2025", "29/02/2100", "01/13/2025", "01/09/202", "01/09/2025x", "01/09/0000"})
        EXPECT_EQ(parseDate(text), std::nullopt) << text.toStdString();
}

TEST(FormatSettings, FollowTheLocale) {
    // Puts the earlier settings back when the test ends, and so undoes the German ones assigned
    // below as well.
    const QScopedValueRollback american(formatSettings(), FormatSettings::of(QLocale("en_US")));
    EXPECT_EQ(formatCurrency(150000), "$150,000.00");
    EXPECT_EQ(formatDate(day(2025, 9, 1)), "09/01/2025");
    formatSettings() = FormatSettings::of(QLocale("de_DE"));
    EXPECT_EQ(formatDate(day(2025, 9, 1)), "01.09.2025");
}

TEST(CommaText, KeepsBlanksCommasAndQuotes) {
    const QStringList items{"Uno, S.A.", "", "La \"Otra\"", "Ñ"};
    EXPECT_EQ(toCommaText(items), R"("Uno, S.A.","","La ""Otra""",Ñ)");
    EXPECT_EQ(fromCommaText(toCommaText(items)), items);
    // Reading is lenient: blanks also separate items, blanks around a comma add none, two commas
    // in a row give an empty item, and an open quote runs to the end.
    EXPECT_THAT(fromCommaText(u" 1 2 , 3,,\"open"), ElementsAre("1", "2", "3", "", "open"));
}

} // namespace vortil::test
