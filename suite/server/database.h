#pragma once

#include "server/database_source.h"
#include "server/driver_values.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <unordered_map>

namespace vortil::suite {

/// An open connection to a payroll database. Every failure raises DatabaseError.
class Database {
public:
    enum class Access {
        Read,  ///< nothing sent through it can change data, and a missing file is an error
        Write, ///< for the tool that creates a payroll
    };

    Database(const DatabaseSource& source, Access access);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    const QSqlDatabase& connection() const { return connection_; }

    /// Runs one SELECT, with `:name` parameters. Each text is prepared once.
    ResultSet query(const QString& text, std::span<const Param> params = {});
    /// Runs any statement, with a value for each `?`.
    void execute(const QString& text, const ValueList& values = {});

    /// Until endSnapshot(), every query sees those tables as the first query did. Ends a snapshot that is still open.
    void beginSnapshot(const QStringList& tables);
    /// Does nothing outside a snapshot.
    void endSnapshot();

private:
    struct Statement {
        PositionalText positional;
        QSqlQuery query;
        QList<Column> columns;
    };

    void openSqlite(const DatabaseSource& source);
    void openPostgres(const DatabaseSource& source);
    void release();
    Statement& prepared(const QString& text);
    void forbidWriting();
    QStringList readableAmong(const QStringList& tables);

    DatabaseSource::Engine engine_;
    Access access_;
    QSqlDatabase connection_;
    std::unordered_map<QString, Statement> statements_;
    bool inSnapshot_ = false;
};

} // namespace vortil::suite
