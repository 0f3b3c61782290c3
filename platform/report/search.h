#pragma once

#include "report/document.h"

#include <optional>

namespace vortil::report {

/// One memo on one page.
struct Spot {
    int page = 0;
    int placement = 0;
    int item = -1;

    auto operator<=>(const Spot&) const = default;
};

/// The first memo after `from` that holds `text`, whatever the letter case and the accents. After the last page it goes
/// on with the first.
std::optional<Spot> findText(const Document& document, const QString& text, Spot from);

/// Where the outline's memo of a block is.
Spot outlineSpot(const Document& document, int block);

/// The memo's box on its page.
QRectF boxOf(const Document& document, Spot spot);

} // namespace vortil::report
