/*
 * Changes one record at a time through editBuffer_, while rows_ keeps the old values until post().
 * edit() fills the buffer from the current row and insert() fills it with nulls; Field::setValue()
 * writes to it through setCurrentValue(). post() then puts it where order_ wants it, and cancel()
 * only has to leave the editing state.
 */
#include "data/dataset.h"

#include "core/errors.h"

#include <algorithm>

namespace vortil {
namespace {

struct RecordOrder {
    std::span<const int> fields;

    bool operator()(const ValueList& left, const ValueList& right) const {
        // The first field that differs decides. With no order fields all records are equal, so
        // edits stay in place and new records go to the end.
        const auto key = std::ranges::find_if(fields, [&](int index) { return left[index] != right[index]; });
        return key != fields.end() && left[*key] < right[*key];
    }
};

} // namespace

void DataSet::edit() {
    if (isEditing())
        return;
    requireRecord();
    editBuffer_ = rows_[cursor_];
    state_ = State::Edit;
}

void DataSet::insert() {
    requireOpen();
    if (isEditing())
        post();
    editBuffer_.assign(fields_.size(), Value());
    state_ = State::Insert;
}

void DataSet::setCurrentValue(int fieldIndex, Value value) {
    requireEditing();
    editBuffer_[fieldIndex] = std::move(value);
}

void DataSet::post() {
    requireEditing();
    // Checked before the state changes: isNull() must still read the buffer, and after a failure
    // the edit goes on.
    for (const Field& each : fields_) {
        if (each.isRequired() && each.isNull())
            throw DatabaseError(QString("El campo %1 debe tener un valor.").arg(quoted(each.displayLabel())));
    }

    const RecordOrder before{order_};
    const bool edited = std::exchange(state_, State::Browse) == State::Edit;
    // Neither before the other means equal keys. Without this case, an edit of another field would
    // send the record behind its ties.
    const bool staysInPlace = edited && !before(editBuffer_, rows_[cursor_]) && !before(rows_[cursor_], editBuffer_);
    if (staysInPlace) {
        rows_[cursor_] = std::move(editBuffer_);
    } else {
        if (edited)
            rows_.erase(rows_.begin() + cursor_);
        // Goes after records with equal keys. Editing the 1 of 1, 3, 3, 5 into a 4 leaves 3, 3, 5,
        // and the place found is index 2.
        const auto place = std::ranges::upper_bound(rows_, editBuffer_, before);
        cursor_ = static_cast<int>(place - rows_.begin());
        rows_.insert(place, std::move(editBuffer_));
    }
    eof_ = false;
    notify(!staysInPlace);
}

void DataSet::cancel() {
    if (isEditing())
        state_ = State::Browse;
}

void DataSet::remove() {
    cancel();
    requireRecord();
    rows_.erase(rows_.begin() + cursor_);
    // After the last of three records goes, the cursor moves from 2 to 1. After the only one goes,
    // the inner result is -1 and is raised to 0.
    cursor_ = std::max(std::min(cursor_, recordCount() - 1), 0);
    notify(true);
}

void DataSet::requireRecord() const {
    requireOpen();
    if (isEmpty())
        throw DatabaseError(objectName() + ": la consulta no tiene registros.");
}

void DataSet::requireEditing() const {
    if (!isEditing())
        throw DatabaseError(objectName() + ": la consulta no está en modo de edición.");
}

} // namespace vortil
