#pragma once

#include <QString>

namespace vortil {

/// A file in the host's own folder, the only place from which the suite's libraries are loaded.
QString hostFile(const QString& name);
/// For a host whose libraries do not lie beside its program. An empty text goes back to the program's folder.
void setHostFolder(const QString& folder);

/// A file in `Version` under the suite's installation folder, which is a user setting and defaults to the host's.
QString versionFile(const QString& name);

} // namespace vortil
