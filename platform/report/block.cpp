/*
 * Packs one print of a band as its differences from the layout, and unpacks it again. Both ways
 * walk the items in the same order, so a layout's items must keep their number and order once
 * blocks refer to it.
 */
#include "report/block.h"

namespace vortil::report {
namespace {

// UTF-8 uses neither byte.
constexpr char kAsInLayout = '\xFE';
constexpr char kEndOfText = '\xFF';

} // namespace

std::vector<MemoState> BandLayout::states() const {
    std::vector<MemoState> states;
    states.reserve(items.size());
    for (const Item& item : items)
        states.push_back(MemoState::of(item.memo));
    return states;
}

Block::Block(std::span<BandLayout> layouts, quint32 layout, std::span<const MemoState> states) : layout_(layout) {
    std::string texts;
    for (size_t at = 0; at < states.size(); ++at) {
        BandLayout::Item& item = layouts[layout].items[at];
        const MemoState& state = states[at];
        const bool retyped = state.text != item.memo.text;
        // Compared as floats, the type the state holds, so that rounding alone isn't taken for a
        // change.
        const bool restyled = state.color != item.memo.color || state.leftGap != static_cast<float>(item.memo.leftGap);
        if (retyped)
            texts += state.text.toStdString();
        // A text changed to empty leaves just the end mark, which keeps it apart from an unchanged
        // one.
        texts += retyped ? kEndOfText : kAsInLayout;
        if (restyled)
            styles_.push_back({at, state.color, state.leftGap});
        item.varies = item.varies || retyped || restyled;
    }
    texts_ = QByteArray::fromStdString(texts);
}

std::vector<MemoState> Block::states(const BandLayout& layout) const {
    std::vector<MemoState> states = layout.states();
    qsizetype at = 0;
    for (MemoState& state : states) {
        if (texts_[at] != kAsInLayout) {
            // For "Ana" starting at byte 1, `start` is 1 and `at` moves to the end mark at 4,
            // giving 3 bytes. The increment below then steps over either kind of mark.
            const qsizetype start = std::exchange(at, texts_.indexOf(kEndOfText, at));
            state.text = QString::fromUtf8(texts_.constData() + start, at - start);
        }
        ++at;
    }
    for (const Style& style : styles_) {
        states[style.item].color = style.color;
        states[style.item].leftGap = style.leftGap;
    }
    return states;
}

} // namespace vortil::report
