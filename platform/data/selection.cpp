#include "data/selection.h"

#include "core/accents.h"
#include "core/date_text.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "core/number_text.h"
#include "data/sql_text.h"

#include <QRegularExpression>

namespace vortil {
namespace {

QString unaccented(QString expression, QStringView letters) {
    for (const QChar letter : letters)
        expression = QString("replace(%1, '%2', '%3')").arg(expression, letter, withoutAccents(letter));
    return expression;
}

/// The column in capitals and without accents. SQLite's upper() knows only ASCII, and its parser nests only some thirty
/// calls, so the letters are replaced in two steps.
QString foldedColumn(const QString& column) {
    const qsizetype half = kAccentedLetters.size() / 2;
    return QString("(select upper(%1) from (select %2 as letters) as half_folded)")
        .arg(unaccented("letters", kAccentedLetters.first(half)),
             unaccented("replace(trim(" + column + "), 'ñ', 'Ñ')", kAccentedLetters.sliced(half)));
}

/// The numbers on the sheets have thousands separators, and are typed as they are read.
QString withoutThousandsGroups(const QString& typed) {
    const FormatSettings& settings = formatSettings();
    const QRegularExpression grouped(QString(R"(^\s*[+-]?[1-9]\d{0,2}(%1\d{3})+(%2\d*)?\s*$)")
                                         .arg(QRegularExpression::escape(settings.thousandSeparator),
                                              QRegularExpression::escape(settings.decimalSeparator)));
    return grouped.match(typed).hasMatch() ? QString(typed).remove(settings.thousandSeparator) : typed;
}

QString likeLiteral(QString text) {
    return text.replace("!", "!!").replace("%", "!%").replace("_", "!_");
}

const char* operatorOf(Comparison comparison) {
    switch (comparison) {
    case Comparison::NotEqual: return " <> ";
    case Comparison::Less: return " < ";
    case Comparison::LessOrEqual: return " <= ";
    case Comparison::Greater: return " > ";
    case Comparison::GreaterOrEqual: return " >= ";
    default: return " = ";
    }
}

/// Writes conditions, and collects the values that they bind.
class ConditionWriter {
public:
    std::vector<Param> params;

    QString bind(Value value) {
        const QString name = "qbe" + QString::number(params.size() + 1);
        params.push_back({name, std::move(value)});
        return ':' + name;
    }

    QString write(const QString& column, Comparison comparison, const Value& value) {
        if (comparison == Comparison::IsEmpty || comparison == Comparison::IsNotEmpty)
            return "coalesce(rtrim(cast(" + column + " as text)), '')" +
                   (comparison == Comparison::IsEmpty ? " = ''" : " <> ''");
        // "Equal" and "not equal" must between them leave nobody out.
        if (comparison == Comparison::NotEqual)
            return '(' + column + " is null or " + compare(column, comparison, value) + ')';
        return compare(column, comparison, value);
    }

private:
    QString compare(const QString& column, Comparison comparison, const Value& value) {
        if (value.kind() == Value::Kind::Text)
            return compareText(column, comparison, value.toText());
        if (value.kind() == Value::Kind::Date && !value.toDateTime().hasTime())
            return compareDay(column, comparison, value.toDateTime());
        // Without the cast, PostgreSQL refuses a number that the column's own type could not hold.
        if (value.kind() == Value::Kind::Integer)
            return column + operatorOf(comparison) + "cast(" + bind(value) + " as bigint)";
        return column + operatorOf(comparison) + bind(value);
    }

    QString compareText(const QString& column, Comparison comparison, const QString& text) {
        if (comparison != Comparison::StartsWith && comparison != Comparison::Contains)
            return foldedColumn(column) + operatorOf(comparison) + bindFolded(column, text);
        const QString pattern = (comparison == Comparison::Contains ? "%" : "") + likeLiteral(text) + '%';
        return foldedColumn(column) + " like " + bindFolded(column, pattern) + " escape '!'";
    }

