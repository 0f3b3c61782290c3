/*
 * Compares printed payslips with figures and headings worked out by hand, on both SQLite and
 * PostgreSQL. A test writes contracts, entries and related rows into the test payroll, accepts
 * parameters, selects contracts and then reads the payslips back from the report. After a change
 * of parameters or company it selects again before the next reading. One contract may come back as
 * several blocks, one for each sheet, and a contract without entries gives none. The period is
 * September 2025, and many cases sit on its first or last day or just outside.
 */
#include "support/module_fixture.h"

#include <QAbstractItemView>

namespace vortil::test {

using testing::UnorderedElementsAre;

using Payslips = ModuleOnBoth;
ON_BOTH_DATABASES(Payslips);

TEST_P(Payslips, OneSheetWorkedOutByHand) {
    // The entries dated on the 1st and in the last microsecond of the 30th are inside the period,
    // 31 August and 1 October are outside, and type V is dropped by ChkBoxnom_vaca=0. So Sueldo is
    // 1.000.000 + 1.000.000,50, with 15 + 15 = 30 beside it.
    payroll.addContract(
        1012345678, "Muñoz Peña",
        {{1, 1'000'000, 15, 15, "2025-09-01"},
         {1, 1'000'000.5, 15, 15, "2025-09-30 23:59:59.999999", "X"},
         {1, 77, 1, 1, "2025-08-31"},
         {1, 88, 1, 1, "2025-10-01"},
         {1, 99, 1, 1, "2025-09-15", "V"},
         {2, 2.675, 0.6},
         {3, {}, 0.5},
         {50, 80'000, 4, 30},
         {51, 80'000, 4},
         {53, 250'000, 12.5},
         {70, 10, -3},
         {71, 20, 2}},
        "sue_basi = 2000000, con_fij1 = 100, con_fij3 = 0.5, fec_ingr = '2019-04-02 08:00:00', tip_rete = '2'");
    payroll.sql("update bi_emple set tel_trab = '4321', dir_part = 'Piso 3'");
    // The EPS row starts before the period ends. The AFP row has no start date, so its entity 1 is
    // printed and the previous one, 7, is not used.
    payroll.sql("insert into nm_cuent values (1, 1012345678, 'C1', 'EPS', 1, '2020-01-01', null, null), "
                "(1, 1012345678, 'C1', 'AFP', 1, null, '7', null)");
    // With the fixed amounts included, the salary is 2.000.000 + 100 + 0,50 = 2.000.100,50.
    loadAndSelect({"ChkBoxnom_vaca=0", "CBIncluirFijos=1", "EdtSecuencial=12345678"});

    const std::vector<Payslip> sheet = payslips();
    ASSERT_THAT(sheet, SizeIs(1));
    EXPECT_EQ(sheet[0].number + ' ' + sheet[0].employee, "12345678 1012345678 Muñoz Peña Ana");
    const std::pair<const char*, const char*> header[] = {{"company", "Compañía Uno, \"La Primera\""},
                                                          {"nit", "NIT: 900123456789"},
                                                          {"health", "Ent. Salud Salud Uno"},
                                                          {"pension", "Ent. Pensión Fondo Uno"},
                                                          {"procedure", "Procedimiento 2"},
                                                          {"withholding", "Retención (%) 12,50"},
                                                          {"period", "Período de 01/sept/2025 al 30/sept/2025"},
                                                          {"place", "Ubicacion Piso 3"},
                                                          {"phone", "Extensión 4321"},
                                                          {"joined", "02/04/2019"},
                                                          {"position", "OP Operaria 1"},
                                                          {"centreTitle", "Centro de Costos"},
                                                          {"centre", "10 Planta 1"},
                                                          {"salary", "$2.000.100,50"},
                                                          {"assignment", "NO"}};
    for (const auto& [name, expected] : header)
        EXPECT_EQ(sheet[0].header[name], expected);
    // As a double, 2.675 lies slightly below its written value, so plain rounding to two decimals
    // would print 2,67. The null amount of Bono prints as 0,00 and the -3 of Minúscula as nothing.
    // The order of the lines is left open.
    EXPECT_THAT(sheet[0].lines, UnorderedElementsAre("1|Sueldo|30|2.000.000,50||", "2|Horas|0,6|2,68||",
                                                     "3|Bono||0,00||", "50|Salud|30||80.000,00|",
                                                     "51|Pensión|||80.000,00|", "53|Retención|12,5||250.000,00|",
                                                     "70|Minúscula|||10,00|", "71|Sin tipo|2||20,00|"));
    // 2.000.003,175 less 410.030
    EXPECT_EQ(sheet[0].totals, "TOTALES|$2.000.003,18|$410.030,00|$1.589.973,18");

    const QString info = runProgram("pdfinfo", {payroll.file("report.pdf")}).output.simplified();
    for (const char* fact :
         {"Title: Desprendible de Nómina TAVU", "Author: VortiL", "Encrypted: no", "612 x 792 pts (letter)"})
        EXPECT_THAT(info, Has(fact));
}

TEST_P(Payslips, LongListsContinueAndContractsWithoutEntriesTakeNothing) {
    for (int code = 101; code <= 135; ++code)
        payroll.sql("insert into nm_conce values (1, ?, 'Extra', 'I', 'N')", {code});
    int id = 0;
    // A sheet holds 17 lines, and the counts are chosen around that: 17 and 34 fill their sheets
    // exactly and must not add an empty one, while 18 and 35 leave one line over.
    for (const int lines : {0, 18, 1, 0, 17, 34, 35, 0}) {
        std::vector<Entry> entries;
        for (int line = 1; line <= lines; ++line)
            entries.push_back({100 + line, line});
        payroll.addContract(++id, "Mora", entries);
    }
    loadAndSelect({"EdtSecuencial=7"});

    // A list of n lines adds up to n (n + 1) / 2.
    const QStringList expected{"7 2 Mora Ana",         "7 2 Mora Ana $171,00", "8 3 Mora Ana $1,00",
                               "9 5 Mora Ana $153,00", "10 6 Mora Ana",        "10 6 Mora Ana $595,00",
                               "11 7 Mora Ana",        "11 7 Mora Ana",        "11 7 Mora Ana $630,00"};
    const std::vector<Payslip> blocks = payslips();
    // Only contracts with entries take a number: 7 goes to contract 2, because contract 1 has
    // none. A continued payslip repeats its number and shows its net on the last sheet only.
    ASSERT_EQ(summaries(blocks), expected);
    QList<qsizetype> counts;
    for (const Payslip& block : blocks)
        counts << block.lines.size();
    EXPECT_THAT(counts, ElementsAre(17, 1, 1, 17, 17, 17, 17, 17, 1));
    EXPECT_EQ(blocks[0].totals, "|||");
    EXPECT_EQ(blocks[0].header["salary"], "$1.000.000,00");
    // removeDuplicates() returns how many lines it removed, so 0 means that no line was printed
    // twice on the three sheets.
    EXPECT_EQ(QStringList(blocks[6].lines + blocks[7].lines + blocks[8].lines).removeDuplicates(), 0);

    // Again, and with the long list first, which the run's own first move composes once more.
    select({{"Identificación", "es mayor que", "1"}});
    EXPECT_EQ(summaries(payslips()), expected);

    // The outline has each payslip once, also after a save and a load.
    dialogs.expect("FrmPreliminar", [&](QDialog& preview) {
        for (const char* command : {"ActGuardar", "ActAbrir"}) {
            // Five outline rows stand for the five contracts with entries, although they fill nine
            // sheets.
            expectFile("DlgArchivo", payroll.file("pages.vrp"));
            clerk::press(preview, command);
            EXPECT_EQ(find<QAbstractItemView>(preview, "LstEsquema").model()->rowCount(), 5);
        }
    });
    click(form(), "BitBtnPrelimin");
}

TEST_P(Payslips, BalancesFollowThePrototypeTheFlagAndTheSource) {
    payroll.addContract(1, "Mora",
                        {{60, 100'000},
                         {61, 100'000},
                         {.code = 60, .amount = 7, .table = "nm_acumu"},
                         {.code = 61, .amount = 8, .table = "nm_acumu"}});
    payroll.addContract(1, "Ajena", {}, {}, 2);
    // The same employee's second contract, whose payslip comes second.
    payroll.sql("insert into nm_contr (cod_empr, cod_empl, nro_cont, for_pago) values (1, 1, 'C2', 'G')");
    payroll.sql("insert into nm_preno values (1, 1, 'C2', 61, '2025-09-15', 'N', 0, 0, 3), "
                "(1, 1, 'C2', 53, '2025-09-15', 'N', 0, 2, 0)");
    // The percentage is 2 in nm_preno and 4 in nm_acumu, so the withholding line shows which
    // source was read.
    payroll.sql("insert into nm_acumu values (1, 1, 'C2', 53, '2025-09-15', 'N', 0, 4, 0)");
    // Contract C1 has two loan rows, 200.000 + 100.000, and one savings row of 50.000. The 9s
    // belong to contract C2 and to company 2, and would show in a sum that took them in.
    payroll.sql(
        "insert into nm_noved values (1, 1, 'C1', 60, 200000), (1, 1, 'C1', 60, 100000), (1, 1, 'C1', 61, 50000), "
        "(1, 1, 'C2', 60, 9), (1, 1, 'C2', 61, 9), (2, 1, 'C1', 60, 9)");
    const auto expectLines = [&](const QStringList& settings, const QString& loan, const QString& savings) {
        acceptParameters(QStringList{"ChkSaldos=1", "RdGrpTablas=0"} + settings);
        select();
        EXPECT_THAT(payslips().at(0).lines, UnorderedElementsAre("60|Préstamo|||" + loan, "61|Ahorro|||" + savings));
    };
    load();
    // The loan goes down: 300.000 - 100.000 = 200.000,00. Savings print 0,00 under prototype 2 but
    // go up in the runs below: 50.000 + 8 = 50.008,00 from nm_acumu, and 50.000 + 100.000 =
    // 150.000,00 from nm_preno.
    expectLines({"EdtCodProt=2"}, "100.000,00|200.000,00", "100.000,00|0,00");
    expectLines({"RdGrpTablas=1"}, "7,00|", "8,00|50.008,00");
    EXPECT_EQ(payslips().at(1).header["withholding"], "Retención (%) 4,00");
    // The flag takes away the savings balance only; the loan keeps its own.
    expectLines({"ChkSaldos=0"}, "100.000,00|200.000,00", "100.000,00|");
    expectLines({}, "100.000,00|200.000,00", "100.000,00|150.000,00");
    // One more on every row makes two more on the loan, which has two rows, and one more on the
    // savings.
    payroll.sql("update nm_noved set sal_nove = sal_nove + 1");
    expectLines({}, "100.000,00|200.002,00", "100.000,00|150.001,00");
    EXPECT_EQ(payslips().at(0).net(), "-$200.000,00");
}

TEST_P(Payslips, EachOrderingAndItsCostCentreOrDependency) {
    payroll.addContract(1, "Díaz", {{1, 1}}, "cod_cenp = 2, cod_ccos = 30, cod_niv1 = 2, cod_niv2 = 22, rmt_nive = 22");
    payroll.addContract(2, "Cano", {{1, 1}}, "cod_cenp = 3, cod_ccos = 10, cod_niv1 = 2, cod_niv2 = 21, rmt_nive = 99");
    payroll.addContract(3, "Abad", {{1, 1}}, "cod_cenp = 2, cod_ccos = 20, cod_niv1 = 3, cod_arbo = 2");
    payroll.addContract(4, "Bravo", {{1, 1}}, "cod_cenp = 1, cod_ccos = 30, cod_arbo = 2, rmt_nive = 2");
    // The second tree repeats the node id 1, and lacks the 2.
    payroll.sql("insert into gn_anive values (1, 2, 'BI', 1, 1, 3, 0)");
    payroll.sql("insert into gn_nivel values (1, 2, 'BI', 1, 3, 'Sucursal')");
    load();
    QStringList centres;
    int ordering = 0;
    // The digits are the contracts in printed order. Ordering 1 goes by surname, 2 by cod_cenp, 3
    // by cod_ccos and then surname, and 4 by the levels. In 3, for example, contracts 1 and 4 both
    // have 30, and Bravo, contract 4, comes before Díaz.
    for (const char* expected : {"1234", "3421", "4312", "2341", "4213"}) {
        acceptParameters({"RdGrpOrden=" + QString::number(ordering++)});
        select();
        QString order;
        for (const Payslip& payslip : payslips()) {
            order += payslip.employee[0];
            centres << payslip.header["centreTitle"] + ": " + payslip.header["centre"];
        }
        EXPECT_EQ(order, expected);
    }
    EXPECT_THAT(centres.first(3),
                ElementsAre("Centro de Costos: 30 NO EXISTE BASE DE DATOS", "Centro de Costos: 10 Planta 1",
                            "Centro de Costos: 20 " + QString("il").repeated(17) + "i"));
    // A node is looked up in the contract's own tree first, so node 1 of tree 2 is Sucursal. Tree
    // 2 has no node 2, so contract 4 gets Fábrica from the other tree, and 99 is in neither.
    EXPECT_THAT(centres.last(4), ElementsAre("Dependencia: 2 Fábrica", "Dependencia: 99 NO ASIGNADO",
                                             "Dependencia: 22 Tintes", "Dependencia: 1 Sucursal"));
}

TEST_P(Payslips, NamesNamesakesAndNullsAreNumberedAlikeOnBothDatabases) {
    // Contract 4 has no cost centre and must come first on both engines, although PostgreSQL by
    // itself sorts nulls last and SQLite first. The other three agree in centre and surname and
    // follow by id, not by order of insertion.
    for (const int id : {3, 1, 4, 2})
        payroll.addContract(id, "Mora", {{1, 1}}, id == 4 ? "cod_ccos = null" : "");
    loadAndSelect({"RdGrpOrden=3"});
    EXPECT_THAT(summaries(payslips()), ElementsAre(Has("1 4 "), Has("2 1 "), Has("3 2 "), Has("4 3 ")));

    // Accents and small letters make no difference, but ñ is a letter after n: Muñoz precedes
    // Muzo, and Ñañez follows Nuzo. Comparing character codes would put Álvarez and de la Cruz
    // behind Zapata.
    QStringList spanish{"Álvarez", "de la Cruz", "Díaz",  "Duque", "Gómez", "Guzmán",
                        "Muñoz",   "Muzo",       "Núñez", "Nuzo",  "Ñañez", "Zapata"};
    // The ids run down from 99, so an ordering that fell back on the id would print the list in
    // reverse.
    int id = 99;
    for (const QString& surname : spanish)
        payroll.addContract(id--, surname, {{1, 1}});
    select({{"Identificación", "es mayor que", "4"}});
    QStringList printed;
    for (const Payslip& payslip : payslips())
        printed << payslip.employee.section(' ', 1, -2);
    EXPECT_EQ(printed, spanish);

    dialogs.expect("FrmQbe", [](QDialog& dialog) {
        choose(dialog, "CmbOrden1", "Apellidos");
        choose(dialog, "CmbSentido1", "Descendente");
        dialog.accept();
    });
    click(form(), "DBQbe1");
    std::ranges::reverse(spanish);
    EXPECT_EQ(column(form(), "DBGFrm", 2), spanish);
}

TEST_P(Payslips, AnAffiliationThatStartsAfterThePeriodNamesThePreviousEntity) {
    struct Case {
        int entity;
        const char* start;
        const char* previous;
        const char* line;
    };
    // A start after 2025-09-30, the last day of the period, gives the previous entity, while a
    // start on that day, even at 08:00, keeps the current one. A previous code that is blank, not
    // a whole number or too large is ignored: 65543 cut to 16 bits would be 7 and pass for a good
    // one. Entity 9 prints no name.
    constexpr Case kCases[] = {
        {1, "2025-10-01", "7", "Ent. Salud Salud Siete"},        {1, "2025-09-30", "7", "Ent. Salud Salud Uno"},
        {1, "2025-09-30 08:00:00", "7", "Ent. Salud Salud Uno"}, {1, "2025-10-01", " ", "Ent. Salud Salud Uno"},
        {1, "2025-10-01", "7a", "Ent. Salud Salud Uno"},         {1, "2025-10-01", "65543", "Ent. Salud Salud Uno"},
        {1, "2025-10-01", "7,2", "Ent. Salud Salud Uno"},        {9, "2020-01-01", "7", "Ent. Salud"},
    };
    int id = 0;
    for (const Case& each : kCases) {
        payroll.addContract(++id, "Mora", {{1, 1}});
        payroll.sql("insert into nm_cuent values (1, ?, 'C1', 'EPS', ?, ?, ?, null)",
                    {id, each.entity, each.start, each.previous});
    }
    loadAndSelect();
    const std::vector<Payslip> sheets = payslips();
    for (size_t at = 0; at < std::size(kCases); ++at)
        EXPECT_EQ(sheets.at(at).header["health"], kCases[at].line) << at;
    EXPECT_EQ(sheets[0].header["pension"] + '|' + sheets[0].header["withholding"], "Ent. Pensión|Retención (%) 0,00");
}

TEST_P(Payslips, AnAssignmentDecidesPositionAndSalary) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"'2025-09-30', '2025-09-30', 'A'", "AU Auxiliar|$1.200.000,00|SI JE Jefa 15/08/2025 3.500.000,00"},
        {"'2025-01-01', '2025-09-01', 'I'", "AU Auxiliar|$1.200.000,00|NO JE Jefa 15/08/2025 3.500.000,00"},
        {"'2025-01-01', '2025-08-31', 'A'", "OP Operaria 1|$1.000.000,00|NO"},
        {"'2025-01-01', '2025-10-01', 'I'", "OP Operaria 1|$1.000.000,00|NO"},
        {"'2025-01-01', '2025-09-10', 'I'", "XX NO EXISTE BASE DE DATOS|$0,00|NO NO EXISTE BASE DE DATOS"},
        {"'2025-09-30 00:00:00', '2025-10-09', 'A'", "AU Auxiliar|$1.200.000,00|SI JE Jefa 15/08/2025 3.500.000,00"},
        {"'2025-09-30 08:00:00', '2025-10-09', 'A'", "AU Auxiliar|$1.200.000,00|SI JE Jefa 15/08/2025 3.500.000,00"},
    };
    int id = 0;
    for (const auto& each : kCases) {
        payroll.addContract(++id, "Mora", {{1, 1}});
        payroll.sql(
            QString(
                "insert into nm_encar (cod_empr, cod_empl, nro_cont, sue_basi, sue_basr, con_fij1, fec_inic, cod_carg, "
                "cod_carr, fec_ienc, fec_fenc, ind_esta) values (1, %1, 'C1', 1200000, 3500000, 5, '2025-08-15', 'AU', 'JE', %2)")
                .arg(id)
                .arg(each.first));
    }
    // Contract 5 now has two ended assignments, and the later one, of 20 September, wins. Its
    // position has no name, and the salary it leaves unset prints as $0,00.
    payroll.sql(
        "insert into nm_encar (cod_empr, cod_empl, nro_cont, cod_carg, fec_fenc) values (1, 5, 'C1', 'XX', '2025-09-20')");
    // Another company's employee 3 has an assignment in force, and one that has ended.
    payroll.addContract(3, "Ajena", {}, {}, 2);
    // Employee 3 of the first company is a case that expects no assignment, so a lookup by
    // employee without the company would show there.
    payroll.sql("insert into nm_encar (cod_empr, cod_empl, nro_cont, fec_ienc, fec_fenc, ind_esta) values "
                "(2, 3, 'C1', '2025-01-01', '2025-12-31', 'A'), (2, 3, 'C1', '2025-01-01', '2025-09-10', 'I')");
    loadAndSelect();
    const std::vector<Payslip> sheets = payslips();
    for (size_t at = 0; at < std::size(kCases); ++at) {
        const QMap<QString, QString>& header = sheets.at(at).header;
        EXPECT_EQ(header["position"] + '|' + header["salary"] + '|' + header["assignment"], kCases[at].second);
    }
}

TEST_P(Payslips, ASecondCompanyWithTheSameIdsSharesNothing) {
    payroll.addContract(1, "Primera", {{1, 100}});
    payroll.addContract(1, "Segunda", {{1, 7}, {50, 2}}, {}, 2);
    loadAndSelect();
    EXPECT_THAT(summaries(payslips()), ElementsAre("1 1 Primera Ana $100,00"));

    choose(form(), "cmbEmpresa", "Compañía Dos");
    select();
    const std::vector<Payslip> second = payslips();
    ASSERT_THAT(summaries(second), ElementsAre("1 1 Segunda Ana $5,00"));
    EXPECT_EQ(QStringList({second[0].header["company"], second[0].header["nit"], second[0].header["position"],
                           second[0].header["centre"]}),
              QStringList({"Compañía Dos", "NIT: 800000000", "OP Operaria 2", "10 Planta 2"}));
}

TEST_P(Payslips, FiguresShrinkNamesAreCutAndDataIsNeverMarkup) {
    payroll.addContract(123456789012345, "[DATE] <b>x</b> [PAGE#]", {{1, 123'456'789'012'345.0}, {53, 0, 1234.5}},
                        "sue_basi = 123456789012345");
    payroll.sql("update bi_cargo set nom_carg = ?", {QString(40, 'W')});
    // The bytes are no complete image, and the payslip has to come out all the same.
    payroll.sql("update gn_empre set bmp_repo = ?", {QByteArray("\x89PNG damaged")});
    loadAndSelect({"EdtSecuencial=123456789012,5"});

    const Pdf pdf = exportReport("BitBtnImprimir").value();
    const Payslip payslip = readPayslips(pdf).at(0);
    EXPECT_EQ(payslip.number + ' ' + payslip.employee, "123456789012,5 123456789012345 [DATE] <b>x</b> [PAGE#] Ana");
    EXPECT_EQ(payslip.header["withholding"], "Retención (%) 1234,50");
    EXPECT_EQ(payslip.totals, "TOTALES|$123.456.789.012.345,00|$0,00|$123.456.789.012.345,00");
    // The total has to be printed whole without starting further left than 130 mm, which a figure
    // of this length meets only in smaller type.
    EXPECT_GE(pdf.boxOf(0, "123.456.789.012.345,00").left(), 130);
    // A bold W of 8.25 pt is 2.75 mm wide, and the box has 60.9 mm for its text.
    EXPECT_EQ(payslip.header["position"], "OP " + QString(22, 'W'));
}

} // namespace vortil::test
