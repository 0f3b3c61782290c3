/*
 * Passes on the signals of whichever dataset is set, so that listeners stay connected to one
 * object while datasets are exchanged.
 */
#include "data/data_source.h"

namespace vortil {

DataSource::DataSource(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

void DataSource::setDataSet(DataSet* dataSet) {
    if (dataSet_)
        dataSet_->disconnect(this);
    dataSet_ = dataSet;
    if (dataSet) {
        connect(dataSet, &DataSet::recordsReset, this, &DataSource::recordsReset);
        connect(dataSet, &DataSet::recordChanged, this, &DataSource::recordChanged);
    }
    // Sent even when there is no dataset, so that listeners drop the old records.
    Q_EMIT recordsReset();
    Q_EMIT recordChanged();
}

} // namespace vortil
