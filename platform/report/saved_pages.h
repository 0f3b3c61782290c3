#pragma once

#include "report/document.h"

/// Prepared pages as a file: a signature, the document as a QDataStream, and the SHA-256 of that document.
namespace vortil::report {

inline constexpr const char* kSavedPagesSuffix = "vrp";

/// Writes atomically.
void savePages(const Document& document, const QString& path);
/// Raises for a file that is foreign, damaged or can't be read.
Document loadPages(const QString& path);

} // namespace vortil::report
