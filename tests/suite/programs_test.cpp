#include "core/files.h"
#include "core/paths.h"
#include "support/payslip_reader.h"
#include "support/test_payroll.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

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

TEST(MenuProgram, OnARealDisplayItEmbedsTheFormOrEndsForARefusedUser) {
    const TestPayroll payroll(Engine::SQLite);
    const auto onDisplay = [&](const QString& user, const QString& script) {
        return runProgram("xvfb-run", {"--auto-servernum", "timeout", "120", "env", "QT_QPA_PLATFORM=xcb",
                                       "ASAN_OPTIONS=detect_leaks=0", "sh", "-c",
                                       R"("$0" --database "$1" --user "$2" & menu=$!; )" + script,
                                       hostFile("vortil-menu"), payroll.sourceText(), user});
    };
    const Finished admitted =
        onDisplay("ADMIN", "xwininfo -tree -id $(xdotool search --sync --onlyvisible --name VORTIL.HCM); kill $menu");
    EXPECT_THAT(admitted.output, Has("Reporte Desprendible SELUMA")) << admitted.errors.toStdString();

    const Finished refused = onDisplay("BLOQUEO", "box=$(xdotool search --sync --onlyvisible --name TAVU); "
                                                  "xdotool windowfocus --sync $box key Return; wait $menu");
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
