#pragma once

#include <QIODevice>

#include <functional>

namespace vortil {

/// The whole file. Raises Error.
QByteArray readFile(const QString& path);

/// `path` with a dot and that suffix added, unless it ends in them already, in any letter case.
QString withSuffix(const QString& path, const QString& suffix);

/// Replaces the file with what `write` produces, or leaves it as it was and raises.
void writeAtomically(const QString& path, const std::function<void(QIODevice&)>& write);
void writeAtomically(const QString& path, const QByteArray& content);

} // namespace vortil
