#pragma once

#include "report/search.h"

#include <QAbstractListModel>

namespace vortil {

/// The preview's outline: one entry for each block whose band names a memo for it, unless it continues another.
class OutlineModel : public QAbstractListModel {
    Q_OBJECT

public:
    OutlineModel(std::shared_ptr<const report::Document> document, QObject* parent);

    /// Call after the document has changed.
    void reload();
    report::Spot spotOf(const QModelIndex& index) const { return outlineSpot(*document_, blocks_[index.row()]); }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::shared_ptr<const report::Document> document_;
    std::vector<int> blocks_;
};

} // namespace vortil
