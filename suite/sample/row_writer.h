#pragma once

#include "server/database.h"

#include <vector>

namespace vortil::suite {

/// Inserts rows many to a statement. Nothing is certain to be written before flush(). Tables are written in the order
/// in which they got their first row, so add a row before those that refer to it.
class RowWriter {
public:
    explicit RowWriter(Database& database) : database_(database) {}

    /// `into` is a table with its columns, such as "bi_cargo (cod_empr, cod_carg)".
    void add(std::string_view into, const ValueList& row);
    void flush();

private:
    struct Batch {
        std::string into;
        ValueList values;
        qsizetype rows = 0;
    };

    void write(Batch& batch);

    Database& database_;
    std::vector<Batch> batches_;
};

} // namespace vortil::suite
