#pragma once

#include "report/template.h"

#include <QImage>

namespace vortil::report {

/// What may differ between two prints of a memo.
struct MemoState {
    QString text;
    QRgb color = kBlack;
    float leftGap = 0;

    static MemoState of(const Memo& memo) { return {memo.text, memo.color, static_cast<float>(memo.leftGap)}; }
    bool operator==(const MemoState&) const = default;
};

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

    /// One for each item, as it first printed.
    std::vector<MemoState> states() const;
};

/// One print of a band. A large run keeps a hundred thousand of them, so it is held tightly.
class Block {
public:
    /// `states` has one for each item of `layouts[layout]`. Those that differ from it are marked there as varying.
    Block(std::span<BandLayout> layouts, quint32 layout, std::span<const MemoState> states);

    quint32 layout() const { return layout_; }
    /// One for each item of its layout.
    std::vector<MemoState> states(const BandLayout& layout) const;
    /// It goes on with the record of the band's previous block.
    bool continues() const { return continues_; }
    void setContinues() { continues_ = true; }

private:
    struct Style {
        size_t item;
        QRgb color;
        float leftGap;
    };

    quint32 layout_;
    bool continues_ = false;
    /// For each item, a mark that it reads as in the layout, or its text in UTF-8 and an end mark.
    QByteArray texts_;
    /// Of the few items whose colour or gap is not the layout's.
    std::vector<Style> styles_;
};

} // namespace vortil::report
