#pragma once

#include "report/template.h"

#include <QImage>

namespace vortil::report {

/// A band as it first printed. Every later print stores only how it differs from this.
struct BandLayout {
    struct Item {
        Memo memo;
        /// Some block changes it, so it can't be part of a drawing that pages share.
        bool varies = false;
        bool hasPageNumber = false;
    };

    struct Image {
        QRectF box;
        QImage image;
    };

    BandKind kind = BandKind::Master;
    QSizeF size;
    Frame frame;
    std::vector<Item> items;
    std::vector<Image> images;
    int outlineItem = -1;
};

/// What may differ between two prints of a memo.
struct MemoState {
    QStringView text;
    QRgb color = kBlack;
    float leftGap = 0;

    static MemoState of(const Memo& memo) { return {memo.text, memo.color, static_cast<float>(memo.leftGap)}; }
    bool operator==(const MemoState&) const = default;
};

/// One print of a band.
struct Block {
    struct Change {
        quint32 item = 0;
        quint32 textEnd = 0; ///< its text runs from the previous change's end to here
        QRgb color = kBlack;
        float leftGap = 0;
    };

    quint32 layout = 0;
    std::vector<Change> changes; ///< by ascending item
    QString texts;
};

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

    const BandLayout& layoutOf(int block) const { return content_.layouts[content_.blocks[block].layout]; }
    /// One state for each item of the block's layout.
    std::vector<MemoState> memoStates(int block) const;

private:
    Content content_;
    PageSetup setup_;
    std::vector<int> runningBlocks_;
    std::vector<int> pageStarts_;
};

/// Whether bands of that kind print on every page.
bool isRunning(BandKind kind);

} // namespace vortil::report
