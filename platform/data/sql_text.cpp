/*
 * Reads SQL by scanning its characters, without parsing it, to find parameters, clauses and the
 * expression behind a column. The marker search walks the text itself and jumps over quoted text
 * and comments. The other two searches run on a masked copy where those stretches and everything
 * in parentheses are blanks. The copy is as long as the text, so a position found in it also holds
 * in the original.
 */
#include "data/sql_text.h"

#include <QRegularExpression>

namespace vortil::sql {
namespace {

bool isNameCharacter(QChar character) {
    return character.isLetterOrNumber() || character == '_';
}

/// The length of the quoted text or comment that begins at `at`, or 0.
qsizetype opaqueLength(QStringView text, qsizetype at) {
    // Counts from `at` and includes the closing mark; without one, the rest of the text is opaque.
    // Doubled quotes need no case of their own: 'it''s' reads as two quoted texts side by side.
    const auto upTo = [&](QStringView closing, qsizetype from) {
        const qsizetype end = text.indexOf(closing, at + from);
        return (end < 0 ? text.size() : end + closing.size()) - at;
    };
    switch (text[at].unicode()) {
    case '\'': return upTo(u"'", 1);
    case '"': return upTo(u"\"", 1);
    case '-': return text.mid(at).startsWith(u"--") ? upTo(u"\n", 2) : 0;
    case '/': return text.mid(at).startsWith(u"/*") ? upTo(u"*/", 2) : 0;
    default: return 0;
    }
}

/// `text` with whatever is quoted, a comment or inside parentheses blanked out.
QString outerLevelOf(const QString& text) {
    QString outer(text.size(), ' ');
    int depth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const qsizetype length = opaqueLength(text, at))
            at += length - 1;
        else if (text[at] == '(')
            ++depth;
        else if (text[at] == ')')
            --depth;
        else if (depth == 0)
            outer[at] = text[at];
    }
    return outer;
}

QRegularExpression anyCase(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

std::vector<QStringView> parameterMarkers(QStringView text) {
    std::vector<QStringView> markers;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at + std::max<qsizetype>(opaqueLength(text, at), 1);
        // Two colons are a cast.
        if (text[at] == ':' && (at == 0 || text[at - 1] != ':')) {
            while (end < text.size() && isNameCharacter(text[end]))
                ++end;
            // A colon with no name after it is no marker. In `a::date` the first colon fails here
            // and the second fails the test above, so `date` is not taken for a parameter.
            if (end > at + 1)
                markers.push_back(text.mid(at, end - at));
        }
        at = end;
    }
    return markers;
}

qsizetype findKeyword(const QString& text, const QString& words) {
    // The group lets both word boundaries apply to every alternative in `words`, not just to the
    // first and last.
    return outerLevelOf(text).indexOf(anyCase("\\b(?:" + words + ")\\b"));
}

QString columnExpression(const QString& text, const QString& column) {
    const QString outer = outerLevelOf(text);
    const QRegularExpressionMatch list = anyCase(R"(\bselect\s(?:\s*distinct\b)?(.*?)\bfrom\b)").match(outer);
    const QString name = QRegularExpression::escape(column);
    const QRegularExpression plain = anyCase(R"(^((?:\w+\.)?)" + name + ")$");
    const QRegularExpression aliased = anyCase(R"(^(.*\S)\s+as\s+)" + name + "$");

    qsizetype at = list.capturedStart(1);
    // Splitting the masked copy keeps `nvl(b.x, 0) as total` in one piece; its wording is then cut
    // from `text` at the same position, giving `nvl(b.x, 0)` for `total`. The extra 1 steps over
    // the comma.
    for (const QStringView masked : list.capturedView(1).split(',')) {
        const QString item = text.mid(at, masked.size()).trimmed();
        at += masked.size() + 1;
        for (const QRegularExpression* form : {&plain, &aliased}) {
            if (const QRegularExpressionMatch match = form->match(item); match.hasMatch())
                return match.captured(1);
        }
    }
    return column;
}

} // namespace vortil::sql
