/*
 * Breaks the database, the payroll file or the launch data under the payroll module, and checks
 * how the clerk is told and that the module still works afterwards. The fixture stores two
 * contracts with known results, and the expectSound methods compare a later run with them. The
 * call-by-call tests hand their steps as lambdas to one loop, which moves the failure along the
 * recorded server calls. After a failed report the tests select again before they print again.
 */
#include "core/files.h"
#include "support/module_fixture.h"

namespace vortil::test {

class Faults : public ModuleTest {
protected:
    explicit Faults(Engine engine = Engine::SQLite) : ModuleTest(engine) {
        // Contract 1 nets 100 - 10 - 20 = 70 and contract 2 has no deductions, so the level report
        // must total 300,00 30,00 270,00.
        payroll.addContract(1, "Mora", {{1, 100}, {60, 10}, {61, 20}});
        payroll.addContract(2, "Niño", {{1, 200}}, "rmt_nive = 22, cod_niv1 = 2, cod_niv2 = 22");
        payroll.sql("insert into nm_cuent values (1, 1, 'C1', 'EPS', 1, null, null, null)");
    }

    void expectSoundPayslips() {
        EXPECT_THAT(summaries(payslips()), ElementsAre("1 1 Mora Ana $70,00", "2 2 Niño Ana $200,00"));
    }
    void expectSoundLevels() { EXPECT_THAT(levelLines(), Contains("300,00 30,00 270,00")); }

    /// Fails the first server call of `step`, then the second, and so on until it gets through.
    void failEachCall(const std::function<void()>& arrange, const std::function<void()>& step,
                      const std::function<void()>& recover) {
        // The loop has no limit of its own: it ends in the first round whose step makes no more
        // than `call` calls, because then the planned failure was not reached and the step ran
        // undisturbed. With three calls, rounds 0, 1 and 2 fail and round 3 returns.
        for (int call = 0;; ++call) {
            SCOPED_TRACE(call);
            arrange();
            server.calls.clear();
            server.fail("", call);
            step();
            EXPECT_FALSE(payroll.isBeingRead());
            // The hook is removed before recover and the next arrange run, so that neither meets
            // the planned failure.
            server.before = nullptr;
            if (server.calls.size() <= call) {
                EXPECT_GT(call, 0);
                return;
            }
            // Exactly one message may come. A failed assertion leaves only this method, so it ends
            // the rounds while the calling test goes on.
            ASSERT_THAT(messages(), ElementsAre(Has("falla de prueba"))) << server.calls[call].toStdString();
            recover();
        }
    }

    /// So the snapshot's begin and end were among the calls that failed.
    void expectCallsInsideASnapshot() const {
        EXPECT_EQ(server.calls.front() + ' ' + server.calls.back(), "IniciarLectura TerminarLectura");
    }

