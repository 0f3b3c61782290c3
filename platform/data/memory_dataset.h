#pragma once

#include "data/dataset.h"

namespace vortil {

/// A dataset that the program fills itself, kept in the order of its index.
class MemoryDataSet : public DataSet {
public:
    /// `indexFieldNames` is a list such as "a; b".
    MemoryDataSet(const QString& name, std::span<const FieldDef> definitions, std::string_view indexFieldNames,
                  QObject* parent)
        : DataSet(name, parent) {
        defineFields(definitions);
        setOrder(fieldIndices(indexFieldNames));
    }

    /// Leaves the dataset open and empty.
    void createDataSet() {
        close();
        openWith({});
    }
};

} // namespace vortil
