/*
 * Keeps records in memory as rows with one value per field, and moves a cursor over them.
 * openWith() takes the rows in, and close() drops them. Fields read the current record through
 * currentValue(), which gives the edit buffer while an edit is under way; next(), moveTo() and
 * locate() post that edit before they go on. Changes are announced through notify(), which a
 * Detached object can hold back.
 */
#include "data/dataset.h"

#include "core/errors.h"

#include <algorithm>

namespace vortil {
namespace {

const Value kNull;

bool matches(const Value& held, const Value& wanted, Match match) {
    if (match == Match::Leading && held.kind() == Value::Kind::Text)
        return held.toText().startsWith(wanted.toText(), Qt::CaseInsensitive);
    return held == wanted;
}

} // namespace

DataSet::DataSet(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

void DataSet::defineFields(std::span<const FieldDef> definitions) {
    // The rows have one value for each old field, so they must go before the fields do.
    close();
    fields_.clear();
    for (const FieldDef& definition : definitions)
        fields_.emplace_back(*this, static_cast<int>(fields_.size()), definition);
    definedFields_ = !fields_.empty();
}

void DataSet::addResultField(const QString& name, FieldType type) {
    fields_.emplace_back(*this, static_cast<int>(fields_.size()), name, type);
}

Field* DataSet::findField(const Name& name) {
    const auto found = std::ranges::find(fields_, name, &Field::key);
    return found == fields_.end() ? nullptr : &*found;
}

Field& DataSet::field(const Name& name) {
    if (Field* found = findField(name))
        return *found;
    throw DatabaseError(QString("%1: no existe el campo %2.").arg(objectName(), quoted(name.text())));
}

std::vector<int> DataSet::fieldIndices(std::string_view fieldNames) {
    std::vector<int> indices;
    // For "a; b" the first pass takes "a" and stops at the semicolon; the next skips "; " and
    // takes "b". Empty entries are skipped, blanks inside a name are kept, and an unknown name
    // raises in field().
    for (size_t at = 0; (at = fieldNames.find_first_not_of("; ", at)) != std::string_view::npos;) {
        std::string_view name = fieldNames.substr(at, fieldNames.find(';', at) - at);
        at += name.size();
        name = name.substr(0, name.find_last_not_of(' ') + 1);
        indices.push_back(field(std::string(name)).index());
    }
    return indices;
}

// Leaves cursor_ and eof_ as they are, so the dataset must come here closed, when they are 0 and
// false.
void DataSet::openWith(std::vector<ValueList> rows) {
    rows_ = std::move(rows);
    state_ = State::Browse;
    // The event may relabel the fields, so the controls hear of the records after it, whatever it does.
    {
        const Detached detached(*this);
        notify(true);
        if (AfterOpen)
            AfterOpen();
    }
    if (AfterScroll && !isEmpty())
        AfterScroll();
}

void DataSet::close() {
    // An edit under way is lost, not posted.
    if (!isOpen())
        return;
    state_ = State::Closed;
    rows_.clear();
    cursor_ = 0;
    eof_ = false;
    if (!definedFields_)
        fields_.clear();
    notify(true);
}

const Value& DataSet::valueAt(int record, int fieldIndex) const {
    // Covers a closed or empty dataset too, where cursor_ is 0 but there is no row. The result is
    // a reference, so it needs a null that outlives the call.
    if (record < 0 || record >= recordCount() || fieldIndex >= std::ssize(fields_))
        return kNull;
    return rows_[record][fieldIndex];
}

const Value& DataSet::currentValue(int fieldIndex) const {
    return isEditing() ? editBuffer_[fieldIndex] : valueAt(cursor_, fieldIndex);
}

void DataSet::next() {
    requireOpen();
    // Posting may move the record to another place in the order, so the step is counted from where
    // it lands.
    if (isEditing())
        post();
    if (cursor_ + 1 < recordCount())
        moveTo(cursor_ + 1);
    else
        eof_ = true;
}

void DataSet::moveTo(int record) {
    requireOpen();
    if (isEditing())
        post();
    // std::clamp needs a lower bound that is not above the upper one, and with no records the
    // upper one would be -1.
    if (isEmpty())
        return;
    cursor_ = std::clamp(record, 0, recordCount() - 1);
    eof_ = false;
    notify(false);
    if (AfterScroll)
        AfterScroll();
}

bool DataSet::locate(std::string_view fieldNames, const ValueList& values, Match match) {
    requireOpen();
    if (isEditing())
        post();
    const std::vector<int> keys = fieldIndices(fieldNames);
    if (keys.size() != values.size())
        throw DatabaseError(objectName() + ": la búsqueda no tiene un valor por cada campo.");

    const auto found = std::ranges::find_if(rows_, [&](const ValueList& row) {
        return std::ranges::equal(keys, values,
                                  [&](int key, const Value& wanted) { return matches(row[key], wanted, match); });
    });
    if (found == rows_.end())
        return false;
    moveTo(static_cast<int>(found - rows_.begin()));
    return true;
}

void DataSet::holdStill(const std::function<void()>& wait) const {
    // Compares a count of changes rather than the cursor, so a move away and back again raises as
    // well.
    const quint64 before = changes_;
    wait();
    if (changes_ != before)
        throw DataChangedError("Los datos cambiaron mientras se preparaba el reporte.");
}

void DataSet::requireOpen() const {
    if (!isOpen())
        throw DatabaseError(objectName() + ": la consulta está cerrada.");
}

void DataSet::notify(bool reset) {
    // Counted even while detached, so that holdStill() notices changes the controls have not heard
    // of yet.
    ++changes_;
    resetPending_ = resetPending_ || reset;
    if (detached_ > 0)
        return;
    if (std::exchange(resetPending_, false))
        Q_EMIT recordsReset();
    Q_EMIT recordChanged();
}

DataSet::Detached::Detached(DataSet& dataSet) : dataSet_(dataSet) {
    ++dataSet_.detached_;
}

DataSet::Detached::~Detached() {
    --dataSet_.detached_;
    // With nested objects only the last one to go gets through to the signals, and many held
    // resets come out as one.
    dataSet_.notify(false);
}

} // namespace vortil
