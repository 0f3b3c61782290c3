/*
 * Shows a dataset as a table and keeps the grid's current row and the dataset's current record in
 * step. Moves of the dataset arrive through recordChanged and followDataSet, and moves in the grid
 * through currentChanged. Both act only when the two positions differ, which keeps them from
 * answering each other endlessly. Columns are laid out again on every model reset, and colours
 * reach the screen through the palette.
 */
#include "controls/TVortilDBgrid.h"

#include "ui/application.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace vortil {
namespace {

constexpr int kRowHeight = 19;
constexpr int kWidestColumn = 340;
constexpr int kFollowIntervalMs = 100;

} // namespace

TVortilDBgrid::TVortilDBgrid(DataSource& source, const Colors& defaults, QWidget* parent)
    : QTableView(parent), model_(new DataSetModel(source, this)), defaults_(defaults), colors_(defaults) {
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    // Keeps the measuring short on large datasets; sizeHintForColumn makes up for the rows that
    // are not looked at.
    horizontalHeader()->setResizeContentsPrecision(50);
    horizontalHeader()->setMaximumSectionSize(kWidestColumn);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(kRowHeight);
    applyColors();

    connect(model_, &DataSetModel::modelReset, this, &TVortilDBgrid::layOutColumns);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int /*before*/, int width) {
        // The signal also fires for the widths that layOutColumns sets. The flag keeps those from
        // being stored as the user's own.
        if (const Field* field = model_->fieldOf(column); field && !layingOut_)
            usersWidths_[field->name()] = width;
    });
    // A disabled grid may be watching a long walk, whose pace it must not set.
    followTimer_.setSingleShot(true);
    followTimer_.setInterval(kFollowIntervalMs);
    connect(&followTimer_, &QTimer::timeout, this, &TVortilDBgrid::followDataSet);
    // A running timer is not restarted, so a disabled grid catches up about every 100 ms during a
    // steady stream of changes. A change after the timeout starts it again, so the last position
    // is followed too.
    connect(&source, &DataSource::recordChanged, this, [this] {
        if (isEnabled())
            followDataSet();
        else if (!followTimer_.isActive())
            followTimer_.start();
    });
}

void TVortilDBgrid::allowEditing() {
    // The triggers double as the grid's editable state: keyPressEvent deletes records only while
    // they are set.
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
}

void TVortilDBgrid::layOutColumns() {
    const QScopedValueRollback own(layingOut_, true);
    for (int column = 0; column < model_->columnCount(); ++column) {
        const Field* field = model_->fieldOf(column);
        // Widths go by field name and not by column number, so they stay with their field when the
        // columns are reordered.
        if (field && usersWidths_.contains(field->name()))
            setColumnWidth(column, usersWidths_[field->name()]);
        else
            resizeColumnToContents(column);
    }
}

/// Qt measures only the first rows, and the longest name may be anywhere. A shorter one may be wider, hence the slack.
int TVortilDBgrid::sizeHintForColumn(int column) const {
    const QString longest = model_->longestText(column);
    // The header's maximum section size still caps the result, so one very long text cannot widen
    // a column past kWidestColumn.
    return std::max(QTableView::sizeHintForColumn(column), fontMetrics().horizontalAdvance(longest + "MM"));
}

void TVortilDBgrid::EstablecerColores(bool off, QChar which, const Value& color) {
    const Colors plain{Qt::white, Qt::white, QApplication::palette().color(QPalette::Highlight)};
    const std::pair<QChar, QColor Colors::*> members[] = {
        {'A', &Colors::ColorFilaA}, {'B', &Colors::ColorFilaB}, {'F', &Colors::ColorFoco}};
    // "B" changes ColorFilaB alone, while "G" passes for all three members. With `off` the given
    // colour is ignored; otherwise a null one brings back the default.
    for (const auto& [letter, member] : members) {
        if (which != letter && which != 'G')
            continue;
        if (off)
            colors_.*member = plain.*member;
        else
            colors_.*member = color.isNull() ? defaults_.*member : QColor(static_cast<QRgb>(color.toInt()));
    }
    applyColors();
}

void TVortilDBgrid::applyColors() {
    QPalette shown = palette();
    shown.setColor(QPalette::Base, colors_.ColorFilaA);
    shown.setColor(QPalette::AlternateBase, colors_.ColorFilaB);
    shown.setColor(QPalette::Highlight, colors_.ColorFoco);
    // Keeps the selected text legible on any focus colour. Pure blue has a gray value of 39 and
    // gets white text; pure yellow has 215 and gets black.
    shown.setColor(QPalette::HighlightedText, qGray(colors_.ColorFoco.rgb()) < 160 ? Qt::white : Qt::black);
    setPalette(shown);
}

void TVortilDBgrid::followDataSet() {
    const DataSet* records = model_->dataSet();
    // Keeps the user's column, or takes the first one when no cell is current and the column is
    // -1.
    if (records && !records->isEmpty() && currentIndex().row() != records->recordIndex())
        setCurrentIndex(model_->index(records->recordIndex(), std::max(currentIndex().column(), 0)));
    verticalHeader()->viewport()->update();
}

void TVortilDBgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    DataSet* records = model_->dataSet();
    // A disabled grid only follows and never moves the dataset. When the change came from
    // followDataSet the positions already agree, and the exchange ends here.
    if (isEnabled() && current.isValid() && records && records->recordIndex() != current.row())
        application().run(this, [&] { records->moveTo(current.row()); });
}

void TVortilDBgrid::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() == (Qt::ControlModifier | Qt::Key_Delete) && editTriggers() != NoEditTriggers)
        application().run(this, [this] { deleteRecord(); });
    else
        QTableView::keyPressEvent(event);
}

void TVortilDBgrid::deleteRecord() {
    // trimmed() drops the blank lines after the question when there is no remark.
    if (model_->rowCount() > 0 && confirm(("¿Desea borrar el registro de la lista?\n\n" + deleteRemark).trimmed()))
        model_->dataSet()->remove();
}

/// Tab moves from cell to cell, and leaves the grid at either end instead of starting over.
bool TVortilDBgrid::focusNextPrevChild(bool next) {
    const QModelIndex end =
        next ? model_->index(model_->rowCount() - 1, model_->columnCount() - 1) : model_->index(0, 0);
    // With 3 rows and 2 columns, Tab leaves from row 2, column 1, and Shift+Tab from row 0, column
    // 0. The call skips QTableView's version, which would move to another cell.
    if (currentIndex() == end)
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    return QTableView::focusNextPrevChild(next);
}

} // namespace vortil
