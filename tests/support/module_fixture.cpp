#include "support/module_fixture.h"

#include "ui/application.h"

namespace vortil::test {
namespace {

class SpiedServer : public suite::PayrollServer {
public:
    SpiedServer(const suite::DatabaseSource& source, ServerSpy& spy) : PayrollServer(source), spy_(spy) {}

    Value call(const QString& method, ValueList& arguments) override {
        note(method);
        Value result = PayrollServer::call(method, arguments);
        if (spy_.after)
            spy_.after(method, arguments, result);
        return result;
    }

    ResultSet fetch(const QString& provider, const QString& text, std::span<const Param> params) override {
        spy_.texts << text;
        note(provider);
        return PayrollServer::fetch(provider, spy_.rewrite ? spy_.rewrite(text) : text, params);
    }

private:
    void note(const QString& call) {
        spy_.calls << call;
        if (spy_.before)
            spy_.before(call);
    }

    ServerSpy& spy_;
};

} // namespace

void ServerSpy::fail(const QString& call, int skip, int times) {
    before = [=](const QString& made) mutable {
        if ((call.isEmpty() || made == call) && skip-- <= 0 && times-- > 0)
            throw DatabaseError("falla de prueba");
    };
}

ModuleTest::ModuleTest(Engine engine)
    : payroll(engine), service([this] { return std::make_unique<SpiedServer>(payroll.source(), server); }) {
    QObject::connect(&application(), &Application::terminateRequested, &frame, [this] { ++terminateRequests; });
}

void ModuleTest::load(const suite::Launch& launch) {
    frame.load(suite::kPayslipModule, launch);
    frame.show();
}

QWidget& ModuleTest::form() const {
    if (!frame.form())
        throw Error("The module is not loaded.");
    return *frame.form();
}

void ModuleTest::acceptParameters(const QStringList& settings) {
    click(form(), "BtnParametros");
    clerk::fillParameters(form(), {2025, 9, 1}, {2025, 9, 30});
    for (const QString& setting : settings)
        clerk::setControl(form(), setting.section('=', 0, 0), setting.section('=', 1));
    click(form(), "BtnDatos");
}

void ModuleTest::select(const std::vector<CriterionText>& criteria) {
    dialogs.expect("FrmQbe", [criteria](QDialog& dialog) {
        click(dialog, "BtnLimpiar");
        int row = 0;
        for (const CriterionText& criterion : criteria) {
            const QString number = QString::number(++row);
            choose(dialog, "CmbCampo" + number, criterion.field);
            choose(dialog, "CmbComparacion" + number, criterion.comparison);
            clerk::setControl(dialog, "EdtValor" + number, criterion.value);
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    click(form(), "DBQbe1");
}

void ModuleTest::loadAndSelect(const QStringList& settings) {
    load();
    acceptParameters(settings);
    select();
}

std::optional<Pdf> ModuleTest::exportReport(const QString& button) {
    const QString path = payroll.file("report.pdf");
    QFile::remove(path);
    dialogs.expect("FrmPreliminar", [&](QDialog& preview) {
        expectFile("DlgArchivo", path);
        clerk::press(preview, "ActExportarRapido");
    });
    click(form(), button);
    return dialogs.takeMissed().isEmpty() ? std::optional(Pdf(path)) : std::nullopt;
}

std::vector<Payslip> ModuleTest::payslips() {
    const std::optional<Pdf> pdf = exportReport("BitBtnPrelimin");
    return pdf ? readPayslips(*pdf) : std::vector<Payslip>();
}

QStringList ModuleTest::levelLines() {
    const std::optional<Pdf> pdf = exportReport("BitBtn1");
    QStringList lines;
    for (int page = 0; pdf && page < pdf->pageCount(); ++page)
        lines << pdf->lines(page, {0, 45, 216, 219});
    return lines;
}

} // namespace vortil::test
