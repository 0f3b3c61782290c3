/*
 * Builds a payroll database for a test, either an SQLite file in the object's own folder or a new
 * PostgreSQL database, with the same rows in both. The constructor creates the tables and
 * catalogues first and then opens the connection that sql and addContract write through.
 * writesAtOnce uses a second connection, so that it can run into locks held by others, and
 * isBeingRead is built on it.
 */
#include "support/test_payroll.h"

#include "server/schema.h"

#include <QUuid>

namespace vortil::test {
namespace {

// Run once, before the catalogues. In these rows ADMIN alone is linked to both companies, and SOLO
// is a user linked to none.
constexpr const char* kUsersAndCompanies[] = {
    "insert into gn_empre (cod_empr, ini_empr, nom_empr, nit_empr) values "
    "(1, 'UNO', 'Compañía Uno, \"La Primera\"', 900123456789), (2, 'DOS', 'Compañía Dos', 800000000)",
    "insert into gn_usuar values ('NOMINA', '1DNNNNN', 'N', null), ('CONSULTA', '1CSSSSN', 'N', null), "
    "('LECTOR', '1CNNNNS', 'N', null), ('BLOQUEO', '1ASSSSS', 'S', 'Cuenta suspendida'), ('SOLO', '1DSSSSS', 'N', null)",
    "insert into gn_uempr values ('ADMIN', 1), ('ADMIN', 2), ('NOMINA', 1), ('CONSULTA', 1), ('LECTOR', 1), ('BLOQUEO', 1)",
};

/// For each company, whose code stands in for "#".
constexpr const char* kCatalogue[] = {
    "insert into nm_conce values (#, 1, 'Sueldo', 'I', 'N'), (#, 2, '  Horas  ', 'I', 'N'), (#, 3, 'Bono', 'I', 'N'), "
    "(#, 50, 'Salud', 'D', 'N'), (#, 51, 'Pensión', 'D', 'N'), (#, 52, 'Fondo', 'D', 'N'), (#, 53, 'Retención', 'D', 'N'), "
    "(#, 60, 'Préstamo', 'D', 'S'), (#, 61, 'Ahorro', 'D', 'S'), (#, 70, 'Minúscula', 'i', 'N'), (#, 71, 'Sin tipo', null, null)",
    "insert into nm_parco values (#, 50, 51, 52, 53)",
    "insert into nm_tprot values (#, 1, 'Ahorros #', 'A'), (#, 2, 'Vacío', 'N')",
    "insert into nm_proto values (#, 1, 61)",
    "insert into nm_entid values (#, 'EPS', 1, 0, 'Salud Uno'), (#, 'EPS', 7, 0, 'Salud Siete'), (#, 'EPS', 9, 3, 'Sucursal'), "
    "(#, 'AFP', 1, 0, 'Fondo Uno'), (#, 'BAN', 12, 0, 'Banco Doce #'), (#, 'BAN', 4464, 0, 'Banco Lejano'), "
    "(#, 'COR', 5, 0, 'Perla Ahorros')",
    "insert into gn_ccost values (#, 10, 'Planta #'), (#, 20, 'ilililililililililililililililililiXXXXX')",
    "insert into bi_cargo values (#, 'OP', 'Operaria #'), (#, 'JE', 'Jefa'), (#, 'AU', 'Auxiliar')",
    "insert into gn_arbol values (#, 1, 'BI', 'S')",
    "insert into gn_nivel values (#, 1, 'BI', 1, 0, 'Título 1'), (#, 1, 'BI', 2, 0, 'Título 2'), (#, 1, 'BI', 3, 0, 'Título 3'), "
    "(#, 1, 'BI', 1, 1, 'Gerencia'), (#, 1, 'BI', 1, 2, 'Fábrica'), (#, 1, 'BI', 2, 21, 'Telares'), "
    "(#, 1, 'BI', 2, 22, 'Tintes'), (#, 1, 'BI', 3, 211, 'Turno A'), (#, 1, 'BI', 3, 212, 'Turno B')",
    "insert into gn_anive values (#, 1, 'BI', 1, 1, 1, 0), (#, 1, 'BI', 2, 1, 2, 0), (#, 1, 'BI', 21, 2, 21, 2), "
    "(#, 1, 'BI', 22, 2, 22, 2), (#, 1, 'BI', 211, 3, 211, 21), (#, 1, 'BI', 212, 3, 212, 21)",
};

QString newPostgresDatabase() {
    const QString socket = qEnvironmentVariable("VORTIL_PG_SOCKET");
    if (socket.isEmpty())
        throw Error("There is no PostgreSQL to test on. Run the tests through scripts/test or scripts/with-postgres.");
    const QString url = "postgresql://vortil@/%1?host=" + socket;
    const QString name = "test_" + QUuid::createUuid().toString(QUuid::Id128);
    // The address is filled in twice: with "postgres", for a connection from which the new
    // database can be created, and then with the new name. Id128 gives 32 hexadecimal digits
    // without braces or hyphens, so the name needs no quotes in SQL.
    suite::Database(suite::DatabaseSource::parse(url.arg("postgres")), suite::Database::Access::Write)
        .execute("create database " + name);
    return url.arg(name);
}

} // namespace

// folder_ is declared before sourceText_, so file() can already be used here. database_ is
// declared last and so is destroyed before the folder is removed.
TestPayroll::TestPayroll(Engine engine)
    : sourceText_(engine == Engine::SQLite ? file("payroll.sqlite") : newPostgresDatabase()) {
    suite::createPayroll(source(), [](suite::Database& database) {
        for (const char* statement : kUsersAndCompanies)
            database.execute(statement);
        for (const char* company : {"1", "2"}) {
            // Each pass makes a new QString, because replace changes it in place; company 2 thus
            // still finds its "#". Names change along with the codes: 'Planta #' becomes 'Planta
            // 2'.
            for (QString statement : kCatalogue)
                database.execute(statement.replace('#', company));
        }
    });
    database_ = std::make_unique<suite::Database>(source(), suite::Database::Access::Write);
    // SQLite then does not wait for the disk on each write. A power cut could damage the file,
    // which matters little for one that goes with the test.
    if (engine == Engine::SQLite)
        sql("pragma synchronous = off");
}

bool TestPayroll::writesAtOnce(const QString& statement) {
    suite::Database writer(source(), suite::Database::Access::Write);
    // SQLite gives up at once on a lock, PostgreSQL after 300 ms.
    writer.execute(source().engine == Engine::SQLite ? "pragma busy_timeout = 0" : "set lock_timeout = '300ms'");
    const QString error = errorOf([&] { writer.execute(statement); });
    // The messages of both engines for a lock contain "lock". Another error is thrown, so that a
    // mistaken statement does not pass for one that had to wait.
    if (!error.isEmpty() && !error.contains("lock"))
        throw Error(error);
    return error.isEmpty();
}

bool TestPayroll::isBeingRead() {
    // SQLite is asked for the whole file. In PostgreSQL, a plain "lock" takes the strongest mode,
    // which conflicts even with the lock of a select; the "do" block gives it the transaction it
    // needs and lets go of it at the end.
    return !writesAtOnce(source().engine == Engine::SQLite ? "begin exclusive" : "do 'begin lock nm_preno; end'");
}

void TestPayroll::addContract(double id, const QString& surname, const std::vector<Entry>& entries,
                              const QString& columns, int company) {
    sql("insert into bi_emple (cod_empr, cod_empl, nom_empl, ape_empl) values (?, ?, 'Ana', ?)",
        {company, id, surname});
    sql("insert into nm_contr (cod_empr, cod_empl, nro_cont, for_pago, cod_arbo, cod_ccos, cod_carg, sue_basi, rmt_nive, "
        "cod_niv1) values (?, ?, 'C1', 'G', 1, 10, 'OP', 1000000, 1, 1)",
        {company, id});
    // Comes after the insert, so it can replace the values set there, such as sue_basi = 1000000.
    // The text goes into the statement as it is.
    if (!columns.isEmpty())
        sql("update nm_contr set " + columns + " where cod_empr = ? and cod_empl = ?", {company, id});
    for (const Entry& entry : entries) {
        // A table name cannot be bound, so it is put into the text. The table must have nine
        // columns in this order, which differs from the order of Entry's fields.
        sql(QString("insert into %1 values (?, ?, 'C1', ?, ?, ?, ?, ?, ?)").arg(entry.table),
            {company, id, entry.code, entry.date, entry.type, entry.days, entry.quantity, entry.amount});
    }
}

} // namespace vortil::test
