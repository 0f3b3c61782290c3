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

TEST(Schema, SqliteRefusesWhatItWouldSumOrCompareWrongly) {
    TestPayroll payroll(Engine::SQLite);
    EXPECT_THROW(payroll.addContract(1, "Mora", {{1, "1.423.500,00"}}), DatabaseError);
    EXPECT_THROW(payroll.addContract(2, "Mora", {{.date = "30/09/2025"}}), DatabaseError);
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
