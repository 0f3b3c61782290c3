/*
 * Checks the data layer from the in-memory table up to queries sent through a connection to the
 * payroll service. The first test needs no server. The others run once for each database engine,
 * on a fixture that logs in and chooses a company before its query is used, and they read results
 * back through texts or the fields.
 */
#include "data/SClientDataSet.h"
#include "data/memory_dataset.h"
#include "data/selection.h"
#include "server/payroll_server.h"
#include "support/test_payroll.h"

namespace vortil::test {
namespace {

// Moves the cursor through the whole set and leaves it at the end, so a caller that needs a
// current record has to locate it again.
QStringList texts(DataSet& records, const char* field) {
    QStringList found;
    for (records.first(); !records.eof(); records.next())
        found << records.field(field).asString();
    return found;
}

} // namespace

TEST(MemoryDataSet, KeepsItsIndexAndTellsOfEveryMove) {
    constexpr FieldDef kFields[] = {{"A", FieldType::Integer}, {"B", FieldType::Integer}, {"Name", FieldType::Text, 4}};
    MemoryDataSet records("Cds", kFields, "a; b ", nullptr);
    records.createDataSet();
    // The rows go in out of order. Null sorts before numbers, the two rows with a = 2 are ordered
    // by b, and the name is cut to its four characters.
    for (const ValueList& row : {ValueList{10, 1, "Perla fina"}, {2, 5, "dos"}, {2, 1, "uno"}, {{}, 9, "nulo"}}) {
        records.insert();
        for (Field& field : records.fields())
            field.setValue(row[field.index()]);
        records.post();
    }
    int moves = 0;
    records.AfterScroll = [&] { ++moves; };
    EXPECT_THAT(texts(records, "NAME"), ElementsAre("nulo", "uno", "dos", "Perl"));
    // first() and three next() calls land on a record; the fourth next() reaches the end and is
    // not reported.
    EXPECT_EQ(moves, 4);

    EXPECT_TRUE(records.locate("a;b", {2.0, "5"}));
    // Without Match::Leading the whole text has to match. The failed search leaves the cursor on
    // the record found before.
    EXPECT_FALSE(records.locate("name", {"per"}));
    EXPECT_EQ(records.field("name").asString(), "dos");
    records.edit();
    records.field("a").setValue(11);
    // Moving away posts the open edit. With a = 11 the row now sorts after the one with 10, and no
    // edit is open for the last assignment.
    EXPECT_TRUE(records.locate("name", {"per"}, Match::Leading));
    EXPECT_THAT(texts(records, "name"), ElementsAre("nulo", "uno", "Perl", "dos"));
    EXPECT_THROW(records.field("a").setValue(1), DatabaseError);
}

class ServerDataSet : public testing::TestWithParam<Engine> {
protected:
    ServerDataSet() {
        connection.settings.server.programId = "VNmVelto.VNmVeltoDmr";
        connection.open();
        connection.call("ProgramLogin", {Value(ValueList{"mark", "ADMIN", "", "A", 1, "", "", "DCOM"}), {}, {}});
        connection.call("AsignaEmpresa", {Value(ValueList{1})});
        query.setRemoteServer(&connection);
    }

    // The order of the members matters: service takes its source from payroll, and query, which is
    // given a pointer to connection, is destroyed before it.
    TestPayroll payroll{GetParam()};
    suite::PayrollService service{payroll.source()};
    SDCOMConnection connection{"Connection", nullptr};
    SClientDataSet query{"Qry", "DtsPTemporal", nullptr};
};
ON_BOTH_DATABASES(ServerDataSet);

TEST_P(ServerDataSet, BindsByNameAndGivesTypedFieldsWithoutPadding) {
    // Bogotá's clocks skipped the midnight of 3 May 1992.
    qputenv("TZ", "America/Bogota");
    payroll.addContract(1012345678, "Muñoz  ", {},
                        "cod_carg = 'OP  ', fec_ingr = '1992-05-03', act_hora = '2025-09-01 08:30:00'");
    constexpr FieldDef kFields[] = {{"FEC_INGR", FieldType::DateTime},
                                    {"cod_carg", FieldType::FixedText, 6},
                                    {"cod_empl", FieldType::Float},
                                    {"act_hora", FieldType::DateTime},
                                    {"con_fij1", FieldType::Float}};
    query.defineFields(kFields);
    // Names are matched without regard to case, so :Cargo and :CARGO are one parameter, as are
    // :day and :DAY. The quoted ':text' is a plain string, which leaves two.
    query.setSql({"select * from nm_contr", "where cod_carg = :Cargo and cod_carg <> ':text' and cod_carg <= :CARGO",
                  "and fec_ingr >= :day and fec_ingr <= :DAY"});
    ASSERT_THAT(query.params(), SizeIs(2));
    query.params()[0].value = "OP";
    query.param("Day").value = day(1992, 5, 3);
    query.open();

    QStringList record;
    for (const Field& field : query.fields())
        record << field.asString();
    EXPECT_THAT(record, ElementsAre("03/05/1992", "OP", "1012345678", "01/09/2025 08:30:00", ""));
}

TEST_P(ServerDataSet, AFailureRaisesAndLeavesItClosed) {
    // The last one fails only after it has given rows.
    for (const char* text :
         {"select nothing from nm_conce", "select 1 from nowhere",
          "select abs(cod_conc - 9223372036854775807 - 1 - case cod_conc when 71 then 71 else 0 end) "
          "from nm_conce"}) {
        query.setSql({text});
        EXPECT_THROW(query.open(), DatabaseError) << text;
        EXPECT_FALSE(query.isOpen());
    }
    query.setSql({"select count(*) as n from gn_empre"});
    query.open();
    EXPECT_EQ(query.field("N").asInteger(), 2);
}

TEST_P(ServerDataSet, ConditionsGoBeforeTheOrderLineAndBindEveryAlternative) {
    const auto run = [&](const QString& base, const Selection& selection) {
        const SelectionQuery built = buildSelection(base, selection);
        query.close();
        query.setSql(built.lines);
        for (const Param& param : built.params)
            query.param(param.name).value = param.value;
        query.open();
        return texts(query, "nombre");
    };
    // The condition must hold for both sides of the or; added without brackets, it would bind to
    // cod_prot = 2 alone and let rows of the other company in. The double blank and mixed case
    // test how the order line is found.
    const QString base = "select cod_empr, rtrim(nom_prot) as nombre from nm_tprot where cod_prot = 1 or cod_prot = 2 "
                         "Order  By cod_prot desc";
    EXPECT_THAT(run(base, {.company = 2}), ElementsAre("Vacío", "Ahorros 2"));
    EXPECT_THAT(run(base, {.condition = " AND 1=0 "}), IsEmpty());
    EXPECT_THAT(run(base, {.criteria = {{"nombre", Comparison::StartsWith, "aho"}}, .orderings = {{"cod_empr", true}}}),
                ElementsAre("Ahorros 2", "Ahorros 1"));
    // A base without a where has to be given one.
    EXPECT_THAT(run("select nom_empr as nombre from gn_empre", {.company = 2}), ElementsAre("Compañía Dos"));
}

} // namespace vortil::test
