#pragma once

#include <QStringList>

namespace vortil {

QString computerName();
/// The login name of the user who runs the process; empty when the system has none.
QString loginName();
/// The dotted IPv4 addresses of that computer, or the loopback address alone when its name does not resolve.
QStringList addressesOf(const QString& computer);

} // namespace vortil
