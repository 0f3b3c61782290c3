#pragma once

#include "core/name.h"

#include <QString>

#include <vector>

/// Just enough reading of SQL to find parameters and clauses. Quoted text and comments are never looked into.
namespace vortil::sql {

/// Every `:name` of `text`, colon included, as views into it.
std::vector<QStringView> parameterMarkers(QStringView text);

/// Where the regular expression `words` first matches as whole words outside parentheses, in any letter case; or -1.
qsizetype findKeyword(const QString& text, const QString& words);

/// What the select list gives the column of that name, such as `a.cod_empr`; the name itself when it is not listed.
QString columnExpression(const QString& text, const QString& column);

} // namespace vortil::sql
