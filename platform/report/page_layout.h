#pragma once

#include "report/document.h"
#include "report/drawing.h"

/// A page is two drawings, one over the other. Screen, printer and PDF all paint these.
namespace vortil::report {

/// Fills, pictures, frames and the texts that never change: equal on all pages that have the same bands.
Drawing fixedDrawing(const Document& document, int page);
/// The texts of this page alone.
Drawing variableDrawing(const Document& document, int page);

} // namespace vortil::report
