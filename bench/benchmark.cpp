/*
 * Drives the payslip module through its own form to time the preview and PDF export of two
 * reports, then times the statements of one more preview on the bare driver. One Run holds the
 * frame, the dialog script and the statement log throughout, and its methods need their order:
 * logIn loads the form, selectEveryone fills it, and then the report buttons can be pressed. A
 * step for a dialog is registered before the press that opens it. A message that turns up along
 * the way becomes an exception that ends the run.
 */
#include "benchmark.h"

#include "clerk/controls.h"
#include "clerk/dialog_script.h"
#include "core/files.h"
#include "menu/module_frame.h"
#include "preview/preview_window.h"
#include "sample/sample_period.h"
#include "sql_floor.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cmath>

namespace vortil::bench {
namespace {

struct ReportFigures {
    int records = 0;
    double previewSeconds = 0;
    double exportSeconds = 0;
};

double secondsOn(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// VmHWM is given in kB. Dividing by 102.4 gives tenths of a megabyte, so 204800 becomes 2000 and
// then 200.0. Without a match the captured text is empty and the result is 0.
double peakMegabytes() {
    const QString status = QString::fromLatin1(readFile("/proc/self/status"));
    return std::round(QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble() / 102.4) / 10;
}

double toMicroseconds(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

class Run {
public:
    explicit Run(const Scenario& scenario)
        : scenario_(scenario), service_([this] { return std::make_unique<LoggingServer>(scenario_.source, log_); }) {}

    void logIn() {
        const suite::Launch launch = suite::Launch::forUser(scenario_.source, scenario_.user);
        suite::leaveHandOff(launch.sessionMark);
        frame_.load(suite::kPayslipModule, launch);
        frame_.show();
        stopAtMessages();
    }

    void selectEveryone() {
        clerk::fillParameters(form(), suite::kSampleStart, suite::kSampleEnd);
        // Applied after the defaults, so that a setting can override one of them. Only the first
        // '=' separates: "A=B=C" gives control A the text "B=C".
        for (const QString& setting : scenario_.settings) {
            clerk::setControl(form(), setting.section('=', 0, 0), setting.section('=', 1));
            stopAtMessages();
        }
        clerk::press(form(), "BtnDatos");
        stopAtMessages();
        dialogs_.expect("FrmQbe", &QDialog::accept);
        clerk::press(form(), "DBQbe1");
        stopAtMessages();
    }

    ReportFigures previewAndExport(const QString& button, const QString& fileName) {
        ReportFigures figures;
        QElapsedTimer clock;
        // The step captures locals by reference, so it has to run before this method returns, that
        // is, during the press of the report button below.
        dialogs_.expect("FrmPreliminar", [&](QDialog& preview) {
            figures.previewSeconds = secondsOn(clock);
            figures.records = dynamic_cast<PreviewWindow&>(preview).document().content().recordCount;
            // The level report shows partial totals after an error, and those are not to be exported.
            stopAtMessages();
            dialogs_.expect("DlgArchivo", [&](QDialog& dialog) {
                // The preview's time has been taken by now, so the same clock starts again for the
                // export.
                clock.start();
                clerk::chooseFile(dialog, scenario_.out.absoluteFilePath(fileName));
            });
            clerk::press(preview, "ActExportarRapido");
            figures.exportSeconds = secondsOn(clock);
        });
        clock.start();
        clerk::press(form(), button);
        stopAtMessages();
        if (!scenario_.out.exists(fileName))
            throw Error(fileName + " was not written.");
        return figures;
    }

    /// Previews the payslips once more, to learn which statements they send.
    const StatementLog& logStatements() {
        // Recording stays on from here, so a measured preview must not follow.
        log_.recording = true;
        dialogs_.expect("FrmPreliminar", &QDialog::reject);
        clerk::press(form(), "BitBtnPrelimin");
        stopAtMessages();
        return log_;
    }

private:
    QWidget& form() const { return *frame_.form(); }

    void stopAtMessages() {
        if (const QStringList messages = dialogs_.takeMessages(); !messages.isEmpty())
            throw Error(messages.join('\n'));
    }

    // Held by reference: the scenario must outlive the Run.
    const Scenario& scenario_;
    // Declared before the service, whose servers refer to it, so that it is destroyed after them.
    StatementLog log_;
    suite::PayrollService service_;
    clerk::DialogScript dialogs_;
    suite::ModuleFrame frame_;
};

} // namespace

QJsonObject runBenchmark(const Scenario& scenario) {
    Run run(scenario);
    run.logIn();
    run.selectEveryone();
    const ReportFigures payslips = run.previewAndExport("BitBtnPrelimin", "payslips.pdf");
    const ReportFigures levels = run.previewAndExport("BitBtn1", "levels.pdf");
    // The peak never falls again, so it is read before the log and its replay take memory.
    const double peak = peakMegabytes();
    // In a pass of its own, so that the log counts in none of the figures above.
    const double floor = run.logStatements().replay(scenario.source);

    return {{"payslips", payslips.records},
            {"preview_s", toMicroseconds(payslips.previewSeconds)},
            {"pdf_s", toMicroseconds(payslips.exportSeconds)},
            {"levels_s", toMicroseconds(levels.previewSeconds)},
            {"peak_mb", peak},
            {"sql_s", toMicroseconds(floor)}};
}

} // namespace vortil::bench
