#pragma once

#include "data/dataset.h"

#include <QPointer>

namespace vortil {

/// What data-aware controls are bound to; the dataset behind it may be set later, or be none.
class DataSource : public QObject {
    Q_OBJECT

public:
    DataSource(const QString& name, QObject* parent);

    DataSet* dataSet() const { return dataSet_; }
    void setDataSet(DataSet* dataSet);

Q_SIGNALS:
    void recordsReset();
    /// Any change of data or position; it also follows every recordsReset().
    void recordChanged();

private:
    QPointer<DataSet> dataSet_;
};

} // namespace vortil
