#pragma once

#include "preview/preview_output.h"

/// The preview's commands that use the system's printer dialogs.
namespace vortil {

/// Prints at true size on the printer that the user picks, at first the default one. Raises on failure.
void askAndPrint(const report::Document& document, int currentPage, const PdfOptions& pdf);

std::optional<report::PageSetup> askForPageSetup(const report::PageSetup& current);

} // namespace vortil
