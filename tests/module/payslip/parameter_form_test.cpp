/*
 * Drives the parameter form as a clerk would, with typed text, keys and clicks, and checks what it
 * answers. The form has two states: while parameters are edited, the selection and the reports are
 * locked, and once they are accepted the parameters are locked instead. Each test starts from a
 * loaded form, and the ones that need rows accept the parameters before they select. Dialogs are
 * modal, so a test says what to do with one before the click or key that opens it.
 */
#include "support/module_fixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace vortil::test {

class ParameterForm : public ModuleTest {
protected:
    ParameterForm() { load(); }
    // isEnabled() is also false when a parent is disabled, so the controls of a locked group count
    // as locked.
    bool enabled(const QString& name) const { return find<QWidget>(form(), name).isEnabled(); }
};

TEST_F(ParameterForm, EachCheckHasItsMessageAndTheTypedTextStays) {
    const QStringList noForms{"ChcBoxConsignacion=0", "ChcBoxEfectivo=0", "ChcBoxDesprendible=0", "ChcBoxCheque=0"};
    QStringList noTypes;
    for (const QString type : {"norm", "extr", "adic", "cesa", "prim", "vaca", "defi", "prix"})
        noTypes << "ChkBoxnom_" + type + "=0";
    // Kept here because some cases type x over it, and a refused form does not undo that.
    const QString printDate = "EdtFecImpr=" + textOf(form(), "EdtFecImpr");

    // Each case also breaks a later check, which must not be the one that speaks.
    const std::pair<QStringList, const char*> cases[] = {
        {{"EdtFecInic=", "EdtFecTerm="}, "Formato de Fecha de Inicial No Válido"},
        {{"EdtFecTerm=31/02/2025", "EdtFecImpr=x"}, "Formato de Fecha de Final No Válido"},
        {noForms + QStringList{"EdtFecImpr=x"}, "Formato de Fecha de Impresión No Válido"},
        {noForms + noTypes, "No Ha Seleccionado Forma de Pago de Nómina"},
        {noTypes + QStringList{"EdtSecuencial="}, "No Ha Seleccionado Tipos de Nómina"},
        {{"EdtSecuencial=nan", "EdtCodEnti="}, "Secuencial Inicial No Válido"},
        {{"EdtSecuencial=1e20"}, "Secuencial Inicial No Válido"},
        {{"EdtTipEnti=BAN", "EdtCodEnti=70000", "EdtCodProt="}, "Código de Entidad No Válida"},
        {{"EdtTipEnti=ban", "EdtCodEnti=12"}, "Tipo de Entidad No Válida"},
        {{"EdtCodEnti=7"}, "Tipo de Entidad No Válida"},
        {{"EdtTipEnti=BAN", "EdtCodEnti=0", "EdtCodProt="}, "Entidad No Existe en la Base de Datos"},
        {{"EdtCodProt=65537"}, "Código de Prototipo No Válido"},
        {{"EdtCodProt=3"}, "Prototipo No Exite en la Base de Datos"},
    };
    // Range matters as much as form: nan and 1e20 can be read as numbers yet are refused, and
    // 65537 cut to 16 bits would be 1, a prototype that exists.
    for (const auto& [settings, message] : cases) {
        // What the previous case typed may still be in the form, so the print date and the entity
        // get good values first, and the case's own settings follow.
        acceptParameters(QStringList{printDate, "EdtTipEnti=", "EdtCodEnti=0"} + settings);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_TRUE(enabled("EdtFecInic"));
        EXPECT_FALSE(enabled("BitBtnPrelimin"));
    }
    EXPECT_EQ(textOf(form(), "EdtCodProt"), "3");
    // Prototype 3 exists from here on, and the text left over from the refused case is accepted
    // without being typed again.
    payroll.sql("insert into nm_tprot (cod_empr, cod_prot) values (1, 3)");
    click(form(), "BtnDatos");
    EXPECT_THAT(messages(), IsEmpty());

    acceptParameters({"EdtFecInic=01/12/2025", "EdtSecuencial=10,5", "EdtTipEnti=COR", "EdtCodEnti=5"});
    EXPECT_FALSE(enabled("EdtFecInic") || enabled("ChkSaldos") || enabled("VPField1"));
    EXPECT_TRUE(enabled("BitBtnPrelimin") && enabled("DBQbe1") && enabled("BitBtn1"));
    click(form(), "BtnParametros");
    EXPECT_FALSE(enabled("BitBtnPrelimin") || enabled("BitBtnImprimir") || enabled("DBQbe1") || enabled("BitBtn1"));
}

