#pragma once

#include "report/memo.h"

#include <memory>
#include <vector>

struct _cairo_font_face;   // NOLINT(bugprone-reserved-identifier)
struct _cairo_scaled_font; // NOLINT(bugprone-reserved-identifier)

namespace vortil::report {

/// One font file and its unhinted measures, as fractions of the font size. Every painter draws the glyphs of this
/// file, so a text takes the same room on screen, on paper and in a PDF.
class Typeface {
public:
    struct Glyph {
        quint32 index = 0;
        float advance = 0;
    };

    static const Typeface& of(const Font& font);

    const QString& file() const { return file_; }
    _cairo_font_face* cairoFace() const;
    double ascent() const { return ascent_; }
    double lineHeight() const { return lineHeight_; }
    /// A control character is a blank, and a character that the font lacks is its empty box.
    Glyph glyph(char32_t character) const { return character < latin_.size() ? latin_[character] : measure(character); }

private:
    Typeface(const char* family, bool bold);
    Glyph measure(char32_t character) const;

    QString file_;
    std::shared_ptr<_cairo_scaled_font> font_;
    double ascent_ = 0;
    double lineHeight_ = 0;
    std::vector<Glyph> latin_;
};

} // namespace vortil::report
