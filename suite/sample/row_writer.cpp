/*
 * Collects rows by table and writes each table's rows as one insert statement. Once a batch
 * reaches 500 values, add flushes all of them, not just the full one, which keeps the order
 * between tables.
 */
#include "sample/row_writer.h"

#include <algorithm>

namespace vortil::suite {

void RowWriter::add(std::string_view into, const ValueList& row) {
    constexpr size_t kValuesPerStatement = 500;
    auto batch = std::ranges::find(batches_, into, &Batch::into);
    if (batch == batches_.end())
        batch = batches_.insert(batch, {std::string(into)});
    batch->values.insert(batch->values.end(), row.begin(), row.end());
    ++batch->rows;
    if (batch->values.size() >= kValuesPerStatement)
        flush();
}

void RowWriter::flush() {
    for (Batch& batch : batches_)
        write(batch);
}

void RowWriter::write(Batch& batch) {
    if (batch.rows == 0)
        return;
    // Six values in two rows give "(?,?,?)", repeated twice.
    const QString row = '(' + QStringList(std::ssize(batch.values) / batch.rows, "?").join(',') + ')';
    database_.execute("insert into " + QString::fromStdString(batch.into) + " values " +
                          QStringList(batch.rows, row).join(','),
                      batch.values);
    // The emptied batch keeps its place, and with it the table's turn.
    batch = {batch.into};
}

} // namespace vortil::suite
