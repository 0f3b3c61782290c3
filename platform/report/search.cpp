/*
 * Finds text in prepared pages and tells where a memo lies. A Spot names a memo by page, placement
 * on that page and item in the block's layout; findText and outlineSpot produce spots, and boxOf
 * turns one into a rectangle on the page.
 */
#include "report/search.h"

#include "core/accents.h"

#include <algorithm>

namespace vortil::report {

std::optional<Spot> findText(const Document& document, const QString& text, Spot from) {
    const QString wanted = withoutAccents(text);
    // The first page comes twice: its memos after `from`, and at the end those before.
    for (int step = 0; step <= document.pageCount() && !text.isEmpty(); ++step) {
        // With three pages and a start on page 1 the steps visit 1, 2, 0 and 1 again. The last
        // step takes the whole page, so the memo at `from` itself can be found once more.
        const int page = (from.page + step) % document.pageCount();
        const std::vector<Placement> placements = document.placements(page);
        for (int placement = 0; placement < std::ssize(placements); ++placement) {
            const std::vector<MemoState> states = document.memoStates(placements[placement].block);
            for (int item = 0; item < std::ssize(states); ++item) {
                const Spot spot{page, placement, item};
                if ((step > 0 || spot > from) && states[item].color != kWhite &&
                    withoutAccents(states[item].text).contains(wanted, Qt::CaseInsensitive))
                    return spot;
            }
        }
    }
    return std::nullopt;
}

Spot outlineSpot(const Document& document, int block) {
    const int page = document.pageOf(block);
    const std::vector<Placement> placements = document.placements(page);
    const auto found = std::ranges::find(placements, block, &Placement::block);
    return {page, static_cast<int>(found - placements.begin()), document.layoutOf(block).outlineItem};
}

QRectF boxOf(const Document& document, Spot spot) {
    // Memo boxes are relative to their band's corner, which the placement puts on the page.
    const Placement placement = document.placements(spot.page)[spot.placement];
    return document.layoutOf(placement.block).items[spot.item].memo.box.translated(placement.origin);
}

} // namespace vortil::report
