/*
 * Tests the lookup dialog that a form's button opens to choose a row. The first tests run on both
 * databases and work through the module's form, reading its edit fields afterwards. The others
 * give a dialog and button of their own unusual or faulty settings and read what the button and a
 * destination data set received. Since an open dialog holds up the code that opened it, what
 * happens inside is registered with `dialogs.expect` before the click.
 */
#include "common/DLLUFORM.h"
#include "data/memory_dataset.h"
#include "support/module_fixture.h"

namespace vortil::test {
namespace {

// Column 1 holds the code in the entity list, whichever column the search uses.
QString currentCode(const QDialog& lookup) {
    return find<QTableView>(lookup, "DBGrid1").currentIndex().siblingAtColumn(1).data().toString();
}

} // namespace

class Lookup : public ModuleOnBoth {
protected:
    Lookup() { load(); }
    QString entity() const {
        return textOf(form(), "EdtTipEnti") + '|' + textOf(form(), "EdtCodEnti") + '|' + textOf(form(), "EdtNomEnti");
    }
};
ON_BOTH_DATABASES(Lookup);

TEST_P(Lookup, BothSearchesAndTheNavigatorMoveAndEnterAccepts) {
    dialogs.expect("Captura", [](QDialog& lookup) {
        EXPECT_EQ(lookup.windowTitle(), " Lista de Entidades");
        EXPECT_THAT(column(lookup, "DBGrid1", 2),
                    testing::UnorderedElementsAre("Banco Doce 1", "Banco Lejano", "Perla Ahorros"));
        choose(lookup, "CmbCampos", "Nombre");
        type(lookup, "edtBusqueda", "per");
        EXPECT_EQ(currentCode(lookup), "5");

        choose(lookup, "CmbCampos", "Código");
        // A search by code keeps only the digits, so the x is gone.
        type(lookup, "edtBusqueda", "4464x");
        EXPECT_EQ(textOf(lookup, "edtBusqueda"), "4464");
        EXPECT_EQ(currentCode(lookup), "4464");
        click(lookup, "BtnUltimo");
        EXPECT_EQ(find<QTableView>(lookup, "DBGrid1").currentIndex().row(), 2);

        type(lookup, "edtValor", "12");
        click(lookup, "SpeedButton1");
        QTest::keyClick(&find<QWidget>(lookup, "DBGrid1"), Qt::Key_Return);
    });
    click(form(), "VPField1");
    EXPECT_EQ(entity(), "BAN|12|Banco Doce 1");

    // Escape must leave the earlier choice in all three fields.
    dialogs.expect("Captura", [](QDialog& lookup) { QTest::keyClick(&lookup, Qt::Key_Escape); });
    click(form(), "VPField1");
    EXPECT_EQ(entity(), "BAN|12|Banco Doce 1");
}

TEST_P(Lookup, QueryByExampleNarrowsItAndADoubleClickAccepts) {
    // The criteria dialog opens from inside the lookup, so its step is registered while the
    // lookup's own step runs.
    const auto query = [&](QDialog& lookup, const QString& code) {
        dialogs.expect("FrmQbe", [code](QDialog& criteria) {
            choose(criteria, "CmbCampo1", "Código");
            type(criteria, "EdtValor1", code);
            criteria.accept();
        });
        click(lookup, "VTDBQbe1");
    };
    const auto doubleClick = [](QDialog& lookup) {
        QWidget* rows = find<QTableView>(lookup, "DBGrid1").viewport();
        QTest::mouseClick(rows, Qt::LeftButton, {}, {5, 5});
        QTest::mouseDClick(rows, Qt::LeftButton, {}, {5, 5});
    };
    const auto prototypeAfter = [&](const clerk::DialogScript::Step& step) {
        dialogs.expect("Captura", step);
        click(form(), "VPFldCodProt");
        return textOf(form(), "EdtCodProt") + textOf(form(), "EdtNomProt");
    };
    const auto narrowAndDoubleClick = [&](QDialog& lookup) {
        // No prototype matches 99, so a double click on the empty grid must not accept. The query
        // for 2 then replaces the first one; combined with it, it would find nothing.
        query(lookup, "99");
        doubleClick(lookup);
        EXPECT_FALSE(find<QWidget>(lookup, "BitBtnAceptar").isEnabled());
        EXPECT_TRUE(lookup.isVisible());
        query(lookup, "2");
        doubleClick(lookup);
    };
    EXPECT_EQ(prototypeAfter(narrowAndDoubleClick), "2Vacío");

    type(form(), "EdtCodProt", "9");
    EXPECT_EQ(prototypeAfter(&QDialog::reject), "9");

    const auto narrowAndEnter = [&](QDialog& lookup) {
        query(lookup, "1");
        activate(lookup);
        // Return goes to whatever holds the focus after the query, not to a widget named here.
        QTest::keyClick(lookup.focusWidget(), Qt::Key_Return);
    };
    EXPECT_EQ(prototypeAfter(narrowAndEnter), "1Ahorros 1");
}

/// With a dialog and a button of the test's own, configured as no form of the module is.
class LookupSetUp : public ModuleTest {
protected:
    LookupSetUp() {
        load();
        button.setObjectName("VPPrueba");
        button.SetServidor(&find<SDCOMConnection>(form(), "DCOMCnction"));
        // Descending order puts company 2 first, so accepting at once gives "2" and "DOS". The
        // blank before `cod_empr` below must not matter.
        button.SQL = {"select cod_empr, ini_empr, nom_empr from gn_empre", "order by cod_empr desc"};
        button.Variables = {" cod_empr", "ini_empr"};
    }

