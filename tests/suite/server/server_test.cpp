#include "server/payroll_server.h"
#include "support/test_payroll.h"

namespace vortil::test {

class Server : public testing::TestWithParam<Engine> {
protected:
    int logIn(const QString& user, const QString& sessionMark = "mark") {
        return call("ProgramLogin",
                    {Value(ValueList{sessionMark, user, "", "A", 1, "VNmVelto", "127.0.0.1", "DCOM"}), {}, {}})
            .toInt();
    }
    Value call(const QString& method, ValueList arguments) { return server.call(method, arguments); }
    bool enter(int company) {
        return errorOf([&] { call("AsignaEmpresa", {Value(ValueList{company})}); }).isEmpty();
    }
    bool runs(const QString& text) {
        return errorOf([&] { server.fetch("DtsPTemporal", text, {}); }).isEmpty();
    }

    TestPayroll payroll{GetParam()};
    suite::PayrollServer server{payroll.source()};
};
ON_BOTH_DATABASES(Server);

TEST_P(Server, AnswersOnlyAUserWhoWasGrantedTheCompany) {
    struct Case {
        const char* user;
        int company;
        int status;
        bool granted;
    };
    EXPECT_FALSE(enter(1));
    for (const Case& each : {Case{"ADMIN", 2, 0, true},
                             {"NADIE", 1, 1, false},
                             {"NOMINA", 1, 0, true},
                             {"NOMINA", 2, 0, false},
                             {"LECTOR", 1, 0, true},
                             {"CONSULTA", 1, 0, false},
                             {"BLOQUEO", 1, 0, false},
                             {"SOLO", 1, 0, false},
                             {"", 1, 0, false},
                             {"x' or '1'='1", 1, 1, false}}) {
        SCOPED_TRACE(each.user);
        EXPECT_EQ(logIn(each.user), each.status);
        EXPECT_FALSE(runs("select * from nm_contr"));
        EXPECT_EQ(enter(each.company), each.granted);
        EXPECT_EQ(runs("select * from nm_contr"), each.granted);
    }
    logIn("NOMINA");
    EXPECT_TRUE(enter(1));
    EXPECT_FALSE(enter(2) || runs("select * from nm_contr"));
    EXPECT_EQ(logIn("ADMIN", ""), 2);
    ASSERT_TRUE(enter(1));
    call("ActualizarSalidas", {"VNmVelto"});
    EXPECT_FALSE(runs("select * from nm_contr"));
}

TEST_P(Server, NoTextChangesData) {
    if (GetParam() == Engine::PostgreSQL)
        payroll.sql("create function wipe() returns int language sql as 'delete from nm_conce returning 1'");
    logIn("ADMIN");
    ASSERT_TRUE(enter(1));
    for (const char* text : {"delete from nm_conce", "select 1; delete from nm_conce", "pragma query_only = 0",
                             "with gone as (delete from nm_conce returning 1) select * from gone",
                             "select * into copy from nm_conce", "select wipe()"}) {
        runs("select set_config('default_transaction_read_only', 'off', false)");
        EXPECT_FALSE(runs(text)) << text;
    }
    EXPECT_THAT(server.fetch("DtsPTemporal", "select * from nm_conce", {}).rows, SizeIs(22));
}

using Schema = testing::TestWithParam<Engine>;
ON_BOTH_DATABASES(Schema);

/// The test's connection never switches SQLite's foreign keys on, as the `sqlite3` shell does not.
TEST_P(Schema, RefusesWhatAReportWouldLoseOrMisreadAndSaysWhere) {
    struct Case {
        const char* statement;
        const char* table;
        const char* column;
    };
    // "#" is each table of entries.
    constexpr Case kCases[] = {
        {"insert into # values (1, 1, 'C1', 99, '2025-09-15', 'N', 0, 0, 5)", "#", "cod_conc"},
        {"insert into # values (1, 1, '0C1', 1, '2025-09-15', 'N', 0, 0, 5)", "#", "nro_cont"},
        {"insert into # values (2, 1, 'C1', 1, '2025-09-15', 'N', 0, 0, 5)", "#", "cod_empr"},
        {"insert into # values (1, 1, 'C1', 1, null, 'N', 0, 0, 5)", "#", "fec_acum"},
        {"insert into # values (1, 1, 'C1', 1, '2025-09-15', null, 0, 0, 5)", "#", "tip_nomi"},
        {"update # set tip_nomi = ''", "#", "tip_nomi"},
        {"update # set cod_conc = 99", "#", "cod_conc"},
        {"insert into nm_contr (cod_empr, cod_empl, nro_cont, for_pago) values (1, 9, 'C1', 'G')", "nm_contr",
         "cod_empl"},
        {"insert into nm_contr (cod_empr, cod_empl, nro_cont) values (1, 1, 'C2')", "nm_contr", "for_pago"},
        {"update nm_contr set for_pago = 'g'", "nm_contr", "for_pago"},
        {"insert into nm_noved values (1, 1, 'C2', 60, 5)", "nm_noved", "nro_cont"},
        {"insert into nm_noved values (1, 1, 'C1', 99, 5)", "nm_noved", "cod_conc"},
        {"insert into nm_cuent values (1, 1, 'C2', 'EPS', 1, null, null, null)", "nm_cuent", "nro_cont"},
        {"insert into nm_encar (cod_empr, cod_empl, nro_cont) values (1, 1, 'C2')", "nm_encar", "nro_cont"},
        {"delete from nm_conce", "nm_conce", "cod_conc"},
        {"update nm_conce set cod_conc = 99 where cod_conc = 2", "nm_conce", "cod_conc"},
        {"delete from nm_contr", "nm_contr", "nro_cont"},
        {"update nm_contr set nro_cont = 'C2'", "nm_contr", "nro_cont"},
        {"delete from bi_emple", "bi_emple", "cod_empl"},
        {"update bi_emple set cod_empl = 9", "bi_emple", "cod_empl"},
    };
    TestPayroll payroll(GetParam());
    payroll.addContract(1, "Mora", {{1, 5}, {.code = 2, .table = "nm_acumu"}});
    for (const Case& each : kCases) {
        for (const char* entries : {"nm_preno", "nm_acumu"}) {
            const QString statement = QString(each.statement).replace('#', entries);
            EXPECT_THAT(errorOf([&] { payroll.sql(statement); }),
                        testing::AllOf(Has(QString(each.table).replace('#', entries)), Has(each.column)))
                << statement.toStdString();
        }
    }
    // SQLite would keep these as texts, to be summed, compared or read wrongly.
    for (const char* change :
         {"update nm_preno set val_acum = '1.423.500,00'", "update nm_preno set fec_acum = '30/09/2025'",
          "update nm_preno set fec_acum = '2025-09-31'", "update nm_contr set sue_basi = '850,000'",
          "insert into bi_emple (cod_empr, cod_empl) values (1, '52,000')"})
        EXPECT_THROW(payroll.sql(change), DatabaseError) << change;

    for (const char* harmless :
         {"update nm_contr set nro_cont = 'C1 ', cod_carg = 'NADA'", "delete from nm_conce where cod_empr = 2",
          "delete from gn_ccost", "delete from nm_preno", "delete from nm_acumu", "delete from nm_contr"})
        EXPECT_EQ(errorOf([&] { payroll.sql(harmless); }), "");
}

TEST(Source, AWrongPathIsAnErrorAndNoNewFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("typo.sqlite");
    EXPECT_THAT(errorOf([&] { const suite::PayrollServer server(suite::DatabaseSource::parse(path)); }), Has(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Source, NoMessageShowsThePassword) {
    for (const char* url :
         {"postgresql://ana:s3cret@127.0.0.1:1/pay", "postgresql://127.0.0.1:1/pay?password=s3cret",
          "postgre://ana:s3cret@host/pay", "postgresql:/ana:s3cret@host/pay", "postgresql://ana:1/s3cret@host/pay",
          "postgresql://ana:s3cret#@host/pay", "postgresql://ana:1?s3cret@host/pay", "host=db password=s3cret",
          "ana:s3cret@db/pay", "postgresql://db/pay&password=s3cret"}) {
        const QString message = errorOf([&] { const suite::PayrollServer server(suite::DatabaseSource::parse(url)); });
        EXPECT_THAT(message, Has("base de datos")) << url;
        EXPECT_THAT(message, Not(Has("s3cret"))) << url;
    }
    EXPECT_EQ(suite::DatabaseSource::parse("postgresql://ana:p%40ss@host/pay").password, "p@ss");
}

} // namespace vortil::test
