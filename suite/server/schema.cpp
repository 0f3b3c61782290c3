/*
 * Creates a payroll from the schema text built into the program. The text is cut into statements
 * for the chosen engine, which run with two starting rows and the caller's `fill` between one
 * begin and one commit. PostgreSQL is filled in place, while an SQLite file is built in a
 * temporary directory and renamed once it is complete.
 */
#include "server/schema.h"

#include "core/errors.h"
#include "server/sqlite_schema.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vortil::suite {
namespace {

constexpr const char* kSchema =
#include "schema.sql.inc"
    ;

QStringList statementsFor(DatabaseSource::Engine engine) {
    // Comments go first, so that a semicolon inside one does not cut a statement in two. `.` stops
    // at the line's end.
    const QString schema = QString(kSchema).remove(QRegularExpression("--.*")).trimmed();
    QStringList statements;
    for (const QString& statement : schema.split(';', Qt::SkipEmptyParts))
        statements << (engine == DatabaseSource::Engine::SQLite ? inSqlite(statement) : QStringList{statement});
    return statements;
}

void build(const DatabaseSource& source, const std::function<void(Database&)>& fill) {
    Database database(source, Database::Access::Write);
    database.execute("begin");
    for (const QString& statement : statementsFor(source.engine))
        database.execute(statement.trimmed());
    database.execute("insert into gn_confi (for_fech) values ('dd/MM/yyyy')");
    database.execute("insert into gn_usuar (cod_usua, der_usua, ind_bloq) values ('ADMIN', '1ASSSSS', 'N')");
    fill(database);
    database.execute("commit");
}

} // namespace

QStringList payrollTables() {
    QStringList names;
    for (const QRegularExpressionMatch& table :
         QRegularExpression(R"(create table (\w+))").globalMatch(QString(kSchema)))
        names << table.captured(1);
    return names;
}

void createPayroll(const DatabaseSource& source, const std::function<void(Database&)>& fill) {
    if (source.engine == DatabaseSource::Engine::PostgreSQL) {
        build(source, fill);
        return;
    }
    if (QFile::exists(source.name))
        throw Error(QString("Ya existe el archivo %1.").arg(source.name));
    // Built aside, so that the name never stands for half a payroll.
    const QTemporaryDir aside(source.name + ".XXXXXX");
    if (aside.isValid())
        build({.name = aside.filePath("payroll")}, fill);
    // The directory lies beside the target, so the move stays on one file system. QFile::rename
    // refuses an existing target, so a file made meanwhile survives.
    if (!aside.isValid() || !QFile::rename(aside.filePath("payroll"), source.name))
        throw Error(QString("No se pudo crear el archivo %1.").arg(source.name));
}

} // namespace vortil::suite