TEST_F(ParameterForm, NamesEchoTheCodesAsTheyAreTyped) {
    const char* const steps[][4] = {
        {"EdtTipEnti", "BAN", "EdtNomEnti", ""},
        {"EdtCodEnti", "12", "EdtNomEnti", "Banco Doce 1"},
        {"EdtCodEnti", "12x", "EdtNomEnti", ""},
        {"EdtCodEnti", "70000", "EdtNomEnti", ""},
        {"EdtTipEnti", "", "EdtCodEnti", ""},
        {"EdtCodEnti", "0", "EdtNomEnti", "TODAS"},
        {"EdtCodProt", "1x", "EdtNomProt", "Ahorros 1"},
        {"EdtCodProt", "65537", "EdtNomProt", ""},
    };
    // The rows build on each other: 12 is looked up under the type BAN typed before it, and
    // clearing the type empties the code as well. Text after the digits voids the code of an
    // entity but not that of a prototype, as 12x and 1x show.
    for (const auto& [edit, text, echo, expected] : steps) {
        type(form(), edit, text);
        EXPECT_EQ(textOf(form(), echo), expected) << edit << " " << text;
    }
}

TEST_F(ParameterForm, TheKeyboardAloneReachesThePreview) {
    payroll.addContract(1, "Mora", {{1, 100}});
    activate(frame);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const QMap<QString, QString> keys{{"EdtFecInic", "1/9/2025"},  {"EdtFecTerm", "30/9/2025"}, {"ChkBoxnom_norm", " "},
                                      {"ChcBoxConsignacion", " "}, {"EdtSecuencial", "1"},      {"EdtCodProt", "1"}};
    QStringList stops;
    // Ends when the focus is back at EdtFecInic, or after 50 stops if the tab order does not
    // return there.
    do {
        QWidget* control = QApplication::focusWidget();
        // A control without a name, such as one inside RdGrpTablas, is recorded under its parent's
        // name.
        stops << (control->objectName().isEmpty() ? control->parent() : control)->objectName();
        // value() gives an empty text for a stop that is not in the map, so nothing is typed
        // there.
        QTest::keyClicks(control, keys.value(stops.back()));
        press(Qt::Key_Tab);
    } while (QApplication::focusWidget()->objectName() != "EdtFecInic" && stops.size() < 50);
    EXPECT_EQ(stops.join(' '),
              "EdtFecInic EdtFecTerm RdGrpTablas ChkBoxnom_norm ChkBoxnom_extr ChkBoxnom_adic ChkBoxnom_cesa "
              "ChkBoxnom_prim ChkBoxnom_vaca ChkBoxnom_defi ChkBoxnom_prix RdGrpOrden ChcBoxConsignacion "
              "ChcBoxEfectivo ChcBoxDesprendible ChcBoxCheque CBIncluirFijos EdtSecuencial EdtCodProt EdtNomProt "
              "EdtTipEnti EdtCodEnti EdtNomEnti BtnParametros BtnDatos EdtFecImpr ChkSaldos cmbEmpresa");

    // Four steps back from EdtFecInic pass cmbEmpresa, ChkSaldos and EdtFecImpr and stop at
    // BtnDatos, which Return then presses.
    for (int back = 0; back < 4; ++back)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Return);
    dialogs.expect("FrmQbe", &QDialog::accept);
    press(Qt::Key_Q, Qt::ControlModifier);
    // focusWidget() is null while no window of the program is active, so the frame is activated
    // again after the dialog.
    activate(frame);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "DBGFrm");
    dialogs.expect("FrmPreliminar", [&](QDialog&) { EXPECT_FALSE(form().isEnabled()); });
    press(Qt::Key_Return);
    EXPECT_TRUE(form().isEnabled());
}

TEST_F(ParameterForm, ACalendarFillsItsEditUnlessItIsCancelled) {
    // The calendar opens at the typed date, even when the month has one digit, and writes its own
    // choice back with two.
    type(form(), "EdtFecTerm", "15/3/2024");
    dialogs.expect("FrmCalendario", [](QDialog& dialog) {
        auto& calendar = find<QCalendarWidget>(dialog, "Calendario");
        EXPECT_EQ(calendar.selectedDate(), QDate(2024, 3, 15));
        calendar.setSelectedDate({2025, 9, 30});
        dialog.accept();
    });
    click(form(), "VtFecTerm");
    EXPECT_EQ(textOf(form(), "EdtFecTerm"), "30/09/2025");
    type(form(), "EdtFecTerm", "typed");
    dialogs.expect("FrmCalendario", &QDialog::reject);
    click(form(), "VtFecTerm");
    EXPECT_EQ(textOf(form(), "EdtFecTerm"), "typed");
}