    /// Which letters upper() knows depends on the collation. Joined to none of the column's characters, the text takes
    /// the column's, so that both sides fold alike.
    QString bindFolded(const QString& column, const QString& text) {
        return "upper(substr(" + column + ", 1, 0) || " + bind(withoutAccents(text).replace(u'ñ', u'Ñ')) + ')';
    }

    QString compareDay(const QString& column, Comparison comparison, DateTime day) {
        const DateTime lastMoment = day.endOfDay();
        if (comparison == Comparison::Equal || comparison == Comparison::NotEqual) {
            const QString from = bind(day);
            return column + (comparison == Comparison::Equal ? " between " : " not between ") + from + " and " +
                   bind(lastMoment);
        }
        const bool byEndOfDay = comparison == Comparison::LessOrEqual || comparison == Comparison::Greater;
        return column + operatorOf(comparison) + bind(byEndOfDay ? lastMoment : day);
    }
};

/// Cuts `text` at a keyword and returns what stood from there on.
QString cutAt(QString& text, const QString& keyword) {
    const qsizetype at = sql::findKeyword(text, keyword);
    if (at < 0)
        return {};
    QString clause = text.mid(at).trimmed();
    text.truncate(at);
    return clause;
}

/// The select, from and where clauses, in a form to which a condition can be added with AND.
QString openToConditions(QString text) {
    if (sql::findKeyword(text, "or") >= 0) {
        if (const QString where = cutAt(text, "where"); !where.isEmpty())
            return text + "where (" + where.mid(5) + "\r\n)";
    }
    return text.remove(QRegularExpression("[\r\n]+$"));
}

} // namespace

SelectionQuery buildSelection(const QString& baseText, const Selection& selection) {
    const auto column = [&](const QString& field) {
        return sql::columnExpression(baseText, selection.upperCaseNames ? field.toUpper() : field);
    };

    ConditionWriter writer;
    QStringList conditions;
    if (selection.company)
        conditions << column(kCompanyField) + " = " + writer.bind(*selection.company);
    for (const Criterion& criterion : selection.criteria)
        conditions << writer.write(column(criterion.field), criterion.comparison, criterion.value);
    const QRegularExpression leadingWord(R"(^\s*((and|where)\b\s*)?)", QRegularExpression::CaseInsensitiveOption);
    if (const QString own = QString(selection.condition).remove(leadingWord); !own.isEmpty())
        conditions << (sql::findKeyword(own, "or") < 0 ? own : '(' + own + ')');

    QString head = baseText;
    QString order = cutAt(head, R"(order\s+by)");
    const QString grouping = cutAt(head, R"(group\s+by)");
    QStringList keys;
    for (const Ordering& ordering : selection.orderings)
        keys << column(ordering.field) + (ordering.descending ? " desc" : "");
    if (!keys.isEmpty())
        order = "order by " + keys.join(", ");

    QStringList lines{openToConditions(head)};
    bool hasWhere = sql::findKeyword(head, "where") >= 0;
    for (const QString& condition : std::as_const(conditions))
        lines << (std::exchange(hasWhere, true) ? " AND " : " WHERE ") + condition;
    lines << grouping << order;
    lines.removeAll(QString());
    return {lines, std::move(writer.params)};
}

Value criterionValue(FieldType type, const QString& typed, const QString& datePattern) {
    if (type == FieldType::SmallInt || type == FieldType::Integer)
        return toInteger(withoutThousandsGroups(typed));
    if (type == FieldType::Float)
        return Value(withoutThousandsGroups(typed)).toDouble();
    if (isDate(type)) {
        if (const std::optional<DateTime> date = parseDateTime(typed, datePattern))
            return *date;
        throw ConvertError(quoted(typed) + " no es una fecha válida.");
    }
    if (typed.contains(QChar::Null))
        throw ConvertError("El texto contiene un carácter nulo.");
    // Only blanks, as SQL's trim() does on the other side.
    return QString(typed).remove(QRegularExpression("^ +| +\\z"));
}

} // namespace vortil
