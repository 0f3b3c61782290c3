#pragma once

#include "report/document.h"
#include "report/drawing.h"

namespace vortil::report {

/// Adds the glyphs of a memo whose band has its corner at `origin`. No glyph reaches past the memo's sides.
void layOutText(Drawing& drawing, const Memo& memo, const MemoState& state, QPointF origin);

/// The height of the lines of the memo's own text that fit in its box.
double usedHeight(const Memo& memo);

} // namespace vortil::report
