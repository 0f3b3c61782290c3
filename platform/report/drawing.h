#pragma once

#include "report/typeface.h"

#include <QImage>
#include <QLineF>

namespace vortil::report {

/// Boxes and positioned glyphs, in millimetres from the corner of the paper: all that a painter needs to know.
/// They are painted in the order of the members.
struct Drawing {
    struct Fill {
        QRectF box;
        QRgb color;
    };

    struct Image {
        QRectF box;
        QImage image;
    };

    /// Black, with square ends.
    struct Rule {
        QLineF line;
        double width;
    };

    struct Glyph {
        quint32 index;
        QPointF at; ///< on the baseline
    };

    struct Text {
        const Typeface* face;
        double size; ///< in millimetres
        QRgb color;
        std::vector<Glyph> glyphs;
    };

    std::vector<Fill> fills;
    std::vector<Image> images;
    std::vector<Rule> rules;
    std::vector<Text> texts;
};

} // namespace vortil::report
