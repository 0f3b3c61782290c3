/*
 * Starts the payroll module under various users, rights and server answers, and checks what its
 * form, messages and recorded server calls then show. A test takes a launch from launchFor, alters
 * it and passes it to load, which runs the login. server.calls and terminateRequests add up over
 * loads, so tests that compare them set them back in between. messages() hands over what was shown
 * since it was last asked, so a second look sees just the newer texts.
 */
#include "core/format_settings.h"
#include "core/paths.h"
#include "core/user_settings.h"
#include "data/SDCOMConnection.h"
#include "support/module_fixture.h"
#include "ui/application.h"

#include <QComboBox>
#include <QGuiApplication>

namespace vortil::test {

class Login : public ModuleTest {
protected:
    QStringList companies() const {
        const auto& combo = find<QComboBox>(form(), "cmbEmpresa");
        QStringList names;
        for (int at = 0; at < combo.count(); ++at)
            names << combo.itemText(at);
        return names;
    }

    // Rewrites the login answer before the module reads it. The list comes out of arguments[1] as
    // a copy, so it has to be put back once change has edited it. The hook is assigned, so a
    // second call replaces the first, and it stays in force for later loads.
    void changeAnswer(const std::function<void(ValueList&)>& change) {
        server.after = [change](const QString& method, ValueList& arguments, Value&) {
            if (method == "ProgramLogin") {
                ValueList elements = arguments[1].toList();
                change(elements);
                arguments[1] = Value(elements);
            }
        };
    }
};

TEST_F(Login, EachUserGetsTheirOwnCompaniesUnderBothProtocols) {
    suite::Launch launch = launchFor("ADMIN");
    launch.rights = "2ASSSSS";
    load(launch);
    EXPECT_THAT(companies(), ElementsAre("Compañía Uno, \"La Primera\"", "Compañía Dos"));
    EXPECT_EQ(application().Tag, 2);
    EXPECT_EQ(application().title, "Desprendible de Nómina TAVU");
    EXPECT_EQ(textOf(form(), "dbtEmpresa") + textOf(form(), "pnlPrograma"), "DOSVNmVelto");
    EXPECT_THAT(textOf(form(), "pnlUsuario"), Has(":ADMIN"));
    EXPECT_THAT(server.calls, ElementsAre("Set_Appserver", "ProgramLogin", "AsignaEmpresa", "DtsPNmContr", "DtsGnEmpre",
                                          "LeerNotas"));
    EXPECT_EQ(find<SDCOMConnection>(form(), "DCOMCnction").settings.computerName, "");

    launch = launchFor("NOMINA");
    launch.protocol = "DCOM";
    launch.rights = "9DNNNNN";
    // The list still holds Set_Appserver from the first load, which would spoil the check that
    // DCOM does without it.
    server.calls.clear();
    load(launch);
    EXPECT_THAT(companies(), SizeIs(1));
    EXPECT_EQ(application().Tag, 1);
    EXPECT_THAT(server.calls, Not(Contains("Set_Appserver")));
    EXPECT_EQ(find<SDCOMConnection>(form(), "DCOMCnction").settings.computerName, "localhost");

    load("LECTOR");
    EXPECT_THAT(companies(), SizeIs(1));
    EXPECT_EQ(terminateRequests, 0);
}

TEST_F(Login, ARefusedUserGetsTheMessageAndNoPayrollRow) {
    struct Case {
        const char* user;
        const char* rights;
        const char* message;
        int terminates;
    };
    // The first four refusals also ask the program to end; the last four just show their text. In
    // 7DSC the final letter is split off before the number is read, hence the 7DS in the message.
    constexpr Case kCases[] = {
        {"CONSULTA", "1ASSSSS", "El usuario No Tiene Permisos Para Acceder Al programa", 1},
        {"ADMIN", "0000000001A", "El usuario No Tiene Permisos Para Acceder Al programa", 1},
        {"BLOQUEO", "1A", "VortiL\nCuenta suspendida", 1},
        {"", "1A", "VortiL\nNo Existe Usuario de Conexión a VortiL!!", 1},
        {"NADIE", "1A", "Error al iniciar sesión: El usuario 'NADIE' no existe.", 0},
        {"SOLO", "1D", "El Usuario \"SOLO\" no tiene permisos para la(s) empresa(s) del sistema.", 0},
        {"ADMIN", "1SSS", "Tipo de Usuario Invalido", 0},
        {"ADMIN", "7DSC", "Error de conversión.\n\n'7DS' no es un número entero válido.", 0},
    };
    // With a contract in place, the empty fields after a refusal come from the refusal and not
    // from an empty table.
    payroll.addContract(1, "Mora", {{1, 100}});
    load();
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.message);
        terminateRequests = 0;
        suite::Launch launch = launchFor(each.user);
        launch.rights = each.rights;
        load(launch);
        EXPECT_THAT(messages(), ElementsAre(each.message));
        EXPECT_EQ(terminateRequests, each.terminates);
        EXPECT_THAT(companies(), IsEmpty());

        acceptParameters();
        EXPECT_THAT(messages(), SizeIs(1));
        EXPECT_EQ(textOf(form(), "EdtNomProt"), "");
        EXPECT_FALSE(find<QWidget>(form(), "DBQbe1").isEnabled());
    }
}

