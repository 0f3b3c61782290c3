#pragma once

#include <QIODevice>

#include <functional>

namespace vortil {

/// The whole file. Raises Error.
QByteArray readFile(const QString& path);

/// Replaces the file with what `write` produces, or leaves it as it was and raises.
void writeAtomically(const QString& path, const std::function<void(QIODevice&)>& write);
void writeAtomically(const QString& path, const QByteArray& content);

} // namespace vortil
