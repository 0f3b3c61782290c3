/*
 * Checks the report that sums contracts by the nodes of a tree, on both databases. The tests store
 * contracts at chosen nodes, load and select them, and compare the printed lines or the exported
 * PDF with figures worked out by hand. Two of them step into the server calls in the middle of a
 * run, to cancel it or to make it fail. The amounts are often chosen so that a total shows which
 * contracts went into it.
 */
#include "support/module_fixture.h"

#include <QApplication>
#include <QTimer>

namespace vortil::test {
namespace {

// The result is a list of SQL assignments, which serves both as an argument of addContract and
// after `set` in an update. Levels left out are written as 0.
QString at(int node, int level1, int level2 = 0, int level3 = 0) {
    return QString("rmt_nive = %1, cod_niv1 = %2, cod_niv2 = %3, cod_niv3 = %4")
        .arg(node)
        .arg(level1)
        .arg(level2)
        .arg(level3);
}

QWidget& progressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "FrmProgress")
            return *window;
    }
    throw Error("There is no progress window.");
}

} // namespace

class Levels : public ModuleOnBoth {
protected:
    /// Contract n earns 10 to the power of n - 1.
    void addFiveContracts() {
        // The amount is multiplied before it is used, so contract 1 gets 1 and contract 3 gets
        // 100. Each contract then has its own digit in a total: 111 means contracts 1, 2 and 3.
        double amount = 0.1;
        for (int id = 1; id <= 5; ++id)
            payroll.addContract(id, "Mora", {{1, amount *= 10}});
    }
};
ON_BOTH_DATABASES(Levels);

TEST_P(Levels, ATreeOfMixedDepthsWorkedOutByHand) {
    payroll.addContract(1, "a", {{1, 1000}, {50, 100}}, at(212, 2, 21, 212));
    // Turno A sums this contract and the next: 2.000 + 3.000,50 earned and 150 + 50 deducted, with
    // the null amount counting as nothing, which gives 5.000,50 200,00 4.800,50.
    payroll.addContract(2, "b", {{1, 2000}, {70, 150}, {71, 50}}, at(211, 2, 21, 211));
    payroll.addContract(3, "c", {{1, 3000.5}, {50, {}}}, at(211, 2, 21, 211));
    // The entry of type X counts, giving 300 + 100 = 400, while the 7 in nm_acumu stays out until
    // the other source is chosen below.
    payroll.addContract(4, "d", {{1, 300}, {.amount = 100, .type = "X"}, {.amount = 7, .table = "nm_acumu"}},
                        at(22, 2, 22));
    payroll.addContract(5, "e", {{1, 1'200'000.5}}, at(1, 1));
    payroll.addContract(6, "not in the tree", {{1, 60}}, at(99, 0));
    payroll.addContract(7, "code without a name", {{1, 70}}, at(22, 8, 22));
    // In binary floating point 0.1 + 0.2 - 0.3 leaves a trace above zero, yet the contract must be
    // left out as one without a net. Otherwise its 0,30 would show in Gerencia's row.
    payroll.addContract(8, "net of zero", {{1, 0.1}, {2, 0.2}, {50, 0.3}}, at(1, 1));
    payroll.addContract(9, "negative net", {{1, 5}, {50, 6}}, at(1, 1));
    payroll.addContract(10, "no entries", {}, at(1, 1));
    payroll.addContract(1, "other company", {{1, 9}}, at(1, 1), 2);
    loadAndSelect();

    EXPECT_THAT(levelLines(),
                ElementsAre("60,00 0,00 60,00", "Gerencia 1.200.000,50 0,00 1.200.000,50", "Fábrica", "Telares",
                            "Turno A 5.000,50 200,00 4.800,50", "Turno B 1.000,00 100,00 900,00",
                            "TOTAL Telares 6.000,50 300,00 5.700,50", "Tintes 400,00 0,00 400,00",
                            "TOTAL Fábrica 6.400,50 300,00 6.100,50", "NO EXISTE EN BASE DE DATOS",
                            "Tintes 70,00 0,00 70,00", "TOTAL NO EXISTE EN BASE DE DATOS 70,00 0,00 70,00",
                            "1.206.531,00 300,00 1.206.231,00"));
    const Pdf pdf(payroll.file("report.pdf"));
    // The margin, then 2, 10 and 18 pixels.
    EXPECT_NEAR(pdf.boxOf(0, "Fábrica").left(), 10.53, 0.05);
    // Boxes are measured in millimetres; at 96 pixels to the inch the step of 8 pixels is 2.12.
    EXPECT_NEAR(pdf.boxOf(0, "Telares").left(), 12.65, 0.05);
    EXPECT_NEAR(pdf.boxOf(0, "Turno").left(), 14.76, 0.05);

    acceptParameters({"RdGrpTablas=1"});
    select();
    EXPECT_EQ(levelLines().constLast(), "7,00 0,00 7,00");

    // A group that begins with its own node has no header, and a level without a title names no node.
    payroll.addContract(11, "f", {{1, 1}}, at(21, 2, 21));
    // Without this row the nodes of level 3 print their figures alone. The group of Telares, where
    // contract 11 sits, also ends without a TOTAL line, so Tintes follows directly.
    payroll.sql("delete from gn_nivel where num_nive = 3 and cod_nive = 0");
    loadAndSelect();
    EXPECT_THAT(levelLines().mid(2, 5), ElementsAre("Fábrica", "Telares 1,00 0,00 1,00", "5.000,50 200,00 4.800,50",
                                                    "1.000,00 100,00 900,00", "Tintes 400,00 0,00 400,00"));
}