TEST_F(Login, StatusTwoNeedsTheHandOffWhichServesOnce) {
    const auto refusal =
        ElementsAre("No ha ejecutado el programa a través del Menú VORTIL HCM o el tiempo de sesión ha sido superado.");
    suite::Launch launch = launchFor("ADMIN");
    launch.sessionMark.clear();
    // Either mark lets a launch without a session mark through. The first load uses it up, so the
    // same launch is refused the second time.
    const std::function<void()> ways[] = {[] { suite::leaveHandOff("x"); },
                                          [] { UserSettings().setValue("CoSymUndoAsq/CusVerV", "x"); }};
    for (const auto& leave : ways) {
        leave();
        load(launch);
        EXPECT_THAT(messages(), IsEmpty());
        load(launch);
        EXPECT_THAT(messages(), refusal);
    }
}

TEST_F(Login, TheAnswerSetsTheEngineLineAndItsColour) {
    struct Case {
        const char* engine;
        bool trace;
        const char* line;
        QColor color;
    };
    // The answer starts with the engine and two names. For ORA the first name is the server and
    // the base stays blank; for the others X is the base and Y the server.
    for (const Case& each :
         {Case{"ORA", false, "    Motor :ORA  Base :   Servidor : X     Protocolo: LOCAL", Qt::red},
          {"PG", false, "    Motor :PG  Base : X  Servidor : Y     Protocolo: LOCAL", Qt::darkGreen},
          {"MSSQL", true, "    Motor :MSSQL  Base : X  Servidor : Y     Protocolo: LOCAL", {255, 255, 6}}}) {
        changeAnswer([&](ValueList& elements) {
            std::ranges::copy(ValueList{each.engine, "X", "Y"}, elements.begin());
            // Index 15 survives only where the list is cut to 16 elements; cut to 14, the answer
            // must be accepted without it.
            elements[15] = true;
            elements.resize(each.trace ? 16 : 14);
        });
        load();
        EXPECT_EQ(textOf(form(), "InfoBde"), each.line);
        EXPECT_EQ(find<QWidget>(form(), "pnlMotor").palette().window().color(), each.color);
    }

    changeAnswer([](ValueList& elements) { elements.resize(12); });
    load();
    EXPECT_THAT(messages(), ElementsAre(Has("elemento 13")));
    changeAnswer([](ValueList& elements) { elements[8] = "Solo"; });
    load();
    EXPECT_THAT(messages(), ElementsAre(Has("2 códigos")));
}

TEST_F(Login, AServerFormatWithTheMonthFirstStillPrintsPayslips) {
    payroll.sql("update gn_confi set for_fech = 'MM/dd/yyyy'");
    payroll.addContract(1, "Mora", {{1, 100}}, "fec_ingr = '2020-03-25'");
    suite::Launch launch = launchFor("ADMIN");
    // A 25 cannot be a month, so a swap of day and month would show. This date comes day first and
    // must be turned round, while the dates typed below are month first already.
    launch.versionAndDate = "7.1;25/03/2024";
    load(launch);
    acceptParameters({"EdtFecInic=09/01/2025", "EdtFecTerm=09/30/2025"});
    select();

    const QDate today = QDate::currentDate();
    const Payslip payslip = payslips().at(0);
    // The %1 passes through toString unchanged, so arg can put the last day of the month there:
    // any day in April gives 04/30.
    EXPECT_EQ(payslip.header["printed"], today.toString("'Fecha de Impresión' MM/%1/yyyy").arg(today.daysInMonth()));
    EXPECT_EQ(payslip.header["joined"], "03/25/2020");
    dialogs.expect("FrmGnAcerc", [](QDialog& about) {
        EXPECT_EQ(textOf(about, "LblVersion") + ' ' + textOf(about, "LblFecha"), "7.1 03/25/2024");
    });
    click(form(), "ImgVortil");
    // These settings are shared by the whole process; left as they are, later tests would write
    // the month first.
    formatSettings().shortDateFormat = "dd/MM/yyyy";
}

TEST_F(Login, AnErrorIsShownEvenWithoutTheErrorLibrary) {
    QFile::link(hostFile(suite::kPayslipModule), payroll.file(suite::kPayslipModule));
    // This library can be found but is not the error library. Linked under that name below, it
    // ends the note about loading and leaves the plain message.
    const QString withoutTheEntry = hostFile("VMvParams.dll");
    // The working directory has the real library, and must not be looked into.
    QDir::setCurrent(hostFile("."));
    setHostFolder(payroll.file("."));
    load();
    click(form(), "BtnDatos");
    EXPECT_THAT(messages(), ElementsAre("Formato de Fecha de Inicial No Válido\n\n"
                                        "No se ha sido posible cargar la librería de Errores: VMvError.dll."));
    QFile::link(withoutTheEntry, payroll.file("VMvError.dll"));
    click(form(), "BtnDatos");
    EXPECT_THAT(messages(), ElementsAre("Formato de Fecha de Inicial No Válido"));
    setHostFolder({});
}

TEST_F(Login, TheErrorDisplayTellsTheKindsApart) {
    load();
    // Stands for a task that fails while the wait cursor is up: showing the error has to take the
    // cursor down.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    application().run(qApp, [] { throw OutOfResourcesError("r"); });
    application().run(qApp, [] { throw DatabaseError("d"); });
    application().run(qApp, [] { throw std::bad_alloc(); });
    application().run(qApp, [] { throw 7; });
    EXPECT_THAT(messages(),
                ElementsAre(Has("sin recursos"), Has("base de datos"), "Memoria insuficiente.", Has("desconocido")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace vortil::test
