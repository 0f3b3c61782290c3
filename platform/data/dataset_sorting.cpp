/*
 * Sorts the records by columns of numbers computed beforehand, so that the many comparisons of a
 * sort need no collation. spanishRanks() turns texts into ranks, sortKeys() makes one number per
 * record from a field, and sortBy() sorts record indices by those numbers before it rearranges the
 * rows.
 */
#include "data/dataset.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace vortil {
namespace {

/// Each text's place in Spanish order, which is quicker to compare than the texts.
QHash<QString, int> spanishRanks(const std::vector<ValueList>& rows, int field) {
    const QCollator spanish(QLocale(QLocale::Spanish, QLocale::Colombia));
    // As a hash it holds each distinct text once. The pointers into it, taken below, stay valid
    // because nothing is inserted after that.
    QHash<QString, int> ranks;
    for (const ValueList& row : rows) {
        if (row[field].kind() == Value::Kind::Text)
            ranks.insert(row[field].toText(), 0);
    }
    std::vector<std::pair<QCollatorSortKey, int*>> keys;
    for (auto text = ranks.begin(); text != ranks.end(); ++text)
        keys.emplace_back(spanish.sortKey(text.key()), &text.value());
    std::ranges::sort(keys, [](const auto& left, const auto& right) { return left.first < right.first; });
    // Texts that the collator holds equal share a rank, and the next greater one gets one more:
    // for a, b, b', c with b and b' equal, the ranks are 0, 1, 1, 2.
    for (size_t at = 1; at < keys.size(); ++at)
        *keys[at].second = *keys[at - 1].second + (keys[at - 1].first < keys[at].first ? 1 : 0);
    return ranks;
}

/// One number for each record, which ascends as that field is to be ordered.
std::vector<double> sortKeys(const std::vector<ValueList>& rows, int field, bool descending) {
    const QHash<QString, int> ranks = spanishRanks(rows, field);
    std::vector<double> keys;
    keys.reserve(rows.size());
    for (const ValueList& row : rows) {
        const Value& value = row[field];
        // Null keeps this key, below every number and rank.
        double key = -qInf();
        if (value.kind() == Value::Kind::Text)
            key = ranks.value(value.toText());
        else if (!value.isNull())
            key = qIsNaN(value.toDouble()) ? qInf() : value.toDouble();
        // Negating reverses the whole scale, so nulls come last in a descending order.
        keys.push_back(descending ? -key : key);
    }
    return keys;
}

} // namespace

void DataSet::sortBy(std::span<const Ordering> orderings) {
    cancel();
    std::vector<std::vector<double>> keys;
    for (const Ordering& ordering : orderings)
        keys.push_back(sortKeys(rows_, field(ordering.field).index(), ordering.descending));

    std::vector<size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](size_t left, size_t right) {
        // The first ordering that tells the two records apart decides. For texts b, a, b the keys
        // are 1, 0, 1: record 1 comes first, and the other two go on to the comparison of whole
        // rows.
        const auto key = std::ranges::find_if(keys, [&](const auto& each) { return each[left] != each[right]; });
        if (key != keys.end())
            return (*key)[left] < (*key)[right];
        return std::lexicographical_compare(rows_[left].begin(), rows_[left].end(), rows_[right].begin(),
                                            rows_[right].end());
    });

    std::vector<ValueList> sorted;
    sorted.reserve(rows_.size());
    // Rows are moved out only now, since the comparison above still reads them through their old
    // indices.
    for (const size_t record : order)
        sorted.push_back(std::move(rows_[record]));
    rows_ = std::move(sorted);
    notify(true);
    first();
}

} // namespace vortil