    bool previewComes(const QString& button) {
        dialogs.expect("FrmPreliminar", &QDialog::reject);
        click(form(), button);
        return dialogs.takeMissed().isEmpty();
    }
};

TEST_F(Faults, EveryServerCallOfLoginAndSelectionMayFail) {
    failEachCall([&] { frame.unload(); }, [&] { load(); },
                 [&] {
                     loadAndSelect();
                     EXPECT_THAT(selectedIds(), SizeIs(2));
                 });
    failEachCall([&] { loadAndSelect(); }, [&] { select(); },
                 [&] {
                     EXPECT_THAT(selectedIds(), IsEmpty());
                     select();
                     expectSoundPayslips();
                 });
}

TEST_F(Faults, EveryServerCallOfThePayslipsMayFailAndThenThereIsNoPreview) {
    bool previewed = false;
    failEachCall([&] { loadAndSelect(); }, [&] { previewed = previewComes("BitBtnPrelimin"); },
                 [&] {
                     EXPECT_FALSE(previewed);
                     select();
                     expectSoundPayslips();
                 });
    // failEachCall returns from its last round without recover, so the recorded calls are those of
    // one undisturbed preview.
    expectCallsInsideASnapshot();
}

TEST_F(Faults, EveryServerCallOfTheLevelsMayFail) {
    // The result of previewComes is not checked, because a failure at a later contract can still
    // leave a report of the contracts before it.
    failEachCall([&] { loadAndSelect(); }, [&] { previewComes("BitBtn1"); },
                 [&] {
                     select();
                     expectSoundLevels();
                 });
    expectCallsInsideASnapshot();
}

TEST_F(Faults, ATruncatedOrForeignFileIsAMessageAndStaysAsItIs) {
    const suite::Launch launch = launchFor("ADMIN");
    const QByteArray sound = readFile(payroll.sourceText());
    // SQLite opens a file of zero bytes as an empty database, so in the first case an open that
    // succeeds does not yet prove the file good.
    for (const QByteArray& damaged : {QByteArray(), sound.left(8192), sound.chopped(100), QByteArray(4096, 'x')}) {
        writeAtomically(payroll.sourceText(), damaged);
        load(launch);
        EXPECT_THAT(messages(), ElementsAre(Has("Error de base de datos")));
        EXPECT_EQ(readFile(payroll.sourceText()), damaged);
    }
    writeAtomically(payroll.sourceText(), sound);
    loadAndSelect();
    expectSoundPayslips();
    EXPECT_EQ(readFile(payroll.sourceText()), sound);
}

TEST_F(Faults, HostileLoadArgumentsEndInAMessageOrAWorkingForm) {
    using suite::Launch;
    for (const QString& text : hostileTexts()) {
        Launch launch = launchFor("ADMIN");
        // These six fields take any text, all at once, and the form still opens. The two checked
        // ones are spoiled one at a time on a copy, so each refusal has a single cause.
        for (QString Launch::*free : {&Launch::protocol, &Launch::sessionMark, &Launch::serverComputer,
                                      &Launch::userValue, &Launch::condition, &Launch::versionAndDate})
            launch.*free = text;
        load(launch);
        EXPECT_EQ(textOf(form(), "dbtEmpresa"), "UNO");
        for (QString Launch::*checked : {&Launch::user, &Launch::rights}) {
            Launch refused = launch;
            refused.*checked = text;
            load(refused);
            EXPECT_THAT(messages(), SizeIs(1));
        }
    }
}

class FaultsOnBoth : public testing::WithParamInterface<Engine>, public Faults {
protected:
    FaultsOnBoth() : Faults(GetParam()) {}

    /// Sets to `value`, as far as it fits, every optional column that does not decide who is paid what.
    void overwrite(bool textsOnly, const Value& value) {
        // information_schema exists in PostgreSQL and not in SQLite, so the column names come from
        // a PostgreSQL payroll on both engines. This needs the two schemas to have the same tables
        // and columns.
        suite::Database schema(TestPayroll(Engine::PostgreSQL).source(), suite::Database::Access::Read);
        const ResultSet columns = schema.query(
            "select table_name, column_name, character_maximum_length from information_schema.columns where table_schema = 'public' "
            "and is_nullable = 'YES' and table_name not in ('gn_usuar', 'gn_confi') "
            "and column_name not in ('cap_fija', 'tip_conc', 'val_acum')");
        for (const ValueList& each : columns.rows) {
            // The length is null for numbers and dates, so textsOnly passes over them.
            if (textsOnly && each[2].isNull())
                continue;
            // PostgreSQL refuses a text longer than its column, while SQLite does not enforce the
            // length and so gets the whole text.
            const bool limited = !value.isNull() && GetParam() == Engine::PostgreSQL;
            payroll.sql(QString("update %1 set %2 = ?").arg(each[0].toText(), each[1].toText()),
                        {limited ? value.toText().left(each[2].toInt()) : value});
        }
    }

