/*
 * Stores the statements of a run compactly and plays them back on the database driver, to time the
 * SQL without the rest of the server. Texts are kept once, while their uses and values go into two
 * queues; replay reads both in the order in which add filled them.
 */
#include "sql_floor.h"

#include "core/errors.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlRecord>

namespace vortil::bench {
namespace {

void check(bool succeeded, const QSqlQuery& query) {
    if (!succeeded)
        throw DatabaseError(query.lastError().text());
}

} // namespace

void StatementLog::add(const QString& text, std::span<const Param> params) {
    // A new text gets the index that it is about to have in texts_. Sending A, B, A stores two
    // texts and the statements 0, 1, 0.
    const auto [entry, isNew] = textIndex_.try_emplace(text, texts_.size());
    if (isNew)
        texts_.emplace_back(text);
    statements_.push_back(entry->second);
    for (Value& value : texts_[entry->second].valuesFrom(params))
        values_.push_back(std::move(value));
}

double StatementLog::replay(const suite::DatabaseSource& source) const {
    suite::Database database(source, suite::Database::Access::Read);
    // Converted beforehand: the floor is the driver's work alone.
    std::vector<QVariant> bound;
    bound.reserve(values_.size());
    for (const Value& value : values_)
        bound.push_back(suite::toDriver(value));

    QElapsedTimer clock;
    clock.start();
    database.beginSnapshot({});
    std::vector<QSqlQuery> queries;
    for (const suite::PositionalText& each : texts_) {
        QSqlQuery& query = queries.emplace_back(database.connection());
        query.setForwardOnly(true);
        check(query.prepare(each.text), query);
    }
    std::vector<int> columnCounts(texts_.size());
    auto next = bound.cbegin();
    for (const quint32 index : statements_) {
        QSqlQuery& query = queries[index];
        // The values carry no mark of their statement, so each statement must take exactly as many
        // as add stored for it.
        for (int at = 0; at < std::ssize(texts_[index].names); ++at)
            query.bindValue(at, *next++);
        check(query.exec(), query);
        if (columnCounts[index] == 0)
            columnCounts[index] = query.record().count();
        while (query.next()) {
            // The value is dropped: fetching it is the work to be timed.
            for (int column = 0; column < columnCounts[index]; ++column)
                query.value(column);
        }
    }
    database.endSnapshot();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

} // namespace vortil::bench
