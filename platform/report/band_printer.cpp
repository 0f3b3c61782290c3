/*
 * Turns each print of a band into a block, and its first visible print into the layout that all
 * its blocks refer to. The sums are declared from the same expressions that print later evaluates
 * with them. The first print fixes sizes, pictures and growth; later ones contribute only each
 * memo's text, colour and left gap, which the block compares with the layout.
 */
#include "report/band_printer.h"

#include "report/text_layout.h"

#include <QPainter>

namespace vortil::report {
namespace {

/// Null for a missing or damaged picture, which leaves its frame empty.
QImage opaqueImage(const QByteArray& data) {
    const QImage decoded = QImage::fromData(data);
    if (decoded.isNull())
        return {};
    // Format_RGB32 has no transparency, so the picture is drawn over white and its clear parts
    // come out white.
    QImage opaque(decoded.size(), QImage::Format_RGB32);
    opaque.fill(kWhite);
    QPainter(&opaque).drawImage(opaque.rect(), decoded);
    return opaque;
}

// Stretches growing memos and pushes down the shifting ones that began below them. A memo from 10
// to 20 that needs a height of 25 grows by 15 and ends at 35; a shifting memo at 22 moves to 37,
// and the band gets taller if that memo now passes its bottom.
void applyGrowth(BandLayout& layout) {
    for (BandLayout::Item& growing : layout.items) {
        if (growing.memo.growth != Growth::Grows)
            continue;
        const QRectF before = growing.memo.box;
        growing.memo.box.setBottom(layout.size.height());
        // Never negative, so a short text doesn't shrink its box.
        const double growth = std::max(usedHeight(growing.memo) - before.height(), 0.0);
        growing.memo.box.setBottom(before.bottom() + growth);

        for (BandLayout::Item& below : layout.items) {
            QRectF& box = below.memo.box;
            if (below.memo.growth == Growth::Shifts && box.top() >= before.bottom()) {
                box.translate(0, growth);
                layout.size.setHeight(std::max(layout.size.height(), box.bottom()));
            }
        }
    }
}

} // namespace

// Holds pointers to the band and the template, so both must outlive it. Literal memos get an
// expression too, which lets one index serve both lists.
BandPrinter::BandPrinter(Band& band, const Template& report, DateTime now) : band_(&band), report_(&report) {
    for (const Memo& memo : band.memos) {
        expressions_.emplace_back(memo, report, now);
        Typeface::of(memo.font); // a missing font raises here, and not while a window paints
    }
}

void BandPrinter::declareSums(Sums& sums) const {
    for (const Expression& expression : expressions_)
        expression.declareSums(sums);
}

bool BandPrinter::print(Document::Content& content, const Sums& sums) {
    // Runs before `visible` is read, so the rule itself can hide or show this print.
    if (band_->beforePrint)
        band_->beforePrint();
    if (!band_->visible)
        return false;
    if (!layout_) {
        // An index stays good when the vector of layouts grows. It also ties this printer to one
        // content.
        layout_ = static_cast<quint32>(content.layouts.size());
        content.layouts.push_back(layOut(sums));
    }
    content.blocks.emplace_back(content.layouts, *layout_, memoStates(sums));
    return true;
}

BandLayout BandPrinter::layOut(const Sums& sums) const {
    BandLayout layout{
        .kind = band_->kind, .size = {report_->page.printable().width(), band_->height}, .frame = band_->frame};
    for (size_t at = 0; at < band_->memos.size(); ++at) {
        Memo memo = band_->memos[at];
        // A page number differs between pages even if the block's text doesn't, so the item varies
        // from the start.
        const bool numbered = !memo.literal && expressions_[at].hasPageNumber();
        if (!memo.literal)
            memo.setText(expressions_[at].evaluate(sums));
        if (!band_->outlineMemo.isEmpty() && memo.name == band_->outlineMemo)
            layout.outlineItem = static_cast<int>(at);
        layout.items.push_back({.memo = std::move(memo), .varies = numbered, .hasPageNumber = numbered});
    }
    for (const Picture& picture : band_->pictures) {
        QImage image = opaqueImage(report_->dataSet(picture.dataSet).field(picture.field).value().toBlob());
        if (!image.isNull())
            layout.images.push_back({picture.box, std::move(image)});
    }
    // Needs the evaluated texts, so it follows the loop over the memos.
    applyGrowth(layout);
    return layout;
}

std::vector<MemoState> BandPrinter::memoStates(const Sums& sums) const {
    std::vector<MemoState> states;
    states.reserve(band_->memos.size());
    for (size_t at = 0; at < band_->memos.size(); ++at) {
        // Read from the band as it stands now, so changes made by `beforePrint` are caught.
        MemoState& state = states.emplace_back(MemoState::of(band_->memos[at]));
        if (!band_->memos[at].literal)
            state.text = expressions_[at].evaluate(sums);
    }
    return states;
}

} // namespace vortil::report
