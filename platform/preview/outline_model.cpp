/*
 * Lists a shared document's outline as flat rows, each mapped to a block number in document order.
 * The texts are read from the document on demand, but the mapping is a copy that only a reload
 * renews.
 */
#include "preview/outline_model.h"

namespace vortil {

OutlineModel::OutlineModel(std::shared_ptr<const report::Document> document, QObject* parent)
    : QAbstractListModel(parent), document_(std::move(document)) {
    reload();
}

void OutlineModel::reload() {
    beginResetModel();
    blocks_.clear();
    for (int block = 0; block < std::ssize(document_->content().blocks); ++block) {
        if (document_->layoutOf(block).outlineItem >= 0 && !document_->content().blocks[block].continues())
            blocks_.push_back(block);
    }
    endResetModel();
}

int OutlineModel::rowCount(const QModelIndex& parent) const {
    // A list's rows have no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : static_cast<int>(blocks_.size());
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const int block = blocks_[index.row()];
    // Safe to index: reload() admits only blocks whose outlineItem is not negative.
    const report::MemoState state = document_->memoStates(block)[document_->layoutOf(block).outlineItem];
    // Indented as on the sheet, at about a blank to the millimetre.
    const QString indent(static_cast<qsizetype>(state.leftGap), ' ');
    return indent + (state.text.trimmed().isEmpty() ? QString("(sin nombre)") : state.text);
}

} // namespace vortil
