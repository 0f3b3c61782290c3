#pragma once

#include "report/document.h"
#include "report/drawing.h"
#include "report/progress.h"

#include <QRawFont>

#include <map>

class QPagedPaintDevice;
class QPainter;

namespace vortil::report {

/// Paints pages on screen and printer.
class PagePainter {
public:
    /// One unit of the painter is a millimetre, from the corner of the paper.
    void paint(QPainter& painter, const Document& document, int page);

private:
    void paint(QPainter& painter, const Drawing& drawing);
    void paint(QPainter& painter, const Drawing::Text& text);

    std::map<const Typeface*, QRawFont> fonts_;
};

/// Prints those pages at their true size, on a device that has been given the whole of its paper. Raises on failure.
void printPages(const Document& document, const std::vector<int>& pages, QPagedPaintDevice& device,
                const Progress& progress = kNoProgress);

} // namespace vortil::report
