#pragma once

#include <QStringList>

namespace vortil::suite {

/// The statements that give SQLite what one statement of the schema gives PostgreSQL: the same types and the same
/// refusals, also for a writer that never switches foreign keys on.
QStringList inSqlite(QString statement);

} // namespace vortil::suite
