#pragma once

#include "report/block.h"

namespace vortil::report {

/// A block and the top left corner that it has on its page.
struct Placement {
    int block = 0;
    QPointF origin;
};

/// The prepared pages of a report. They need neither the template nor its data any more.
class Document {
public:
    struct Content {
        QString title;
        QString subject;
        /// The records of the master dataset that printed.
        int recordCount = 0;
        std::vector<BandLayout> layouts;
        std::vector<Block> blocks;
    };

    /// Breaks the blocks into pages, at least one. Raises when a band does not fit on the paper.
    Document(Content content, const PageSetup& setup);

    const Content& content() const { return content_; }
    const PageSetup& pageSetup() const { return setup_; }
    /// Breaks the pages anew, or raises and changes nothing.
    void setPageSetup(const PageSetup& setup);

    int pageCount() const { return static_cast<int>(pageStarts_.size()); }
    /// The headers, body and footer of a page, counted from 0.
    std::vector<Placement> placements(int page) const;
    /// The page of a block of the body.
    int pageOf(int block) const;

    const BandLayout& layoutOf(int block) const { return content_.layouts[content_.blocks[block].layout()]; }
    /// One state for each item of the block's layout.
    std::vector<MemoState> memoStates(int block) const { return content_.blocks[block].states(layoutOf(block)); }

private:
    Content content_;
    PageSetup setup_;
    std::vector<int> runningBlocks_;
    std::vector<int> pageStarts_;
};

/// Whether bands of that kind print on every page.
bool isRunning(BandKind kind);

} // namespace vortil::report
