#include "server/database.h"

#include "core/errors.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace vortil::suite {
namespace {

/// A day's work sends a few dozen texts; only the criteria of selections can add up to more.
constexpr size_t kMostStatements = 256;

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    const QString reason = error.databaseText().trimmed();
    throw DatabaseError(what + (reason.isEmpty() ? error.driverText() : reason));
}

void check(bool succeeded, const QSqlQuery& query) {
    if (!succeeded)
        fail("La base de datos no pudo ejecutar la consulta: ", query.lastError());
}

void run(QSqlQuery& query, const ValueList& values) {
    for (int at = 0; at < std::ssize(values); ++at)
        query.bindValue(at, toDriver(values[at]));
    check(query.exec(), query);
}

QList<Column> columnsOf(const QSqlRecord& record) {
    QList<Column> columns;
    for (int at = 0; at < record.count(); ++at)
        columns.append({record.fieldName(at), fieldTypeOf(record.field(at).metaType())});
    return columns;
}

/// Most codes repeat from row to row, and a large selection need not hold a copy of each.
void shareEqualTexts(ValueList& row, const ValueList& previous) {
    for (size_t at = 0; at < row.size(); ++at) {
        if (row[at].kind() == Value::Kind::Text && previous[at].kind() == Value::Kind::Text && row[at] == previous[at])
            row[at] = previous[at];
    }
}

std::vector<ValueList> readRows(QSqlQuery& query, const QList<Column>& columns) {
    std::vector<ValueList> rows;
    while (query.next()) {
        ValueList& row = rows.emplace_back();
        row.reserve(columns.size());
        try {
            for (int at = 0; at < columns.size(); ++at)
                row.push_back(fromDriver(query.value(at)));
        } catch (const ConvertError& error) {
            throw DatabaseError(QString("Columna %1: %2").arg(columns[std::ssize(row)].name, messageOf(error)));
        }
        if (rows.size() > 1)
            shareEqualTexts(row, rows[rows.size() - 2]);
    }
    // A failure halfway looks like the end of the rows.
    check(!query.lastError().isValid(), query);
    return rows;
}

QString newConnectionName() {
    static int count = 0;
    return "payroll" + QString::number(++count);
}

} // namespace

Database::Database(const DatabaseSource& source, Access access) : engine_(source.engine), access_(access) {
    auto undo = qScopeGuard([this] { release(); });
    if (engine_ == DatabaseSource::Engine::SQLite)
        openSqlite(source);
    else
        openPostgres(source);
    undo.dismiss();
}

Database::~Database() {
    release();
}

void Database::release() {
    statements_.clear();
    const QString name = std::exchange(connection_, {}).connectionName();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

void Database::openSqlite(const DatabaseSource& source) {
    const QFileInfo file(source.name);
    if (access_ == Access::Read && !file.isFile())
        throw DatabaseError(QString("No existe la base de datos %1.").arg(source.name));

    connection_ = QSqlDatabase::addDatabase("QSQLITE", newConnectionName());
    connection_.setDatabaseName(source.name);
    if (access_ == Access::Read)
        connection_.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000");
    if (!connection_.open())
        fail(QString("No se pudo abrir la base de datos %1: ").arg(source.name), connection_.lastError());

    // SQLite notices missing pages, but reads the lost end of the last one as zeros.
    QSqlQuery pageSize("pragma page_size", connection_);
    if (pageSize.next() && file.size() % std::max(pageSize.value(0).toInt(), 1) != 0)
        throw DatabaseError(QString("El archivo %1 está incompleto o no es una base de datos.").arg(source.name));
}

void Database::openPostgres(const DatabaseSource& source) {
    connection_ = QSqlDatabase::addDatabase("QPSQL", newConnectionName());
    connection_.setDatabaseName(source.name);
    connection_.setHostName(source.host);
    connection_.setPort(source.port);
    // The user's thread waits for the database, so no wait may be endless.
    connection_.setConnectOptions(
        (QStringList{"connect_timeout=10", "keepalives_idle=10", "tcp_user_timeout=30000"} + source.options).join(';'));
    if (!connection_.open(source.user, source.password))
        fail(QString("No se pudo abrir la base de datos %1: ").arg(source.name), connection_.lastError());
    execute("set lock_timeout = '2s'");
    forbidWriting();
}

/// A SELECT could lift this setting, so it is set again before every text that has not yet run under it.
void Database::forbidWriting() {
    if (access_ == Access::Read && engine_ == DatabaseSource::Engine::PostgreSQL)
        execute("set default_transaction_read_only = on");
}

Database::Statement& Database::prepared(const QString& text) {
    if (const auto found = statements_.find(text); found != statements_.end())
        return found->second;

    // Values are bound, so no query has a reason to hold a semicolon.
    static const QRegularExpression kOneSelect(R"(\A\s*select\b[^;]*\z)", QRegularExpression::CaseInsensitiveOption);
    if (!kOneSelect.match(text).hasMatch())
        throw DatabaseError("El servidor solo ejecuta consultas, y una a la vez.");
    if (statements_.size() >= kMostStatements)
        statements_.clear();
    forbidWriting();

    Statement statement{PositionalText(text), QSqlQuery(connection_)};
    statement.query.setForwardOnly(true);
    check(statement.query.prepare(statement.positional.text), statement.query);
    return statements_.emplace(text, std::move(statement)).first->second;
}

ResultSet Database::query(const QString& text, std::span<const Param> params) {
    Statement& statement = prepared(text);
    // A failure spoils PostgreSQL's transaction, in which no statement can be freed; endSnapshot() does it.
    auto forget = qScopeGuard([&] {
        if (!inSnapshot_)
            statements_.erase(text);
    });
    run(statement.query, statement.positional.valuesFrom(params));
    if (statement.columns.isEmpty())
        statement.columns = columnsOf(statement.query.record());
    ResultSet result{statement.columns, readRows(statement.query, statement.columns)};
    forget.dismiss();
    return result;
}

void Database::execute(const QString& text, const ValueList& values) {
    QSqlQuery query(connection_);
    if (values.empty()) {
        check(query.exec(text), query);
    } else {
        check(query.prepare(text), query);
        run(query, values);
    }
}

void Database::beginSnapshot(const QStringList& tables) {
    endSnapshot();
    if (engine_ == DatabaseSource::Engine::SQLite) {
        execute("begin");
        inSnapshot_ = true;
        return;
    }
    const QStringList readable = readableAmong(tables);
    execute("begin isolation level repeatable read, read only");
    inSnapshot_ = true;
    try {
        // A table that is truncated before its first query would look empty even to this transaction. The lock keeps
        // that waiting, and lets every other writer through.
        if (!readable.isEmpty())
            execute("lock table " + readable.join(", ") + " in access share mode");
    } catch (const DatabaseError&) {
        endSnapshot();
        throw;
    }
}

void Database::endSnapshot() {
    if (!std::exchange(inSnapshot_, false))
        return;
    const auto forget = qScopeGuard([this] { statements_.clear(); });
    execute("rollback");
}

/// A payroll of its own may lack a table that no report of it reads, or keep it from this role.
QStringList Database::readableAmong(const QStringList& tables) {
    const Param wanted[] = {{"names", tables.join(',')}};
    const ResultSet found = query("select relname from pg_class where relname = any (string_to_array(:names, ',')) "
                                  "and relkind in ('r', 'p', 'v') and pg_table_is_visible(oid) "
                                  "and has_table_privilege(oid, 'select') order by relname",
                                  wanted);
    QStringList names;
    for (const ValueList& row : found.rows)
        names << row[0].toText();
    return names;
}

} // namespace vortil::suite