    bool run(const std::function<void()>& beforeAccepting = [] {}) {
        // The step refers to `beforeAccepting`, so the dialog must open and close before this
        // method returns.
        dialogs.expect("Captura", [&](QDialog&) {
            beforeAccepting();
            click(lookup, "BitBtnAceptar");
        });
        return lookup.CapturarCampo(button);
    }

    TVPField button{nullptr};
    velto::TCaptura lookup;
};

TEST_F(LookupSetUp, ConfigurationErrorsGiveTheirMessages) {
    button.Titulos = {"Uno", "Dos"};
    // Two titles for three columns: the third goes by its field name, and the capture still
    // succeeds.
    EXPECT_TRUE(run([&] { choose(lookup, "CmbCampos", "nom_empr"); }));
    EXPECT_EQ(messages(), QStringList(2, "[Error en TITULOS][Falta definicion de titulos]"));
    EXPECT_THAT(button.Valores, ElementsAre("2", "DOS"));

    button.Titulos.clear();
    // The failures below leave `Valores` as the successful capture set it.
    button.Variables = {"ini_empr", " "};
    EXPECT_FALSE(run());
    button.Variables = {"nada"};
    EXPECT_FALSE(run());
    EXPECT_THAT(messages(), ElementsAre("[Error en VARIABLES][Linea (2) vacia ]", Has("no existe el campo 'nada'")));
    EXPECT_THAT(button.Valores, ElementsAre("2", "DOS"));
}

TEST_F(LookupSetUp, WritesIntoADestinationDataSetWhenItMay) {
    constexpr FieldDef kFields[] = {{"codigo", FieldType::Integer}, {"sigla", FieldType::Text, 10}};
    MemoryDataSet destination("Cds", kFields, "", nullptr);
    destination.createDataSet();
    const auto into = [&](const QStringList& fields) {
        return run([&] { lookup.setDestination(&destination, fields); });
    };
    // Without permission to insert, the capture succeeds but the destination is left alone.
    EXPECT_TRUE(into({"codigo", "sigla"}));
    EXPECT_FALSE(destination.isEditing());

    lookup.gStPermiteInsertar = "S";
    button.LookUpField = "nom_empr ";
    EXPECT_TRUE(into({"codigo", "sigla"}));
    EXPECT_EQ(destination.field("sigla").asString() + '|' + button.LookUpValue, "DOS|Compañía Dos");
    EXPECT_EQ(destination.field("sigla").Tag, 0);

    button.LookUpField = "otro";
    // `Variables` still has two names for one destination field, so the missing second line is
    // reported after the unknown `LookUpField`.
    EXPECT_FALSE(into({"codigo"}));
    button.Variables = {"nada"};
    EXPECT_FALSE(into({"codigo"}));
    EXPECT_THAT(
        messages(),
        ElementsAre(
            " Error de parametrización de componente [VPPrueba] campo LookUpField [otro] no encontrado en query de consulta ",
            "[Error en DESTINO][Linea (2) vacia ]", "[Error en VARIABLES][no existe variable <NADA> en Query ]"));
}

} // namespace vortil::test
