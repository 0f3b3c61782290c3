/*
 * Splits a memo's text into plain pieces and bracketed expressions once, on construction, and
 * joins them again at each evaluation. Date, time and variables turn into text at once, whereas a
 * field segment keeps a pointer and reads the field's value when it is evaluated. A summed segment
 * takes its number from the given sums instead, so declareSums must have added its field to them
 * beforehand.
 */
#include "report/expression.h"

#include "core/date_text.h"
#include "core/errors.h"
#include "core/number_text.h"

#include <QRegularExpression>

namespace vortil::report {

Expression::Expression(const Memo& memo, const Template& report, DateTime now) : format_(memo.format) {
    static const QRegularExpression kBrackets(R"(\[([^\]]+)\])");
    qsizetype at = 0;
    if (!memo.literal) {
        for (const QRegularExpressionMatch& match : kBrackets.globalMatch(memo.text)) {
            segments_.push_back({memo.text.mid(at, match.capturedStart() - at)});
            segments_.push_back(read(match.captured(1), report, now));
            at = match.capturedEnd();
        }
    }
    segments_.push_back({memo.text.mid(at)});
}

Expression::Segment Expression::read(const QString& expression, const Template& report, DateTime now) {
    // The conditional at the end asks for `>,Band)` exactly when `SUM(<` came first, so a
    // half-written sum does not match. The band's name must be there but is not captured.
    static const QRegularExpression kField(R"re(^(SUM\(<)?(\w+)\."(\w+)"(?(1)>,\w+\))$)re");
    if (const QRegularExpressionMatch match = kField.match(expression); match.hasMatch())
        return {.field = &report.dataSet(match.captured(2)).field(match.captured(3)), .summed = match.hasCaptured(1)};
    if (expression == "DATE")
        return {formatDate(now)};
    if (expression == "TIME")
        return {formatTime(now)};
    if ('[' + expression + ']' == kPageNumber) {
        hasPageNumber_ = true;
        return {kPageNumber.toString()};
    }
    if (!report.variables.contains(expression))
        throw Error(QString("El reporte no conoce la expresión %1.").arg(quoted(expression)));
    Value value;
    if (report.OnGetValue)
        report.OnGetValue(expression, value);
    return {format(value)};
}

void Expression::declareSums(Sums& sums) const {
    for (const Segment& segment : segments_) {
        // An existing entry stays as it is, so texts that add up the same field share one total.
        if (segment.summed)
            sums.emplace(segment.field, 0);
    }
}

QString Expression::evaluate(const Sums& sums) const {
    QString text;
    for (const Segment& segment : segments_) {
        if (segment.summed)
            text += format(static_cast<double>(sums.at(segment.field)));
        else
            text += segment.field ? format(segment.field->value()) : segment.text;
    }
    return text;
}

QString Expression::format(const Value& value) const {
    // A null value skips the amount and date conversions.
    if (value.isNull() || format_ == Format::Plain)
        return value.toText();
    return format_ == Format::Amount ? formatAmount(value.toDouble()) : formatDate(value.toDateTime());
}

} // namespace vortil::report
