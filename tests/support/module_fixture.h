#pragma once

#include "menu/module_frame.h"
#include "server/payroll_server.h"
#include "support/payslip_reader.h"
#include "support/test_payroll.h"
#include "support/window_fixture.h"

namespace vortil::test {

/// Watches the real server, and lets a test step in.
struct ServerSpy {
    /// The method or provider of each call.
    QStringList calls;
    QStringList texts;
    /// May throw in the server's place.
    std::function<void(const QString& call)> before;
    /// May send another SQL text in the module's place.
    std::function<QString(const QString& text)> rewrite;
    /// May change a method's answer.
    std::function<void(const QString& method, ValueList& arguments, Value& result)> after;

    /// Fails the next `times` calls of that name (of any, for an empty one), after letting `skip` of them pass.
    void fail(const QString& call, int skip = 0, int times = 1);
};

struct CriterionText {
    QString field;
    QString comparison;
    QString value;
};

/// A host with the built library, the real server and a fresh payroll.
class ModuleTest : public WindowTest {
protected:
    explicit ModuleTest(Engine engine = Engine::SQLite);

    suite::Launch launchFor(const QString& user) const { return suite::Launch::forUser(payroll.source(), user); }
    void load(const suite::Launch& launch);
    void load(const QString& user = "ADMIN") { load(launchFor(user)); }
    QWidget& form() const;

    /// Fills in September 2025, then the given "NAME=VALUE"s, and presses "Datos".
    void acceptParameters(const QStringList& settings = {});
    void select(const std::vector<CriterionText>& criteria = {});
    /// Loads, accepts the parameters and selects everyone.
    void loadAndSelect(const QStringList& settings = {});
    QStringList selectedIds() const { return column(form(), "DBGFrm", 0); }

    /// Presses the button and exports from the preview. None when no preview came.
    std::optional<Pdf> exportReport(const QString& button);
    /// Empty when no preview came.
    std::vector<Payslip> payslips();
    /// The lines of the level report's body, from every page. Empty when no preview came.
    QStringList levelLines();

    TestPayroll payroll;
    ServerSpy server;
    suite::PayrollService service;
    int terminateRequests = 0;
    suite::ModuleFrame frame;
};

class ModuleOnBoth : public testing::WithParamInterface<Engine>, public ModuleTest {
protected:
    ModuleOnBoth() : ModuleTest(GetParam()) {}
};

} // namespace vortil::test
