#include "sample/row_writer.h"

namespace vortil::suite {

void RowWriter::add(std::string_view into, const ValueList& row) {
    constexpr size_t kValuesPerStatement = 500;
    auto& [target, batch] = *batches_.try_emplace(std::string(into)).first;
    batch.values.insert(batch.values.end(), row.begin(), row.end());
    ++batch.rows;
    if (batch.values.size() >= kValuesPerStatement)
        write(target, batch);
}

void RowWriter::flush() {
    for (auto& [into, batch] : batches_)
        write(into, batch);
}

void RowWriter::write(const std::string& into, Batch& batch) {
    if (batch.rows == 0)
        return;
    const QString row = '(' + QStringList(std::ssize(batch.values) / batch.rows, "?").join(',') + ')';
    database_.execute("insert into " + QString::fromStdString(into) + " values " +
                          QStringList(batch.rows, row).join(','),
                      batch.values);
    batch = {};
}

} // namespace vortil::suite
