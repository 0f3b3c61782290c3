/*
 * Disturbs the payslip and level reports in mid-run, on both databases, and checks what the clerk
 * gets to see. The fixture fills in three contracts, loads the form and selects them; atCall()
 * then hangs an event on one query of a run, through server.before, so that a write, a delay, an
 * exception or a queued click lands at a known point. The expected amounts are worked out from the
 * fixture's contracts.
 */
#include "data/data_source.h"
#include "support/module_fixture.h"

#include <QAbstractButton>
#include <QTimer>

namespace vortil::test {

/// What happens around a run: a colleague who writes, and a clerk who types ahead.
class Runs : public ModuleOnBoth {
protected:
    Runs() {
        // Report totals follow from these amounts: 100 + 200 + 400 = 700 earned, 40 deducted under
        // concept 60, 660 net.
        payroll.addContract(1, "Mora", {{1, 100}});
        payroll.addContract(2, "Niño", {{1, 200}});
        payroll.addContract(3, "Ortiz", {{1, 400}, {60, 40}});
        payroll.sql("insert into nm_noved values (1, 3, 'C1', 60, 1000)");
        loadAndSelect();
    }

    /// Runs `event` just before the server answers that provider for the `count`th time.
    void atCall(const QString& provider, int count, const std::function<void()>& event) {
        // The hook outlives this call, so it copies its arguments. `count` falls only on a
        // matching provider and runs on below zero, so the event fires once; a later atCall()
        // replaces the hook.
        server.before = [=](const QString& call) mutable {
            if (call == provider && --count == 0)
                event();
        };
    }

