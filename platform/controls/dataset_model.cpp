#include "controls/dataset_model.h"

#include "ui/application.h"

#include <QScopeGuard>

#include <cmath>

namespace vortil {

DataSetModel::DataSetModel(DataSource& source, QObject* parent) : QAbstractTableModel(parent), source_(&source) {
    connect(&source, &DataSource::recordsReset, this, &DataSetModel::reload);
    reload();
}

void DataSetModel::setColumns(QStringList fieldNames) {
    wanted_ = std::move(fieldNames);
    reload();
}

void DataSetModel::reload() {
    beginResetModel();
    fieldIndices_.clear();
    rows_ = 0;
    if (DataSet* records = dataSet()) {
        rows_ = records->recordCount();
        for (const QString& name : std::as_const(wanted_)) {
            if (const Field* field = records->findField(name))
                fieldIndices_.push_back(field->index());
        }
        for (int index = 0; wanted_.isEmpty() && index < std::ssize(records->fields()); ++index)
            fieldIndices_.push_back(index);
    }
    endResetModel();
}

Field* DataSetModel::fieldOf(int column) const {
    if (!dataSet() || column < 0 || column >= columnCount() || fieldIndices_[column] >= std::ssize(dataSet()->fields()))
        return nullptr;
    return &dataSet()->fields()[fieldIndices_[column]];
}

QString DataSetModel::longestText(int column) const {
    QString longest;
    const Field* field = fieldOf(column);
    for (int row = 0; field && isText(field->type()) && row < rows_; ++row) {
        if (QString text = dataSet()->valueAt(row, field->index()).toText(); text.size() > longest.size())
            longest = std::move(text);
    }
    return longest;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fieldIndices_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    const Field* field = fieldOf(index.column());
    if (!field)
        return {};
    const Value& value = dataSet()->valueAt(index.row(), field->index());
    if (role == Qt::TextAlignmentRole) {
        const bool number = value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Real;
        return static_cast<int>(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Views call this while they paint, where nothing may be thrown.
    if (value.kind() == Value::Kind::Real && !std::isfinite(value.toDouble()))
        return QString::number(value.toDouble());
    return value.toText();
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !dataSet())
        return {};
    if (orientation == Qt::Vertical)
        return QString(section == dataSet()->recordIndex() ? "►" : "");
    const Field* field = fieldOf(section);
    return field ? field->displayLabel() : QString();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Field* field = fieldOf(index.column());
    if (!field || role != Qt::EditRole || value == data(index, role))
        return false;
    try {
        DataSet& records = *dataSet();
        const int current = records.recordIndex();
        records.moveTo(index.row());
        const auto restore = qScopeGuard([&] {
            records.cancel();
            records.moveTo(current);
        });
        records.edit();
        field->setValue(value.toString());
        records.post();
    } catch (const std::exception&) {
        // Shown once the view has closed its editor: a dialog now would take the focus and commit it again.
        const auto raise = [error = std::current_exception()] { std::rethrow_exception(error); };
        QMetaObject::invokeMethod(
            this, [this, raise] { application().run(this, raise); }, Qt::QueuedConnection);
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

} // namespace vortil