TEST_F(ParameterForm, GridEditsReachNoPayslip) {
    payroll.addContract(1, "Mora", {{1, 100}});
    payroll.addContract(2, "Niño", {{1, 200}});
    acceptParameters();
    select();
    activate(frame);
    auto& grid = find<QTableView>(form(), "DBGFrm");
    EXPECT_EQ(grid.model()->columnCount(), 23);
    // F2 opens an editor in the cell and gives it the focus, which is why the text goes to the
    // focus widget and not to the grid.
    const auto edit = [&](int columnIndex, const QString& text) {
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(0, columnIndex));
        QTest::keyClick(&grid, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), text + '\r');
        QApplication::processEvents(); // commits the cell
        QApplication::processEvents(); // shows the error
    };
    edit(2, "Otra");
    edit(0, "no");
    EXPECT_THAT(messages(), ElementsAre(Has("'no' no es un número")));
    grid.setCurrentIndex(grid.model()->index(1, 0));
    answer(true);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(messages(), ElementsAre(Has("se imprimirá de todos modos")));
    EXPECT_THAT(column(form(), "DBGFrm", 2), ElementsAre("Otra"));
    // The payslips keep the old surname and the deleted row, because they do not take their data
    // from the grid.
    EXPECT_THAT(summaries(payslips()), ElementsAre("1 1 Mora Ana $100,00", "2 2 Niño Ana $200,00"));
}

TEST_F(ParameterForm, ColumnsFitEachSelectionUnlessTheClerkSetTheirWidth) {
    const QString longest = "Valderrama de Montealegre";
    // The long surname is in the last of 80 rows, where a width taken from the first rows would
    // miss it. The first selection shows only Paz, so the column has to grow with the second.
    for (int id = 1; id <= 80; ++id)
        payroll.addContract(id, id < 80 ? "Paz" : longest, {});
    acceptParameters();
    select({{"Identificación", "es igual a", "1"}});
    auto& grid = find<QTableView>(form(), "DBGFrm");
    grid.setColumnWidth(1, 33);
    select();
    EXPECT_EQ(grid.columnWidth(1), 33);
    EXPECT_GT(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(longest));
}

TEST_F(ParameterForm, ButtonsAreDecoratedAndShowTheirHintsAndNotes) {
    QApplication::processEvents();
    // expandedTo() takes the larger width and the larger height, so equality means that the form
    // needs no more than 676 by 504.
    EXPECT_EQ(form().minimumSizeHint().expandedTo({676, 504}), QSize(676, 504));
    const QString resting = textOf(form(), "PnlHint");
    // The hint is read between enter and leave, and leaving lets the next control start from the
    // resting text.
    const auto hintOver = [&](const char* name) {
        QEnterEvent enter({}, {}, {});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&find<QWidget>(form(), name), &enter);
        QString hint = textOf(form(), "PnlHint");
        QApplication::sendEvent(&find<QWidget>(form(), name), &leave);
        return hint;
    };
    EXPECT_EQ(hintOver("DBQbe1"), "Selección y ordenamientos");
    EXPECT_EQ(hintOver("VPField1"), "Lupa");
    EXPECT_EQ(hintOver("NotasVortil"), "Notas Desprendible de Nómina TAVU");
    EXPECT_EQ(hintOver("VtFecInic"), resting);
    EXPECT_EQ(hintOver("EdtSecuencial"), "Número de Secuencia del cheque o Comprobante");
    EXPECT_EQ(find<QWidget>(form(), "VtFecInic").size(), QSize(28, 28));

    const auto glyph = [&] { return find<QPushButton>(form(), "NotasVortil").icon().pixmap(25).toImage(); };
    const QImage withoutNotes = glyph();
    // The second row belongs to another form and must not show, and the tags in the first must
    // come out as typed.
    payroll.sql("insert into gn_notas values ('FrmNmVelto', 1, '<b>Ojo</b>'), ('FrmOtra', 1, 'Ajena')");
    dialogs.expect("FrmNotas", [](QDialog& notes) {
        EXPECT_EQ(find<QPlainTextEdit>(notes, "MmNotas").toPlainText(), "<b>Ojo</b>");
    });
    click(form(), "NotasVortil");
    EXPECT_NE(glyph(), withoutNotes);
    server.fail("LeerNotas", 0, 2);
    click(form(), "NotasVortil");
    EXPECT_THAT(messages(), ElementsAre(Has("falla de prueba")));
}

} // namespace vortil::test
