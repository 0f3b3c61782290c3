/*
 * Divides a report's blocks into pages and works out where each one goes. The constructor collects
 * the running blocks, which repeat on every page, and setPageSetup then records the first block of
 * each page. placements and pageOf read those starts, so a new setup moves blocks without altering
 * the content.
 */
#include "report/document.h"

#include "core/errors.h"

#include <algorithm>

namespace vortil::report {
namespace {

// Slack for rounding, so that a band that fits exactly isn't turned away.
constexpr double kTolerance = 0.01;

[[noreturn]] void failToFit() {
    throw Error("El reporte no cabe en ese papel con esos márgenes.");
}

} // namespace

bool isRunning(BandKind kind) {
    return kind == BandKind::PageHeader || kind == BandKind::ColumnHeader || kind == BandKind::PageFooter;
}

Document::Document(Content content, const PageSetup& setup) : content_(std::move(content)) {
    for (int block = 0; block < std::ssize(content_.blocks); ++block) {
        if (isRunning(layoutOf(block).kind))
            runningBlocks_.push_back(block);
    }
    setPageSetup(setup);
}

// Works on local values and stores them only at the end, so a setup that doesn't fit raises and
// leaves the old one in force.
void Document::setPageSetup(const PageSetup& setup) {
    // A band may reach into the right margin, but not off the paper.
    for (const BandLayout& layout : content_.layouts) {
        if (setup.margins.left() + layout.size.width() > setup.paper.width() + kTolerance)
            failToFit();
    }
    // With 250 printable and running bands of 20 and 10, 220 is left. Bands of 100, 100 and 30
    // then put the third on a new page.
    double room = setup.printable().height() + kTolerance;
    for (const int block : runningBlocks_)
        room -= layoutOf(block).size.height();

    // Page 0 exists even when there are no blocks.
    std::vector<int> starts{0};
    double used = 0;
    const int count = static_cast<int>(content_.blocks.size());
    for (int block = 0; block < count; ++block) {
        if (isRunning(layoutOf(block).kind))
            continue;
        const int start = block;
        double height = layoutOf(block).size.height();
        // Child bands stay with the band before them: their heights count as one, and the group is
        // never split.
        while (block + 1 < count && layoutOf(block + 1).kind == BandKind::Child)
            height += layoutOf(++block).size.height();
        if (height > room)
            failToFit();
        if (used + height > room) {
            starts.push_back(start);
            used = 0;
        }
        used += height;
    }
    setup_ = setup;
    pageStarts_ = std::move(starts);
}

// `page` must lie between 0 and `pageCount() - 1`.
std::vector<Placement> Document::placements(int page) const {
    std::vector<Placement> placed;
    double top = setup_.margins.top();
    const auto place = [&](int block) {
        placed.push_back({block, {setup_.margins.left(), top}});
        top += layoutOf(block).size.height();
    };

    for (const int block : runningBlocks_) {
        if (layoutOf(block).kind != BandKind::PageFooter)
            place(block);
    }
    const int end = page + 1 < pageCount() ? pageStarts_[page + 1] : static_cast<int>(content_.blocks.size());
    for (int block = pageStarts_[page]; block < end; ++block) {
        if (!isRunning(layoutOf(block).kind))
            place(block);
    }
    for (const int block : runningBlocks_) {
        if (layoutOf(block).kind == BandKind::PageFooter) {
            // Measured up from the bottom margin: on paper 297 high, with a margin of 10 and a
            // footer of 15, it starts at 272.
            top = setup_.paper.height() - setup_.margins.bottom() - layoutOf(block).size.height();
            place(block);
        }
    }
    return placed;
}

int Document::pageOf(int block) const {
    // Finds the last start not above the block: with starts 0, 5 and 9, block 5 gives index 2,
    // less one, so page 1.
    return static_cast<int>(std::ranges::upper_bound(pageStarts_, block) - pageStarts_.begin()) - 1;
}

} // namespace vortil::report
