#include "core/files.h"
#include "core/paths.h"
#include "support/payslip_reader.h"
#include "support/test_payroll.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace vortil::test {

TEST(MenuProgram, SaysWhatIsMissingAndFails) {
    const TestPayroll payroll(Engine::SQLite);
    const QString menu = payroll.file("vortil-menu");
    QFile::copy(hostFile("vortil-menu"), menu);
    const auto run = [&](const QString& database) {
        const Finished finished = runProgram(
            "env", {"LD_LIBRARY_PATH=" + hostFile("."), "ASAN_OPTIONS=detect_leaks=0", menu, "--database", database});
        EXPECT_EQ(finished.exitCode, 1);
        return finished.errors;
    };
    EXPECT_THAT(run(payroll.file("typo.sqlite")), Has("No existe la base de datos"));
    EXPECT_THAT(run(payroll.sourceText()), Has("No se pudo cargar el módulo CNmVelto.vrtx"));
    QFile::copy(hostFile("VMvParams.dll"), payroll.file("CNmVelto.vrtx"));
    EXPECT_THAT(run(payroll.sourceText()), Has("no tiene la función VMvLoadDllW"));
}

TEST(MenuProgram, OnADesktopItEmbedsTheFormOrEndsForARefusedUser) {
    const TestPayroll payroll(Engine::SQLite);
    // The menu starts once the window manager is up, and xev logs all that happens to the screen's own windows.
    const QString start = R"sh(
        openbox >/dev/null & manager=$!
        xev -root -event substructure -event property >"$3" & watcher=$!
        trap 'kill $manager $watcher' EXIT
        flush() { until grep -q "$2" "$1"; do xprop -root -f "$2" 8s -set "$2" x; sleep 0.05; done; }
        until xprop -root _NET_WORKAREA | grep -q =; do sleep 0.05; done
        flush "$3" BEGUN
        "$0" --database "$1" --user "$2" & menu=$!
    )sh";
    const auto onDesktop = [&](const QString& user, const QString& script) {
        return runProgram("xvfb-run",
                          {"--auto-servernum", "--server-args=-screen 0 1920x1080x24 -noreset", "timeout", "120", "env",
                           "QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=2", "ASAN_OPTIONS=detect_leaks=0", "sh", "-c",
                           start + script, hostFile("vortil-menu"), payroll.sourceText(), user,
                           payroll.file(user + ".log")});
    };
    const Finished admitted = onDesktop("ADMIN", R"sh(
        xwininfo -tree -stats -id $(xdotool search --sync --onlyvisible --name VORTIL.HCM)
        flush "$3" ENDED
        kill $menu)sh");
    const auto shown = [&](const char* pattern) {
        return QRegularExpression(pattern).match(admitted.output).captured(1);
    };
    const QString form = shown(R"((0x\w+) ".*Reporte Desprendible SELUMA)");
    ASSERT_NE(form, "") << admitted.errors.toStdString();
    // Of a window that was mapped, the manager either takes hold or is told that it is withdrawn.
    const QString events = QString(readFile(payroll.file("ADMIN.log"))).simplified();
    EXPECT_THAT(events, Has("CreateNotify"));
    EXPECT_FALSE(
        events.contains(QRegularExpression(R"((Map|Unmap)Notify event[^A-Z]*(YES|NO)[^A-Z]* window )" + form + ',')))
        << "The form was mapped as a top-level window.";
    EXPECT_LE(shown(R"(Absolute upper-left Y: +(\d+))").toInt() + shown(R"(Height: (\d+))").toInt(), 1080);

    const Finished refused = onDesktop("BLOQUEO", R"sh(
        xdotool windowactivate --sync $(xdotool search --sync --onlyvisible --name TAVU) key Return
        wait $menu)sh");
    EXPECT_EQ(refused.exitCode, 1) << refused.errors.toStdString();
}

class Benchmark : public testing::Test {
protected:
    Finished run(const QStringList& arguments) const {
        return runProgram("env",
                          QStringList{"ASAN_OPTIONS=detect_leaks=0", hostFile("vortil-bench"), "--out", out.path()} +
                              arguments);
    }

    QTemporaryDir out;
};

TEST_F(Benchmark, RunsTheSampleWhichShowsEveryCase) {
    const Finished finished = run({"--contracts", "6", "--set", "EdtSecuencial=500"});
    ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    const QJsonObject figures = QJsonDocument::fromJson(readFile(out.filePath("figures.json"))).object();
    EXPECT_THAT(figures.keys(), ElementsAre("levels_s", "payslips", "pdf_s", "peak_mb", "preview_s", "sql_s"));
    EXPECT_EQ(figures["payslips"].toInt(), 5);

    const std::vector<Payslip> blocks = readPayslips(Pdf(out.filePath("payslips.pdf")));
    ASSERT_THAT(blocks, SizeIs(6));
    EXPECT_THAT(blocks[0].header["assignment"], Has("SI "));
    EXPECT_THAT(blocks[2].lines, SizeIs(17));
    EXPECT_EQ(blocks[3].number, "502");
    EXPECT_THAT(blocks[4].header["assignment"], Has("NO "));

    const QString images = runProgram("qpdf", {"--json", "--json-key=qpdf", out.filePath("payslips.pdf")}).output;
    EXPECT_EQ(images.count("\"/Image\""), 1);
}

TEST_F(Benchmark, AMessageEndsItWithoutThePdfOfThatStep) {
    TestPayroll payroll(Engine::SQLite);
    payroll.addContract(1, "Mora", {{1, 100}});
    payroll.sql("delete from gn_arbol");
    Finished finished = run({"--database", payroll.sourceText()});
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_THAT(finished.errors, Has("No Existe Arbol Por Defecto"));
    EXPECT_THAT(QDir(out.path()).entryList(QDir::Files), ElementsAre("payslips.pdf"));

    finished = run({"--database", payroll.sourceText(), "--user", "BLOQUEO"});
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_THAT(finished.errors, Has("Cuenta suspendida"));
    EXPECT_THAT(QDir(out.path()).entryList(QDir::Files), IsEmpty());
}

} // namespace vortil::test
