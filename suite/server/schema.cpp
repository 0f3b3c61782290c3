#include "server/schema.h"

#include "core/errors.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vortil::suite {
namespace {

constexpr const char* kSchema =
#include "schema.sql.inc"
    ;

/// Qt knows an SQLite column's type only by these plain names. RTRIM ignores trailing blanks, as `char` does.
/// SQLite would also take a text for a number that it sums, or any text for a date that it compares, and give a wrong
/// sheet without a word; the checks refuse those.
constexpr std::pair<const char*, const char*> kSqliteTypes[] = {
    {R"( collate "C")", ""},
    {R"((num_dias|can_acum|val_acum|sal_nove) double precision)", R"(\1 real check (typeof(\1) in ('real', 'null')))"},
    {R"((fec_acum|fec_ienc|fec_fenc) timestamp)", R"(\1 timestamp check (\1 is date(\1) or \1 is datetime(\1)))"},
    {R"(\bsmallint\b)", "integer"},
    {R"(\bdouble precision\b)", "real"},
    {R"(\bvarchar\(\d+\))", "text"},
    {R"(\bchar\(\d+\))", "text collate rtrim"},
    {R"(\bbytea\b)", "blob"},
};

QStringList statementsFor(DatabaseSource::Engine engine) {
    QString schema = QString(kSchema).remove(QRegularExpression("--.*"));
    if (engine == DatabaseSource::Engine::SQLite) {
        for (const auto& [pattern, type] : kSqliteTypes)
            schema.replace(QRegularExpression(pattern), type);
    }
    return schema.trimmed().split(';', Qt::SkipEmptyParts);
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
    if (!aside.isValid() || !QFile::rename(aside.filePath("payroll"), source.name))
        throw Error(QString("No se pudo crear el archivo %1.").arg(source.name));
}

} // namespace vortil::suite