TEST_P(Levels, SeveralPagesAddUpToThePayslipsToTheCent) {
    payroll.sql("update gn_empre set nom_empr = ?", {QString("Larga Razón Social ").repeated(4)});
    // Each contract's ,005 is rounded up to ,01 before it is added, so the report ends in ,60;
    // adding the raw amounts would give ,30.
    for (int id = 1; id <= 60; ++id)
        payroll.addContract(id, "Mora", {{1, 2'000'000'000.005}, {50, 1'000'000'000}}, at(1, 1, id));
    loadAndSelect();
    EXPECT_EQ(payslips().at(59).totals, "TOTALES|$2.000.000.000,01|$1.000.000.000,00|$1.000.000.000,01");

    const Pdf pdf = exportReport("BitBtn1").value();
    ASSERT_EQ(pdf.pageCount(), 2);
    QStringList rows;
    for (const int page : {0, 1}) {
        const QStringList lines = pdf.lines(page);
        EXPECT_THAT(lines, Contains(Has("Página: " + QString::number(page + 1))));
        EXPECT_THAT(lines, Contains("Dependencia Devengado Deducciones Valor Neto"));
        EXPECT_EQ(lines.back(), "VNmVelto ADMIN");
        rows << lines.filter("Gerencia");
    }
    EXPECT_THAT(rows, SizeIs(60));
    EXPECT_THAT(pdf.lines(1), Contains("120.000.000.000,60 60.000.000.000,00 60.000.000.000,60"));
    EXPECT_GE(pdf.boxOf(1, "120.000.000.000,60").left(), 100);
    EXPECT_GT(pdf.boxOf(1, "60.000.000.000,00").left() - pdf.boxOf(1, "120.000.000.000,60").right(), 2.5);
    // The company's name takes a second line, and the titles make room for it.
    EXPECT_EQ(pdf.text(0, {50, 13, 125, 8}).count("Social"), 4);
    EXPECT_GT(pdf.boxOf(0, "Despredible").top(), 21);

    // The net is 999,995, which rounds up, although the rounded totals are 999,99 apart.
    payroll.addContract(61, "Mora", {{1, 2'000'000.001}, {50, 1'999'000.006}});
    select({{"Identificación", "es igual a", "61"}});
    EXPECT_EQ(payslips().at(0).totals, "TOTALES|$2.000.000,00|$1.999.000,01|$1.000,00");
    EXPECT_EQ(levelLines().constLast(), "2.000.000,00 1.999.000,01 1.000,00");
}

TEST_P(Levels, CancelStillSumsTheContractJustAnnouncedAndTheFormStaysLocked) {
    addFiveContracts();
    loadAndSelect();
    QStringList announced;
    server.before = [&](const QString& call) {
        if (call != "DtsPTemporal")
            return;
        EXPECT_FALSE(form().isEnabled());
        announced << textOf(progressWindow(), "lblSubMensaje");
        // The first Cancel is answered with no and the second with yes. The timer puts the click
        // off until the run next processes events, because this hook runs inside a server call.
        if (announced.size() <= 2) {
            answer(announced.size() == 2);
            QTimer::singleShot(0, &frame, [] { click(progressWindow(), "BtnCancel"); });
        }
    };
    // The yes belongs to the second call, and contract 3, announced after it, is still summed: 1 +
    // 10 + 100 = 111.
    EXPECT_THAT(levelLines(), ElementsAre("Gerencia 111,00 0,00 111,00", "111,00 0,00 111,00"));
    EXPECT_THAT(announced, ElementsAre("", "[              2] Ana Mora", "[              3] Ana Mora"));
    EXPECT_THAT(messages(), SizeIs(2));
    EXPECT_TRUE(form().isEnabled());
}

TEST_P(Levels, AFailingContractIsNamedAndLeavesNoHalfRow) {
    addFiveContracts();
    payroll.sql("update nm_contr set " + at(22, 2, 22) + " where cod_empl = 3");
    loadAndSelect();
    // Index 2 is the third lookup, the first one for contract 3. The run ends there: 11 is
    // contracts 1 and 2, and neither a row for contract 3 nor the amounts of 4 and 5 appear.
    server.fail("DtsPGnNivel", 2);
    EXPECT_THAT(levelLines(), ElementsAre("Gerencia 11,00 0,00 11,00", "11,00 0,00 11,00"));
    EXPECT_THAT(messages(), ElementsAre("3 falla de prueba"));
}

TEST_P(Levels, NeedADefaultTreeAndPrintZerosForNoRows) {
    payroll.addContract(1, "Mora", {});
    payroll.sql("update gn_arbol set cap_fija = 'N'");
    loadAndSelect();
    EXPECT_THAT(levelLines(), IsEmpty());
    EXPECT_THAT(messages(), ElementsAre("No Existe Arbol Por Defecto"));
    // The default tree is looked up again for each report, as no new load or selection comes
    // between the two attempts.
    payroll.sql("update gn_arbol set cap_fija = 'S'");
    EXPECT_THAT(levelLines(), ElementsAre("0,00 0,00 0,00"));
}

} // namespace vortil::test
