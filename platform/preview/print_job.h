#pragma once

#include "report/document.h"
#include "report/progress.h"

#include <QPageLayout>

class QPrinter;

namespace vortil {

/// The paper and its orientation. It has no margins, since pages are drawn from the paper's corner.
QPageLayout pageLayoutOf(const report::PageSetup& setup);

/// Sends those pages to the printer's queue, on the document's paper and with the printer's other settings. Nothing is
/// sent unless every page has been drawn. Raises on failure, and when the queue refuses the job.
void sendToPrinter(const report::Document& document, const std::vector<int>& pages, const QPrinter& printer,
                   const report::Progress& progress);

} // namespace vortil
