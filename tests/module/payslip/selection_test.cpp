/*
 * Checks which employees a selection puts in the form's contract list and how that list follows a
 * change of company, on both databases. The constructor only fills tables; the tests then load the
 * form and accept the parameters, until which the criteria dialog is disabled, before they apply
 * criteria. The current company is held in three places, and company() reads them together so that
 * a difference shows at once.
 */
#include "support/module_fixture.h"
#include "ui/application.h"
#include "ui/colors.h"

#include <QComboBox>

namespace vortil::test {

class Selecting : public ModuleOnBoth {
protected:
    Selecting() {
        payroll.addContract(1, "Muñoz", {{1, 100}},
                            "sue_basi = 1500.5, fec_ingr = '2020-01-31', act_hora = '2025-09-01 08:30:00'");
        payroll.addContract(2, "O'Neil 100%", {{1, 200}}, "for_pago = 'E', cod_ccos = 20, fec_ingr = '2020-02-01'");
        payroll.addContract(3, "Order By 1", {{1, 300}},
                            "for_pago = 'C', cod_carg = null, act_hora = '2025-09-01 23:59:59.999'");
        // Company 2 repeats employee number 1 and adds a 4, so a selection that forgot the company
        // would show.
        payroll.addContract(1, "Ajena", {{1, 999}}, {}, 2);
        payroll.addContract(4, "Ajena", {{1, 999}}, {}, 2);
    }

    QString ids() const {
        QStringList sorted = selectedIds();
        sorted.sort();
        return sorted.join(' ');
    }

    /// The company as the combo, the status bar and the application object have it.
    QString company() const {
        // Gives "1 UNO 1" when all three agree on company 1, and two spaces and a 0 when no
        // company is set.
        return find<QComboBox>(form(), "cmbEmpresa").currentData().toString() + ' ' + textOf(form(), "dbtEmpresa") +
               ' ' + QString::number(application().Tag);
    }

    void changeCompany(Qt::Key key) { QTest::keyClick(&find<QComboBox>(form(), "cmbEmpresa"), key); }
};
ON_BOTH_DATABASES(Selecting);

TEST_P(Selecting, CriteriaFindTheRightEmployeesOfTheCurrentCompanyAndNeverPileUp) {
    // "1.000" must mean a thousand, as centres 10 and 20 are not below 1. A date stands for its
    // whole day, so 23:59:59.999 equals 01/09/2025 and is not greater. Letter case and accents on
    // vowels are ignored, so "ines" finds Inés, but ñ is not n. A null Cargo is different from
    // "op", and % and quotes are plain characters. The closing empty criteria show that nothing is
    // left over from earlier rows.
    const std::pair<std::vector<CriterionText>, const char*> cases[] = {
        {{}, "1 2 3"},
        {{{"Identificación", "es igual a", "1"}}, "1"},
        {{{"Identificación", "es mayor que", "1"}, {"Centro de Costo", "es distinto de", "20"}}, "3"},
        {{{"Centro de Costo", "es menor que", "70000"}}, "1 2 3"},
        {{{"Sueldo Basico", "es menor o igual que", "1500,5"}}, "1"},
        {{{"Sueldo Basico", "es igual a", "1.000.000"}}, "2 3"},
        {{{"Sueldo Basico", "es igual a", "1.500,50"}}, "1"},
        {{{"Centro de Costo", "es menor que", "1.000"}}, "1 2 3"},
        {{{"Apellidos", "es igual a", "MUÑOZ"}}, "1"},
        {{{"Apellidos", "contiene", "munoz"}}, ""},
        {{{"Nombres", "contiene", "ines"}}, "1"},
        {{{"Nombres", "empieza por", "ángela"}}, "1 2"},
        {{{"Nombres", "es igual a", " Gonçalves Łoś"}}, "3"},
        {{{"Apellidos", "empieza por", "neil"}}, ""},
        {{{"Apellidos", "empieza por", "o'n"}}, "2"},
        {{{"Apellidos", "contiene", "%"}}, "2"},
        {{{"Apellidos", "es igual a", "x' or '1'='1"}}, ""},
        {{{"Cargo", "es distinto de", "op"}}, "3"},
        {{{"Cargo", "está vacío", ""}}, "3"},
        {{{"Fecha Ingreso", "es mayor o igual que", "01/02/2020"}}, "2"},
        {{{"Fecha Ingreso", "no está vacío", ""}}, "1 2"},
        {{{"Hora", "es igual a", "01/09/2025"}}, "1 3"},
        {{{"Hora", "es mayor que", "01/09/2025"}}, ""},
        {{}, "1 2 3"},
    };
    // Names now follow the database's default collation while surnames keep their own, so the same
    // text rules have to hold under both.
    if (GetParam() == Engine::PostgreSQL)
        payroll.sql(R"(alter table bi_emple alter nom_empl type varchar(40) collate "default")");
    int id = 0;
    for (const char* name : {"ÁNGELA Inés", "Angela", " Gonçalves Łoś"})
        payroll.sql("update bi_emple set nom_empl = ? where cod_empl = ?", {name, ++id});
    load();
    acceptParameters();
    EXPECT_EQ(ids(), "");
    for (const auto& [criteria, expected] : cases) {
        select(criteria);
        EXPECT_EQ(ids(), expected) << server.texts.back().toStdString();
    }
    // This option switched off drops employee 1, the only one of the three whose for_pago was not
    // set to 'E' or 'C'.
    acceptParameters({"ChcBoxConsignacion=0"});
    select();
    EXPECT_EQ(ids(), "2 3");
}

TEST_P(Selecting, TheRunKeepsTheCriteriaAndReplacesTheOrdering) {
    load();
    acceptParameters();
    dialogs.expect("FrmQbe", [](QDialog& dialog) {
        choose(dialog, "CmbOrden1", "Identificación");
        choose(dialog, "CmbSentido1", "Descendente");
        dialog.accept();
    });
    activate(frame);
    QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_THAT(selectedIds(), ElementsAre("3", "2", "1"));
    EXPECT_THAT(payslips(), SizeIs(3));
    // The run put the contracts back in ascending order, and the list stays that way afterwards.
    EXPECT_THAT(selectedIds(), ElementsAre("1", "2", "3"));

    // The criterion's own text holds "order by", so replacing the ordering must not cut the
    // statement there.
    select({{"Apellidos", "contiene", "order by"}});
    EXPECT_THAT(summaries(payslips()), ElementsAre("1 3 Order By 1 Ana $300,00"));
}

TEST_P(Selecting, AValueThatDoesNotConvertKeepsTheDialogOpenAndAuditFieldsNeedFullAccess) {
    load("NOMINA");
    activate(frame);
    QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier); // disabled in parameter mode
    acceptParameters();
    dialogs.expect("FrmQbe", [&](QDialog& dialog) {
        for (const char* withheld : {"Estado", "Usuario", "Hora", "cod_empr"})
            EXPECT_LT(find<QComboBox>(dialog, "CmbCampo1").findText(withheld), 0);
        click(dialog, "BtnAgregar");
        choose(dialog, "CmbCampo4", "Sueldo Basico");
        // A point only separates thousands, in groups of three digits: "2.5" and "1.000.00" end in
        // a short group, "1000.000" starts with a long one, and "0.500" starts with a bare zero.
        for (const char* number : {"2.5", "0.500", "1000.000", "1.000.00"}) {
            type(dialog, "EdtValor4", number);
            dialog.accept();
            EXPECT_THAT(messages(), ElementsAre(Has(number)));
        }
        choose(dialog, "CmbCampo4", "Fecha Ingreso");
        type(dialog, "EdtValor4", "31/02/2020");
        dialog.accept();
        EXPECT_THAT(messages(), ElementsAre("Fecha Ingreso: '31/02/2020' no es una fecha válida."));
        EXPECT_TRUE(dialog.isVisible());
        type(dialog, "EdtValor4", "31/01/2020");
        dialog.accept();
    });
    click(form(), "DBQbe1");
    EXPECT_EQ(ids(), "1");
}

