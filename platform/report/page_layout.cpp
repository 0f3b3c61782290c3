/*
 * Turns one page of a document into boxes, lines and positioned glyphs. Both functions walk the
 * same placements and divide the texts by the item's `varies` flag; fills, pictures and frames go
 * to the fixed drawing even when the text varies. The frame lines are merged before the fixed
 * drawing is returned, which also leaves them sorted by width.
 */
#include "report/page_layout.h"

#include "report/expression.h"
#include "report/text_layout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vortil::report {
namespace {

constexpr double kGrid = 100; ///< rules within a hundredth of a millimetre are in line

void addFrame(Drawing& drawing, const QRectF& box, const Frame& frame) {
    // Each line runs from left to right or from top to bottom. joinRules relies on this, since it
    // takes p1 for the end that comes first.
    const std::pair<Frame::Side, QLineF> sides[] = {{Frame::Left, {box.topLeft(), box.bottomLeft()}},
                                                    {Frame::Right, {box.topRight(), box.bottomRight()}},
                                                    {Frame::Top, {box.topLeft(), box.topRight()}},
                                                    {Frame::Bottom, {box.bottomLeft(), box.bottomRight()}}};
    for (const auto& [side, line] : sides) {
        if (frame.sides & side)
            drawing.rules.push_back({line, frame.width});
    }
}

/// Neighbouring cells share their sides; drawn twice, those would look darker on screen and cost time in a PDF.
void joinRules(std::vector<Drawing::Rule>& rules) {
    // Rules can join when width, direction and rounded position agree. Horizontal ones at y 10.001
    // and 10.004 both give 1000, but 10.006 gives 1001 and stays apart.
    const auto track = [](const Drawing::Rule& rule) {
        const bool vertical = rule.line.dx() == 0;
        return std::tuple(rule.width, vertical, std::round((vertical ? rule.line.x1() : rule.line.y1()) * kGrid));
    };
    // On one track the other coordinate hardly changes, so the sum orders points along the line in
    // either direction.
    const auto along = [](QPointF point) { return point.x() + point.y(); };
    std::ranges::sort(rules, {},
                      [&](const Drawing::Rule& rule) { return std::pair(track(rule), along(rule.line.p1())); });

    std::vector<Drawing::Rule> joined;
    for (const Drawing::Rule& rule : rules) {
        // At y 20, a rule from x 0 to 50 spans 20 to 70 and one from x 50 to 80 spans 70 to 100.
        // Since 70 is not beyond 70.01, the first is stretched to x 80. A rule that ends within
        // the last one is dropped.
        if (joined.empty() || track(joined.back()) != track(rule) ||
            along(rule.line.p1()) > along(joined.back().line.p2()) + 1 / kGrid) {
            joined.push_back(rule);
        } else if (QLineF& line = joined.back().line; along(rule.line.p2()) > along(line.p2())) {
            line.setP2(line.dx() == 0 ? QPointF(line.x1(), rule.line.y2()) : QPointF(rule.line.x2(), line.y1()));
        }
    }
    rules = std::move(joined);
}

QRectF centredIn(const QRectF& box, const QImage& image) {
    QRectF fitted({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    return fitted;
}

} // namespace

Drawing fixedDrawing(const Document& document, int page) {
    Drawing drawing;
    for (const auto& [block, origin] : document.placements(page)) {
        const BandLayout& layout = document.layoutOf(block);
        addFrame(drawing, {origin, layout.size}, layout.frame);
        for (const BandLayout::Image& picture : layout.images)
            drawing.images.push_back({centredIn(picture.box.translated(origin), picture.image), picture.image});
        for (const BandLayout::Item& item : layout.items) {
            const QRectF box = item.memo.box.translated(origin);
            if (item.memo.fill != kNoFill)
                drawing.fills.push_back({box, item.memo.fill});
            addFrame(drawing, box, item.memo.frame);
            if (!item.varies)
                layOutText(drawing, item.memo, MemoState::of(item.memo), origin);
        }
    }
    joinRules(drawing.rules);
    return drawing;
}

Drawing variableDrawing(const Document& document, int page) {
    Drawing drawing;
    for (const auto& [block, origin] : document.placements(page)) {
        const std::vector<BandLayout::Item>& items = document.layoutOf(block).items;
        std::vector<MemoState> states = document.memoStates(block);
        for (size_t at = 0; at < items.size(); ++at) {
            if (!items[at].varies)
                continue;
            // The states are this call's own copy, so the token stays in the document for other
            // pages. Page 0 prints as 1.
            if (items[at].hasPageNumber)
                states[at].text.replace(kPageNumber.toString(), QString::number(page + 1));
            layOutText(drawing, items[at].memo, states[at], origin);
        }
    }
    return drawing;
}

} // namespace vortil::report
