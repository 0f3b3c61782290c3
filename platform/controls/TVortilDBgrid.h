#pragma once

#include "controls/dataset_model.h"

#include <QTableView>
#include <QTimer>

namespace vortil {

/// A grid over a data source. Its current row and the dataset's current record follow each other.
class TVortilDBgrid : public QTableView {
    Q_OBJECT

public:
    struct Colors {
        QColor ColorFilaA; ///< the first row, the third, and so on
        QColor ColorFilaB;
        QColor ColorFoco;
    };

    /// `defaults` are its colours at first, and those that "G" brings back.
    TVortilDBgrid(DataSource& source, const Colors& defaults, QWidget* parent);

    /// The fields to show, in order. None means all.
    void setColumns(QStringList fieldNames) { model_->setColumns(std::move(fieldNames)); }
    /// Lets the user change cells and delete records, in the dataset's memory only.
    void allowEditing();

    const Colors& colors() const { return colors_; }
    /// `which` is "A" or "B" for those rows, "F" for the focus, or "G" for all, which go back to their defaults.
    /// With `off` they become plain: the rows white and the focus in the desktop's highlight.
    void EstablecerColores(bool off, QChar which, const Value& color);

    /// Follows the question whether to delete a record.
    QString deleteRemark;

protected:
    int sizeHintForColumn(int column) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    /// Gives every column the width of its title and rows, or the one that the user gave it.
    void layOutColumns();
    void applyColors();
    void followDataSet();
    void deleteRecord();

    DataSetModel* model_;
    Colors defaults_;
    Colors colors_;
    QTimer followTimer_;
    /// By field name.
    QHash<QString, int> usersWidths_;
    bool layingOut_ = false;
};

} // namespace vortil
