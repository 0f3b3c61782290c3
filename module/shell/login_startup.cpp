/*
 * Takes the form from its first showing to a working session. FormCreate reads the host's values
 * into the session globals, sets up the connection, logs in and checks the user and the rights;
 * only then does openForWork fill the companies, formats, menus and engine line. The server's
 * answer is one list, read by position through the Answer values. A refusal ends the start-up
 * early, by an exception from logIn or by a message and a return.
 */
#include "shell/UPARAREP.h"

#include "core/comma_text.h"
#include "core/date_text.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "core/machine.h"
#include "core/number_text.h"
#include "shell/hand_off.h"
#include "shell/rights.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

#include <QAction>
#include <QApplication>

namespace vortil::velto {
namespace {

/// The elements of the server's answer to the login.
enum Answer : size_t {
    kEngine,
    kDatabaseName,
    kDatabaseServer,
    kBlockMessage,
    kBlocked,
    kUnusedFlag,
    kHasCompanies,
    kCompanyCodes,
    kCompanyNames,
    kServerVersion,
    kServerDate,
    kRights,
    kUnusedNumber,
    kDateFormat,
    kThreadCount, // this and the next may be missing
    kTrace,
};

constexpr int kLoginRefused = 1;
constexpr int kNotFromTheMenu = 2;

bool usesBridge() {
    return gStProtocolo != "DCOM";
}

// Tracing hides the engine's own colour. An unknown engine gives no colour, and the caller then
// leaves the panel as it is.
std::optional<QColor> engineColor(const QString& engine, bool tracing) {
    if (tracing)
        return QColor(255, 255, 6);
    if (engine == "ORA")
        return QColor(255, 0, 0);
    if (engine == "MSSQL")
        return QColor(0, 0, 255);
    if (engine == "PG")
        return QColor(0, 128, 0);
    return std::nullopt;
}

} // namespace

void TfrmFormaReporte::FormCreate() {
    application().title = NotasVortil->TituloForma;
    gStDirIP = DireccionesIP().constFirst();
    DBQbe1->setFlat(false);
    DecorarControles();
    LeerDerechos();
    // From here the form's own exception handler is in place, so it must come before the login,
    // which can throw.
    AsignarEventosApp();

    const Value answer = logIn();
    if (!ValidarUsuario(answer.at(kBlockMessage).toText(), answer.at(kBlocked).toBool(),
                        answer.at(kUnusedFlag).toBool())) {
        application().terminate();
        return;
    }
    application().title = NotasVortil->TituloForma;
    gStMotor = answer.at(kEngine).toText();
    gStDerechos = answer.at(kRights).toText();
    // ValidarAcceso has already shown the message and ended the application.
    if (!ValidarAcceso())
        return;

    AsignarServidor();
    if (answer.at(kHasCompanies).toBool())
        openForWork(answer);
    else
        showError("El Usuario \"" + gStCodUsua + "\" no tiene permisos para la(s) empresa(s) del sistema.");
}

QStringList TfrmFormaReporte::DireccionesIP() {
    return addressesOf(computerName());
}

// Splits the host's rights string at the type letter. For "12Uxy" with the letter at position 3,
// counted from 1, the company is "12" and the type is "U". The company is also kept as the user's
// home company. The position is reused in ValidarAcceso, and configureConnection must run before
// logIn opens the connection.
void TfrmFormaReporte::LeerDerechos() {
    gStUsuaWin = loginName();
    gStCodUsua = gStUsuaCarga;
    gStDatoUsua = gStDatoCarga;
    gStCodEmpr.clear();
    if (!gStCodUsua.isEmpty()) {
        pnlUsuario->setText(gStUsuaWin + ':' + gStCodUsua);
        NotasVortil->Usuario = gStCodUsua;
    }
    if (!gStDerechos.isEmpty()) {
        gSmPosTipo = typeLetterPosition(gStDerechos);
        gStCodEmpr = gStDerechos.left(gSmPosTipo - 1);
        gStEmprBase = gStCodEmpr;
        gStTipUsua = gStDerechos[gSmPosTipo - 1];
    }
    configureConnection();
}

// Anything but "DCOM" goes through the bridge, even an empty protocol. Only the DCOM settings name
// the computer here; for the bridge, logIn sends gStServidor through Set_Appserver.
void TfrmFormaReporte::configureConnection() {
    const SDCOMConnection::Identity bridge{gStGuidNet, gStNomNet};
    if (usesBridge())
        DCOMCnction->settings = {.server = bridge, .bridge = bridge, .publicKeyToken = gStPublicT};
    else
        DCOMCnction->settings = {.computerName = gStServidor, .server = {gStGuidDcom, gStNomDcom}};
}

// Saves the host's handlers before replacing them. A second call without a restore in between
// would save the form's own handlers and lose the host's.
void TfrmFormaReporte::AsignarEventosApp() {
    hostHandlers_ = {application().OnHint, application().OnException};
    application().OnHint = [this] { MostrarAyuda(); };
    application().OnException = [this](QObject*, const std::exception* error) { AppException(error); };
}

void TfrmFormaReporte::restoreApplicationEvents() {
    // The exchange empties the saved pair, so a second call, or one before AsignarEventosApp, does
    // nothing. The destructor relies on this, since the handlers capture the form and must not
    // outlive it.
    if (const std::optional<HostHandlers> handlers = std::exchange(hostHandlers_, std::nullopt)) {
        application().OnHint = handlers->hint;
        application().OnException = handlers->exception;
    }
}

Value TfrmFormaReporte::logIn() {
    DCOMCnction->open();
    if (usesBridge())
        DCOMCnction->call("Set_Appserver", {gStProtocolo, gStServidor});

    const ValueList login{gStDatoHost,           gStCodUsua, gStDatoUsua, gStTipUsua,
                          toInteger(gStCodEmpr), gStNomProg, gStDirIP,    gStProtocolo};
    // The call writes its results back into this list: the answer at index 1 and the error text at
    // index 2.
    ValueList arguments{Value(login), Value(ValueList()), QString()};
    const int status = DCOMCnction->appServer().call("ProgramLogin", arguments).toInt();
    if (status == kLoginRefused)
        throw Error("Error al iniciar sesión: " + arguments[2].toText());

    NombreMaquina();
    // The hand-off is taken first so that its text is emptied whatever the status is. The error
    // needs both: no text found and the server's status for a start from outside the menu.
    if (!takeLaunchHandOff() && status == kNotFromTheMenu)
        throw Error("No ha ejecutado el programa a través del Menú VORTIL HCM o el tiempo de sesión ha sido superado.");
    return arguments[1];
}

void TfrmFormaReporte::NombreMaquina() {
    gStMaquina = computerName();
}

// A missing user is refused before the server's block flag is looked at. The block message is the
// server's, with a fixed text in its place if showing it throws.
bool TfrmFormaReporte::ValidarUsuario(const QString& blockMessage, bool blocked, bool /*ignored*/) {
    if (gStCodUsua.isEmpty()) {
        showError("VortiL\rNo Existe Usuario de Conexión a VortiL!!");
        return false;
    }
    if (!blocked)
        return true;
    try {
        showError("VortiL\r" + blockMessage, NotasVortil->TituloForma);
    } catch (const std::exception&) {
        showError("VortiL\rVerifique Permisos de Usuarios y Empresas. Bloqueado Acceso!", NotasVortil->TituloForma);
    }
    return false;
}

/// Reads the server's rights string, at the position that the type letter has in the host's.
bool TfrmFormaReporte::ValidarAcceso() {
    // A blank user is denied without reading the rights at all.
    const Access access = gStCodUsua.isEmpty() ? Access::Denied : accessAt(gStDerechos, gSmPosTipo);
    gBoAccesoTotal = access == Access::Full;
    if (access == Access::Denied) {
        showMessage("El usuario No Tiene Permisos Para Acceder Al programa");
        application().terminate();
    }
    return access != Access::Denied;
}

// Runs only for a user with access and at least one company. The engine line comes last because
// its colour depends on gBoTraza, which is set just before.
void TfrmFormaReporte::openForWork(const Value& answer) {
    CargarEmpresas(fromCommaText(answer.at(kCompanyCodes).toText()), fromCommaText(answer.at(kCompanyNames).toText()));
    SeleccionarEmpresa();
    AsignarFormatoFecha(answer.at(kDateFormat).toText());
    InicializarQbe();
    AgregarMenus();
    RefrescarNotas();

    gStSvrVersion = answer.at(kServerVersion).toText();
    gStSvrDate = answer.at(kServerDate).toText();
    answer.at(kUnusedNumber).toInt();
    // An answer of 15 elements reaches index 14, the thread count, but has no trace flag; one of
    // 14 has neither, and the earlier values stay.
    if (answer.toList().size() > kThreadCount)
        gSmCantHilos = answer.at(kThreadCount).toSmallInt();
    if (gSmCantHilos == 0)
        gSmCantHilos = 1;
    if (answer.toList().size() > kTrace)
        gBoTraza = answer.at(kTrace).toBool();
    MostrarInfoBde(gStMotor, answer.at(kDatabaseName).toText(), answer.at(kDatabaseServer).toText());
}

void TfrmFormaReporte::AsignarFormatoFecha(const QString& format) {
    // Parsed before the short date format changes and written back after it, so that gStFecha
    // follows the new format. A date that cannot be parsed leaves gStFecha as it was.
    const DateTime hostDate = parseDateTime(gStFecha).value_or(DateTime());
    formatSettings().shortDateFormat = format;
    if (hostDate != DateTime())
        gStFecha = formatDateTime(hostDate);
    // Covers the whole application, not just this form, so query buttons on other forms get the
    // format too.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<TVTDBQbe*>(widget))
            button->DateFormat = format;
    }
}

void TfrmFormaReporte::MostrarInfoBde(const QString& engine, const QString& name, const QString& server) {
    // For "ORA" the name is shown as the server and the base stays blank. Otherwise, name "db" and
    // server "srv" give "Base : db  Servidor : srv".
    const QString place =
        engine == "ORA" ? "  Base :   Servidor : " + name : "  Base : " + name + "  Servidor : " + server;
    QString line = "    Motor :" + engine + place + "     Protocolo: " + gStProtocolo;
    gStBdServidor = server;
    gStBdNombre = name;
    if (const std::optional<QColor> color = engineColor(engine, gBoTraza))
        setBackground(*pnlMotor, *color);
    // A single & in an action's text would mark a shortcut key and not be shown.
    InfoBde->setText(line.replace('&', "&&"));
}

} // namespace vortil::velto