    void expectSoundFigures() {
        loadAndSelect();
        // Only the nets are compared, because the names on the payslips may have been overwritten.
        QStringList nets;
        for (const Payslip& payslip : payslips())
            nets << payslip.net();
        EXPECT_THAT(nets, ElementsAre("$70,00", "$200,00"));
        expectSoundLevels();
    }
};
ON_BOTH_DATABASES(FaultsOnBoth);

TEST_P(FaultsOnBoth, HostileTextsAndNullsInTheColumnsChangeNoFigure) {
    // An update changes nothing in an empty table, so these two get a row for overwrite to spoil.
    payroll.sql("insert into nm_encar (cod_empr, cod_empl, nro_cont, fec_fenc) values (1, 1, 'C1', '2025-09-10')");
    payroll.sql("insert into nm_noved values (1, 1, 'C1', 60, 5)");
    for (const QString& text : hostileTexts()) {
        SCOPED_TRACE(text.left(30).toStdString());
        overwrite(true, text);
        expectSoundFigures();
    }
    overwrite(false, {});
    expectSoundFigures();
}

TEST_P(FaultsOnBoth, HostileTextsInEditsAndCriteriaFindNothingAndBreakNothing) {
    load();
    for (const QString& text : hostileTexts()) {
        SCOPED_TRACE(text.left(30).toStdString());
        for (const QString edit :
             {"EdtFecInic", "EdtFecTerm", "EdtSecuencial", "EdtTipEnti", "EdtCodEnti", "EdtCodProt"}) {
            // The hostile setting comes after a valid entity, BAN with 12, so the entity is wrong
            // only when one of its own edits is under test.
            acceptParameters({"EdtTipEnti=BAN", "EdtCodEnti=12", edit + '=' + text});
            EXPECT_THAT(messages(), ElementsAre(Has("No Válid")));
        }
        acceptParameters({"EdtTipEnti=", "EdtCodEnti=0"});
        for (const char* comparison : {"es igual a", "contiene"}) {
            select({{"Apellidos", comparison, text}});
            EXPECT_THAT(selectedIds(), IsEmpty());
        }
        select({{"Sueldo Basico", "es igual a", text}});
        EXPECT_THAT(messages(), ElementsAre(Has("no es un número")));
    }
    select();
    expectSoundPayslips();
}

TEST_P(FaultsOnBoth, ALockOrAMissingTableIsAMessageUntilItIsMended) {
    loadAndSelect();
    // Each case is a command and the one that undoes it. The lock lasts as long as its open
    // transaction, which the rollback ends; in PostgreSQL a plain lock takes the mode that keeps
    // readers out too.
    const std::pair<const char*, const char*> cases[] = {
        {GetParam() == Engine::SQLite ? "begin exclusive" : "begin; lock nm_preno", "rollback"},
        {"alter table nm_encar rename to gone", "alter table gone rename to nm_encar"}};
    for (const auto& [damage, repair] : cases) {
        payroll.sql(damage);
        EXPECT_FALSE(previewComes("BitBtnPrelimin"));
        EXPECT_THAT(messages(), ElementsAre(Has("Error de base de datos")));
        payroll.sql(repair);
        select();
        expectSoundPayslips();
    }
}

class Outage : public Faults {
protected:
    Outage() : Faults(Engine::PostgreSQL) {}
};

TEST_F(Outage, PostgreSqlStopsInTheMiddleOfARun) {
    const QString control = qEnvironmentVariable("VORTIL_PG_CTL");
    loadAndSelect();
    // `seen` lives in the lambda and equals 3 only once, so the hook, although still set, does not
    // stop the server again after the restart.
    server.before = [&, seen = 0](const QString& call) mutable {
        if (call == "DtsPNmAcumu" && ++seen == 3)
            runProgram(control, {"stop"});
    };
    EXPECT_FALSE(previewComes("BitBtnPrelimin"));
    EXPECT_FALSE(previewComes("BitBtn1"));
    EXPECT_THAT(messages(), ElementsAre(Has("Error de base de datos"), Has("Error de base de datos")));

    ASSERT_EQ(runProgram(control, {"start"}).exitCode, 0);
    loadAndSelect();
    expectSoundPayslips();
}

} // namespace vortil::test
