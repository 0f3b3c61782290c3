#pragma once

#include "report/document.h"
#include "report/progress.h"

namespace vortil::report {

inline constexpr const char* kPdfSuffix = "pdf";

/// Writes those pages as a PDF, atomically. What pages have in common, the pictures included, is stored once.
void exportPdf(const Document& document, const std::vector<int>& pages, const QString& path, const QString& author,
               const Progress& progress = kNoProgress);

/// The pages from `first` to `last`, both included and counted from 0.
std::vector<int> pageRange(int first, int last);

} // namespace vortil::report
