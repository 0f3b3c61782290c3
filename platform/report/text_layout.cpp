/*
 * Turns a memo's text into positioned glyphs for a Drawing. Paragraph maps the text to glyphs and
 * then either shrinks it to one line or breaks it into the lines that fit the box. layOutText
 * places those lines by the memo's alignment, and usedHeight measures them without drawing. Glyph
 * advances and line measures are fractions of the font size, so they are multiplied by the size
 * before they meet box lengths.
 */
#include "report/text_layout.h"

#include <QVarLengthArray>

#include <algorithm>
#include <span>

namespace vortil::report {
namespace {

constexpr double kVerticalGap = pixels(1);
// Keeps a shrunk size above zero when the gaps leave no room at all.
constexpr double kSmallestSize = 0.01;

using Glyphs = QVarLengthArray<Typeface::Glyph, 96>;
using Line = std::span<const Typeface::Glyph>;

Glyphs glyphsOf(QStringView text, const Typeface& face) {
    Glyphs glyphs;
    // Below U+0300 there are neither combining marks nor surrogates, so each QChar is one glyph
    // and the costly normalization can be skipped.
    if (std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x300; })) {
        for (const QChar character : text)
            glyphs.append(face.glyph(character.unicode()));
    } else {
        // A letter followed by its accent becomes the accented letter, which the font has.
        for (const char32_t character : text.toString().normalized(QString::NormalizationForm_C).toUcs4())
            glyphs.append(face.glyph(character));
    }
    return glyphs;
}

double widthOf(Line line) {
    double width = 0;
    for (const Typeface::Glyph& glyph : line)
        width += glyph.advance;
    return width;
}

size_t countThatFit(Line line, double width) {
    size_t count = 0;
    // Uses up `width` glyph by glyph: with advances of 0.5 and a width of 1.2, two fit. A negative
    // width gives 0.
    while (count < line.size() && (width -= line[count].advance) >= 0)
        ++count;
    return count;
}

/// A memo's text, broken into the lines that show.
class Paragraph {
public:
    Paragraph(const Memo& memo, const MemoState& state)
        : face(Typeface::of(memo.font)), size(memo.font.size * kMmPerPoint), glyphs_(glyphsOf(state.text, face)) {
        const Line all(glyphs_.constData(), glyphs_.size());
        const double room = memo.box.width() - state.leftGap - memo.rightGap;
        if (memo.fit == Fit::Shrink) {
            // It shrinks by a blank more than it must, or it would read as one with its neighbour.
            if (widthOf(all) * size > room)
                size =
                    room > 0 ? std::max(room / (widthOf(all) + face.glyph(' ').advance), kSmallestSize) : kSmallestSize;
            lines.append(all);
        } else {
            // The small addend keeps rounding from costing a line when the box is exactly some
            // number of lines tall.
            const double lineCount = (memo.box.height() - kVerticalGap + 1e-6) / lineHeight();
            breakLines(all, room / size, memo.fit == Fit::Wrap ? static_cast<int>(lineCount) : 1);
        }
    }
    // `lines` points into glyphs_, so a copy would refer to the glyphs of the original.
    Q_DISABLE_COPY_MOVE(Paragraph)

    double lineHeight() const { return face.lineHeight() * size; }
    double height() const { return lineHeight() * static_cast<double>(lines.size()); }

    const Typeface& face;
    double size;
    QVarLengthArray<Line, 4> lines;

private:
    void breakLines(Line rest, double width, int mostLines) {
        const quint32 blank = face.glyph(' ').index;
        size_t fitting = countThatFit(rest, width);
        while (fitting > 0 && fitting < rest.size() && lines.size() + 1 < mostLines) {
            // Starts at the first glyph that no longer fits, as a blank there lets the whole
            // stretch stay. With room for 9 glyphs, "uno dos tres" gives "uno dos", and the rest
            // starts at "tres". A word without a blank is cut where the room ends.
            size_t end = fitting;
            while (end > 0 && rest[end].index != blank)
                --end;
            lines.append(rest.first(end > 0 ? end : fitting));
            rest = rest.subspan(end > 0 ? end + 1 : fitting);
            fitting = countThatFit(rest, width);
        }
        // The last line is cut at the glyph that no longer fits, and what follows is dropped. One
        // line is added even if the box is too low for any.
        lines.append(rest.first(fitting));
    }

    Glyphs glyphs_;
};

double leftOf(const Memo& memo, const MemoState& state, double width) {
    const double leftmost = memo.box.left() + state.leftGap;
    const double rightmost = memo.box.right() - memo.rightGap - width;
    switch (memo.align) {
    case Align::Center: return (leftmost + rightmost) / 2;
    case Align::Right: return rightmost;
    default: return leftmost;
    }
}

double topOf(const Memo& memo, double height) {
    switch (memo.valign) {
    case VAlign::Center: return memo.box.center().y() - height / 2;
    case VAlign::Bottom: return memo.box.bottom() - kVerticalGap - height;
    default: return memo.box.top() + kVerticalGap;
    }
}

} // namespace

void layOutText(Drawing& drawing, const Memo& memo, const MemoState& state, QPointF origin) {
    // White on the bare paper is meant not to be seen, so it is not there to be found or copied either.
    if (state.text.isEmpty() || (state.color == kWhite && memo.fill == kNoFill))
        return;
    const Paragraph paragraph(memo, state);

    const Drawing::Text* last = drawing.texts.empty() ? nullptr : &drawing.texts.back();
    // Neighbouring memos of the same look share one run of glyphs. Faces can be compared by
    // address because Typeface::of hands out the same few objects.
    if (!last || last->face != &paragraph.face || last->size != paragraph.size || last->color != state.color)
        drawing.texts.push_back({&paragraph.face, paragraph.size, state.color});

    double baseline = topOf(memo, paragraph.height()) + paragraph.face.ascent() * paragraph.size;
    for (const Line line : paragraph.lines) {
        double left = leftOf(memo, state, widthOf(line) * paragraph.size);
        for (const Typeface::Glyph& glyph : line) {
            drawing.texts.back().glyphs.push_back({glyph.index, origin + QPointF(left, baseline)});
            left += glyph.advance * paragraph.size;
        }
        baseline += paragraph.lineHeight();
    }
}

double usedHeight(const Memo& memo) {
    return Paragraph(memo, MemoState::of(memo)).height() + kVerticalGap;
}

} // namespace vortil::report
