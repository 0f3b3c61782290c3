#include "core/date_text.h"

#include "core/format_settings.h"

#include <QVarLengthArray>

namespace vortil {
namespace {

/// A run of `d`, `m` or `y` in a pattern, or any other single character.
struct Token {
    QChar letter;
    int length = 1;
};

QVarLengthArray<Token, 8> tokensOf(QStringView pattern) {
    if (pattern.trimmed().isEmpty())
        pattern = u"dd/mm/yyyy";
    QVarLengthArray<Token, 8> tokens;
    for (const QChar character : pattern.trimmed()) {
        const QChar letter = character.toLower();
        if (letter != 'd' && letter != 'm' && letter != 'y')
            tokens.append({character});
        else if (!tokens.isEmpty() && tokens.back().letter == letter)
            ++tokens.back().length;
        else
            tokens.append({letter});
    }
    return tokens;
}

QString padded(int number, int width) {
    return QString::number(number).rightJustified(width, '0');
}

const QStringList& monthNames(Token token) {
    return token.length == 3 ? formatSettings().shortMonthNames : formatSettings().longMonthNames;
}

/// Consumes a date text from the left. Every step gives a negative number or false when the text does not fit.
class DateReader {
public:
    explicit DateReader(QStringView text) : rest_(text.trimmed()) {}

    bool atEnd() const { return rest_.isEmpty(); }

    bool skip(QStringView expected) {
        if (!rest_.startsWith(expected, Qt::CaseInsensitive))
            return false;
        rest_ = rest_.mid(expected.size());
        return true;
    }

    int number(int mostDigits) {
        int value = -1;
        for (int count = 0; count < mostDigits && !atEnd() && rest_[0] >= '0' && rest_[0] <= '9'; ++count) {
            value = std::max(value, 0) * 10 + rest_[0].digitValue();
            rest_ = rest_.mid(1);
        }
        return value;
    }

    int month(Token token) {
        for (int index = 0; token.length > 2 && index < 12; ++index) {
            if (skip(monthNames(token)[index]))
                return index + 1;
        }
        return number(2);
    }

    int year() {
        const qsizetype before = rest_.size();
        const int value = number(4);
        const qsizetype digits = before - rest_.size();
        if (digits != 2)
            return digits == 4 ? value : -1;
        const int earliest = QDate::currentDate().year() - 50;
        return earliest + (value - earliest % 100 + 100) % 100;
    }

private:
    QStringView rest_;
};

} // namespace

QString formatDate(DateTime value, QStringView pattern) {
    const QDate date = value.date();
    QString text;
    for (const Token token : tokensOf(pattern)) {
        switch (token.letter.unicode()) {
        case 'd': text += padded(date.day(), std::min(token.length, 2)); break;
        case 'm':
            text += token.length > 2 ? monthNames(token)[date.month() - 1] : padded(date.month(), token.length);
            break;
        case 'y': text += token.length > 2 ? padded(date.year(), 4) : padded(date.year() % 100, 2); break;
        case '/': text += formatSettings().dateSeparator; break;
        default: text += token.letter;
        }
    }
    return text;
}

QString formatDate(DateTime value) {
    return formatDate(value, formatSettings().shortDateFormat);
}

QString formatTime(DateTime value) {
    return value.time().toString(Qt::ISODate);
}

QString formatDateTime(DateTime value) {
    return value.hasTime() ? formatDate(value) + ' ' + formatTime(value) : formatDate(value);
}

std::optional<DateTime> parseDate(QStringView text, QStringView pattern) {
    DateReader reader(text);
    int day = -1;
    int month = -1;
    int year = -1;
    for (const Token& token : tokensOf(pattern)) {
        if (token.letter == 'd')
            day = reader.number(2);
        else if (token.letter == 'm')
            month = reader.month(token);
        else if (token.letter == 'y')
            year = reader.year();
        else if (!reader.skip(QStringView(&token.letter, 1)) && !reader.skip(formatSettings().dateSeparator))
            return std::nullopt;
    }
    if (!reader.atEnd() || year < 1 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return DateTime::encode(year, month, day);
}

std::optional<DateTime> parseDate(QStringView text) {
    return parseDate(text, formatSettings().shortDateFormat);
}

std::optional<DateTime> parseDateTime(QStringView text, QStringView pattern) {
    text = text.trimmed();
    const qsizetype blank = text.lastIndexOf(' ');
    if (blank < 0 || !text.mid(blank).contains(':'))
        return parseDate(text, pattern);

    const std::optional<DateTime> day = parseDate(text.left(blank), pattern);
    const QStringView clock = text.mid(blank + 1);
    const QTime time = QTime::fromString(clock, clock.count(':') == 1 ? u"h:mm" : u"h:mm:ss");
    if (!day || !time.isValid())
        return std::nullopt;
    return DateTime(day->date(), time);
}

std::optional<DateTime> parseDateTime(QStringView text) {
    return parseDateTime(text, formatSettings().shortDateFormat);
}

} // namespace vortil
