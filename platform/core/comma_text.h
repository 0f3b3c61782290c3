#pragma once

#include <QStringList>

/// The suite's list text: items separated by commas or blanks. An item that holds a blank, a comma or a double
/// quote stands in double quotes, with its own quotes doubled.
namespace vortil {

QString toCommaText(const QStringList& items);
QStringList fromCommaText(QStringView text);

} // namespace vortil