    QStringList nets() {
        QStringList found;
        for (const Payslip& payslip : payslips())
            found << payslip.net();
        return found;
    }
};
ON_BOTH_DATABASES(Runs);

TEST_P(Runs, AReportIsThePayrollOfOneMomentAndTheNextShowsTheChange) {
    const auto during = [&](const QString& provider, int count, const QString& change, const auto& report) {
        bool written = false;
        // A false `written` means that the change could not go in at once, or that the query never
        // came. It is then made after the report, so the next report finds it either way.
        atCall(provider, count, [&] { written = payroll.writesAtOnce(change); });
        QStringList result = report();
        if (!written)
            payroll.sql(change);
        return result;
    };
    const auto netPay = [&] { return nets(); };
    const auto grandTotal = [&] { return levelLines().last(1); };
    const QString raise = "update nm_preno set val_acum = val_acum + 1 where cod_conc = 1";

    EXPECT_THAT(during("DtsPNmAcumu", 3, raise, netPay), ElementsAre("$100,00", "$200,00", "$360,00"));
    // The first raise counts by now: 101 + 201 + 401 = 703, less 40 is 663. The raise made during
    // this run shows in the next: 102, 202 and 402 - 40 = 362.
    EXPECT_THAT(during("DtsPTemporal", 2, raise, grandTotal), ElementsAre("703,00 40,00 663,00"));
    // PostgreSQL shows a truncated table empty even to an older snapshot, unless that one has locked it.
    const QString closing = GetParam() == Engine::SQLite ? "delete from nm_preno" : "truncate nm_preno";
    // With a count of 1 the table is emptied before the first amounts are answered, so the run
    // must have fixed its view of the data before this query.
    EXPECT_THAT(during("DtsPNmAcumu", 1, closing, netPay), ElementsAre("$102,00", "$202,00", "$362,00"));
    EXPECT_THAT(grandTotal(), ElementsAre("0,00 0,00 0,00"));
}

TEST_P(Runs, NoWriterWaitsWhileTheClerkIsWaitedFor) {
    const auto expectFree = [&](QDialog& dialog) {
        EXPECT_FALSE(payroll.isBeingRead()) << dialog.objectName().toStdString();
    };
    for (const char* button : {"BitBtnPrelimin", "BitBtn1"}) {
        dialogs.expect("FrmPreliminar", expectFree);
        click(form(), button);
    }

    server.fail("DtsPTemporal", 1);
    dialogs.expect("", expectFree);
    click(form(), "BitBtnPrelimin");
    server.fail("DtsPTemporal", 1);
    dialogs.expect("", expectFree);
    dialogs.expect("FrmPreliminar", expectFree);
    click(form(), "BitBtn1");
    EXPECT_THAT(messages(), SizeIs(2));

    // The host may go on for long before the interrupted run unwinds.
    atCall("DtsPTemporal", 1, [&] {
        // A zero timer fires when the run lets Qt handle events, so unload() is called from inside
        // the run. The read must end within unload() itself.
        QTimer::singleShot(0, &frame, [&] {
            EXPECT_TRUE(payroll.isBeingRead());
            frame.unload();
            EXPECT_FALSE(payroll.isBeingRead());
        });
    });
    click(form(), "BitBtn1");
    EXPECT_FALSE(frame.form());
}

TEST_P(Runs, AStatementThatTheDatabaseFailsLeavesPartialTotalsAndSpoilsNoLaterRun) {
    // Only the third matching statement is spoiled, the one for Ortiz, so the totals stop at 100 +
    // 200 = 300. `seen` moves past 3, which leaves the next run's statements alone.
    server.rewrite = [seen = 0](const QString& text) mutable {
        return text.contains("group by b.tip_conc") && ++seen == 3 ? "select nothing from nm_conce" : text;
    };
    EXPECT_THAT(levelLines(), Contains("300,00 0,00 300,00"));
    EXPECT_THAT(messages(), ElementsAre(Has("3 La base de datos no pudo")));
    EXPECT_THAT(levelLines(), Contains("700,00 40,00 660,00"));
}

TEST_P(Runs, EachReadsItsCataloguesAfresh) {
    payroll.sql("insert into nm_cuent values (1, 3, 'C1', 'EPS', 1, null, null, null)");
    payroll.sql("update nm_preno set num_dias = 30");
    const auto third = [&] {
        const Payslip payslip = payslips().at(2);
        return QStringList{payslip.header["company"], payslip.header["health"], payslip.header["position"],
                           payslip.header["centre"], payslip.lines.filter("Préstamo").value(0)};
    };
    // These reports come first so that anything kept from them would show up as stale after the
    // changes.
    EXPECT_THAT(levelLines(), Contains(Has("Gerencia")));
    EXPECT_EQ(third().back(), "60|Préstamo|||40,00|960,00");

    for (const char* change : {"insert into nm_proto values (1, 1, 60)", "update nm_parco set cod_fons = 60",
                               "update gn_empre set nom_empr = 'Nueva'", "update nm_entid set nom_enti = 'Otra'",
                               "update bi_cargo set nom_carg = 'Tejedora'", "update gn_ccost set nom_ccos = 'Taller'",
                               "update gn_nivel set nom_nive = 'Dirección'"})
        payroll.sql(change);
    EXPECT_THAT(third(),
                ElementsAre("Nueva", "Ent. Salud Otra", "OP Tejedora", "10 Taller", "60|Préstamo|30||40,00|1.040,00"));
    EXPECT_THAT(levelLines(), Contains(Has("Dirección")));
}

TEST_P(Runs, ThePrototypeIsTheCurrentCompanys) {
    payroll.addContract(1, "Ajena", {{61, 5}}, {}, 2);
    choose(form(), "cmbEmpresa", "Compañía Dos");
    EXPECT_EQ(textOf(form(), "EdtNomProt"), "Ahorros 2");
    select();
    // The name is already on the form when its row goes, so the run has to look the prototype up
    // again; finding none, it also clears the field.
    payroll.sql("delete from nm_tprot where cod_empr = 2");
    EXPECT_THAT(payslips(), IsEmpty());
    EXPECT_THAT(messages(), ElementsAre("Prototipo No Exite en la Base de Datos"));
    EXPECT_EQ(textOf(form(), "EdtNomProt"), "");
}

TEST_P(Runs, AShortcutsLateClickStartsNothingInsideARun) {
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_S}) {
        activate(frame);
        // Qt answers a button's shortcut with animateClick(): the button goes down at once and
        // clicks about 100 ms later, which the 150 ms sleep below outlasts.
        QTest::keyClick(&form(), key, Qt::AltModifier);
        auto& pressed = find<QAbstractButton>(form(), key == Qt::Key_P ? "BitBtnPrelimin" : "DBQbe1");
        ASSERT_TRUE(pressed.isDown());
        // As slow as a large payroll: Qt's timer clicks the button in the middle of the walk.
        atCall("DtsPTemporal", 2, [] { QTest::qSleep(150); });
        server.calls.clear();
        EXPECT_THAT(levelLines(), Contains("700,00 40,00 660,00"));
        // One contract query belongs to the report itself; a second would mean that the late click
        // had started something.
        EXPECT_EQ(server.calls.count("DtsPNmContr"), 1);
    }
}

TEST_P(Runs, AClickThatWaitsStartsNothingBeforeTheErrorBoxOrBeforeTheSelection) {
    const auto clickLater = [&] { QTimer::singleShot(0, &frame, [&] { click(form(), "BitBtn1"); }); };
    atCall("DtsPNmAcumu", 1, [&] {
        // Queued before the exception, the click is already due when the error box starts to
        // handle events.
        clickLater();
        throw DatabaseError("falla de prueba");
    });
    EXPECT_THAT(payslips(), IsEmpty());
    EXPECT_THAT(messages(), ElementsAre(Has("falla de prueba")));

    server.calls.clear();
    dialogs.expect("FrmQbe", [&](QDialog& criteria) {
        criteria.accept();
        clickLater();
    });
    click(form(), "DBQbe1");
    EXPECT_THAT(server.calls, ElementsAre("DtsPNmContr"));
}

TEST_P(Runs, ContractsThatMoveUnderTheLevelWalkGiveNoReport) {
    DataSet& contracts = *find<DataSource>(form(), "DtsFrm").dataSet();
    // The walk goes through the form's own contract dataset, so first() moves the record under it,
    // and the run gives up with a message instead of a report.
    atCall("DtsPTemporal", 2, [&] { QTimer::singleShot(0, &frame, [&] { contracts.first(); }); });
    EXPECT_THAT(levelLines(), IsEmpty());
    EXPECT_THAT(messages(), ElementsAre("Los datos cambiaron mientras se preparaba el reporte."));
}

} // namespace vortil::test
