#pragma once

#include "report/document.h"
#include "report/progress.h"

namespace vortil::report {

/// Walks the master band's dataset from its first record and prints the template's bands. A band prints after the
/// dataset's AfterScroll has run for its record. Any error ends the walk, so a document is always complete.
Document prepare(Template& report, const QString& title, const Progress& progress = kNoProgress);

} // namespace vortil::report