TEST_P(Selecting, ACompanyChangeEmptiesTheListAndMarksAForeignCompany) {
    loadAndSelect();
    const auto panelColor = [&] { return find<QWidget>(form(), "pnlUsuario").palette().window().color(); };
    changeCompany(Qt::Key_Down);
    EXPECT_EQ(company(), "2 DOS 2");
    EXPECT_EQ(ids(), "");
    EXPECT_EQ(panelColor(), colors::kInfo);
    click(form(), "BitBtnPrelimin");
    EXPECT_THAT(messages(), ElementsAre("No Seleccionado Empleados para Procesar"));
    select();
    EXPECT_EQ(ids(), "1 4");
    changeCompany(Qt::Key_Up);
    EXPECT_NE(panelColor(), colors::kInfo);
}

TEST_P(Selecting, AFailedCompanyChangeLeavesOneCompanyEverywhereOrNone) {
    loadAndSelect();
    // Whichever step fails, the change must be undone in full: combo, status bar, application and
    // list still show company 1. The select() afterwards proves that the queries ask for it too.
    for (const char* step : {"AsignaEmpresa", "DtsPNmContr", "DtsGnEmpre"}) {
        SCOPED_TRACE(step);
        server.fail(step);
        changeCompany(Qt::Key_Down);
        EXPECT_THAT(messages(), ElementsAre(Has("falla de prueba")));
        EXPECT_EQ(company() + ": " + ids(), "1 UNO 1: 1 2 3");
        select();
        EXPECT_EQ(ids(), "1 2 3");
    }

    // Failing twice also defeats the return to company 1, so the form is left with no company
    // rather than a mixture, and select() ends in a message. From that state the Down key reaches
    // the first company.
    server.fail("AsignaEmpresa", 0, 2);
    changeCompany(Qt::Key_Down);
    EXPECT_EQ(ids(), "");
    select();
    EXPECT_THAT(messages(), ElementsAre(Has("falla de prueba"), Has("No hay una empresa activa")));
    EXPECT_EQ(company(), "  0");
    changeCompany(Qt::Key_Down);
    select();
    EXPECT_EQ(ids(), "1 2 3");
}

} // namespace vortil::test
