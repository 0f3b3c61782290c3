#include "server/sqlite_schema.h"

#include <QRegularExpression>

namespace vortil::suite {
namespace {

/// Qt knows an SQLite column's type only by these plain names. RTRIM ignores trailing blanks, as `char` does.
/// SQLite would also take a text for an amount or an id, or any text for a date, and give a wrong sheet without a word;
/// the checks refuse those. Adding no days shows up a day that the month does not have.
constexpr std::pair<const char*, const char*> kTypes[] = {
    {R"( collate "C")", ""},
    {R"((\w+) double precision)", R"(\1 real check (typeof(\1) in ('real', 'null')))"},
    {R"((\w+) (timestamp|date)\b)",
     R"(\1 \2 check (\1 is date(\1, '+0 days') or substr(\1, 1, 19) is datetime(substr(\1, 1, 19), '+0 days') and )"
     R"((length(\1) = 19 or length(\1) <= 26 and \1 glob '*.[0-9]*' and rtrim(substr(\1, 20), '0123456789') = '.')))"},
    {R"(\bsmallint\b)", "integer"},
    {R"(\bvarchar\(\d+\))", "text"},
    {R"(\bchar\(\d+\))", "text collate rtrim"},
    {R"(\bbytea\b)", "blob"},
};

/// The triggers of one foreign key, whose columns have the same names in both tables.
QStringList foreignKeyTriggers(const QString& child, const QString& parent, const QString& columns) {
    const auto keyOf = [&](const QString& row) { return '(' + row + QString(columns).replace(", ", ", " + row) + ')'; };
    const auto found = [&](const QString& table, const QString& row) {
        return QString("exists (select 1 from %1 where (%2) = %3)").arg(table, columns, keyOf(row));
    };
    const auto refuse = [&](const QString& event, const QString& table, const QString& when, const QString& reason) {
        const QString name = QStringList{child, parent, table, event.section(' ', 0, 0)}.join('_');
        return QString("create trigger %1 before %2 on %3 when %4 begin select raise(abort, '%3 (%5): %6'); end")
            .arg(name, event, table, when, columns, reason);
    };
    const QString update = "update of " + columns;
    const QString missing = "esa clave no existe en " + parent;
    const QString needed = child + " necesita esa fila";
    return {
        refuse("insert", child, "not " + found(parent, "new."), missing),
        refuse(update, child, "not " + found(parent, "new."), missing),
        refuse("delete", parent, found(child, "old."), needed),
        refuse(update, parent, keyOf("old.") + " is not " + keyOf("new.") + " and " + found(child, "old."), needed)};
}

/// Drops the time of the column %2, as PostgreSQL's `date` does. %3 is the event.
constexpr const char* kDayTrigger = "create trigger %1_%2_%3 after %3 on %1 when length(new.%2) > 10 "
                                    "begin update %1 set %2 = substr(%2, 1, 10) where rowid = new.rowid; end";

QStringList triggersOf(const QString& table, const QString& definition) {
    QStringList triggers;
    for (const auto& key : QRegularExpression(R"(foreign key \((.*)\) references (\w+))").globalMatch(definition))
        triggers << foreignKeyTriggers(table, key.captured(2), key.captured(1));
    for (const auto& day : QRegularExpression(R"((\w+) date\b)").globalMatch(definition)) {
        for (const char* event : {"insert", "update"})
            triggers << QString(kDayTrigger).arg(table, day.captured(1), event);
    }
    return triggers;
}

} // namespace

QStringList inSqlite(QString statement) {
    const QString table = QRegularExpression(R"(create table (\w+))").match(statement).captured(1);
    const QStringList triggers = triggersOf(table, statement);
    for (const auto& [pattern, type] : kTypes)
        statement.replace(QRegularExpression(pattern), type);
    // A refusal gives nothing but the check's name.
    statement.replace(QRegularExpression(R"(\n( +(\w+) .*?) check )"), "\n\\1 constraint \"" + table + ".\\2\" check ");
    return QStringList{statement} + triggers;
}

} // namespace vortil::suite
