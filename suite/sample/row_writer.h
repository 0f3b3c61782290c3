#pragma once

#include "server/database.h"

#include <map>

namespace vortil::suite {

/// Inserts rows many to a statement. Nothing is certain to be written before flush().
class RowWriter {
public:
    explicit RowWriter(Database& database) : database_(database) {}

    /// `into` is a table with its columns, such as "bi_cargo (cod_empr, cod_carg)".
    void add(std::string_view into, const ValueList& row);
    void flush();

private:
    struct Batch {
        ValueList values;
        qsizetype rows = 0;
    };

    void write(const std::string& into, Batch& batch);

    Database& database_;
    std::map<std::string, Batch> batches_;
};

} // namespace vortil::suite
