#pragma once

#include "data/data_source.h"

#include <QAbstractTableModel>

namespace vortil {

/// The records behind a data source as a table. It copies nothing, so its cost does not grow with their number.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    DataSetModel(DataSource& source, QObject* parent);

    DataSet* dataSet() const { return source_ ? source_->dataSet() : nullptr; }
    /// The fields to show, in order. None means all.
    void setColumns(QStringList fieldNames);
    /// Null for a column that does not exist (any more).
    Field* fieldOf(int column) const;
    /// Of a column's texts, the one with the most characters. Empty for a column of another type.
    QString longestText(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void reload();

    QPointer<DataSource> source_;
    QStringList wanted_;
    std::vector<int> fieldIndices_;
    int rows_ = 0;
};

} // namespace vortil
