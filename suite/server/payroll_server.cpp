/*
 * Answers the payroll module's calls from a database opened for reading. call() picks a method by
 * name; ProgramLogin sets the session's user, AsignaEmpresa then its company, and without a
 * company neither fetch() nor LeerNotas gives any data. IniciarLectura and TerminarLectura enclose
 * a group of queries that must see the same state, and ActualizarSalidas ends both session and
 * snapshot. Methods reply through their return value, and ProgramLogin also through its arguments.
 */
#include "server/payroll_server.h"

#include "core/comma_text.h"
#include "core/date_text.h"
#include "core/errors.h"
#include "server/release.h"
#include "server/schema.h"
#include "server/users.h"

#include <algorithm>

namespace vortil::suite {
namespace {

// A blocked user is not kRefused: the login is answered, and the block travels in the reply.
// kRefused comes with its reason in the third argument.
enum LoginStatus { kAccepted = 0, kRefused = 1, kNotFromTheMenu = 2 };

/// The elements of the login array that the server reads.
enum Login : size_t { kSessionMark = 0, kUserCode = 1, kProtocol = 7 };

} // namespace

// Opens the database at once, so a source that cannot be opened raises here and not at the first
// call. The source is kept for the names that the login reports.
PayrollServer::PayrollServer(const DatabaseSource& source)
    : source_(source), database_(source, Database::Access::Read) {}

Value PayrollServer::call(const QString& method, ValueList& arguments) {
    struct Method {
        const char* name;
        size_t argumentCount;
        Value (PayrollServer::*run)(ValueList&);
    };
    static constexpr Method kMethods[] = {
        {"Set_Appserver", 2, &PayrollServer::Set_Appserver},
        {"ProgramLogin", 3, &PayrollServer::ProgramLogin},
        {"AsignaEmpresa", 1, &PayrollServer::AsignaEmpresa},
        {"ActualizarSalidas", 1, &PayrollServer::ActualizarSalidas},
        {"LeerNotas", 1, &PayrollServer::LeerNotas},
        {"IniciarLectura", 0, &PayrollServer::IniciarLectura},
        {"TerminarLectura", 0, &PayrollServer::TerminarLectura},
    };
    for (const Method& each : kMethods) {
        // The count must match as well as the name, so the methods can index their arguments
        // without checking. A known method with a wrong count ends in the same error as an unknown
        // one.
        if (method == each.name && arguments.size() == each.argumentCount)
            return (this->*each.run)(arguments);
    }
    throw DatabaseError(QString("El servidor no tiene el método %1 con esos argumentos.").arg(quoted(method)));
}

/// The server runs in the host's process, so the bridge has no other computer to reach.
Value PayrollServer::Set_Appserver(ValueList& /*arguments*/) {
    bridgeSetUp_ = true;
    return {};
}

Value PayrollServer::ProgramLogin(ValueList& arguments) {
    // Cleared before anything can fail, so a refused login does not leave the previous user's
    // session in place.
    user_.reset();
    company_.reset();
    const Value& login = arguments[0];
    const auto refuse = [&](const QString& reason) {
        arguments[2] = reason;
        return Value(kRefused);
    };
    // Only a login that names DCOM as its protocol can do without an earlier Set_Appserver.
    if (login.at(kProtocol).toText() != "DCOM" && !bridgeSetUp_)
        return refuse("El puente local no tiene asignado un servidor de aplicaciones.");

    // A login without a user gets an answer that grants nothing; the module has its own message for it.
    const QString code = login.at(kUserCode).toText();
    // Without a code there is no lookup: the made-up user has a message and no companies, and
    // user_ stays empty, so AsignaEmpresa refuses every company.
    const std::optional<User> user =
        code.isEmpty() ? User{.blockMessage = "Falta el usuario."} : User::find(database_, code);
    if (!user)
        return refuse(QString("El usuario %1 no existe.").arg(quoted(code)));

    // Parallel lists: the name at a position belongs to the code at the same position.
    QStringList codes;
    QStringList names;
    for (const User::Company& company : user->companies) {
        codes << QString::number(company.code);
        names << company.name;
    }
    const QString format = dateFormat();
    // The elements are known by position alone, so their order is part of the interface. The
    // release date is written in the same format that the reply announces further on.
    arguments[1] =
        Value(ValueList{source_.engine == DatabaseSource::Engine::PostgreSQL ? "PG" : "SQLITE", source_.displayName(),
                        source_.displayServer(), user->blockMessage, !user->blockMessage.isEmpty(), false,
                        !codes.isEmpty(), toCommaText(codes), toCommaText(names), kVersion,
                        formatDate(releaseDate(), format), user->rights, 0, format, 1, false});
    // Set last, so that an error while the reply is being put together leaves no user.
    if (!code.isEmpty())
        user_ = code;
    return login.at(kSessionMark).toText().isEmpty() ? kNotFromTheMenu : kAccepted;
}

// Falls back to day, month and year when gn_confi has no row or its format is empty.
QString PayrollServer::dateFormat() {
    const ResultSet settings = database_.query("select for_fech from gn_confi");
    const QString format = settings.rows.empty() ? QString() : settings.rows[0][0].toText();
    return format.isEmpty() ? "dd/MM/yyyy" : format;
}

/// Reads the user again, so that a block takes hold at the next change of company. After a refusal the session has no
/// company.
Value PayrollServer::AsignaEmpresa(ValueList& arguments) {
    // The argument is an array whose first element is the code. The old company is dropped before
    // the check, as the lookup itself may raise.
    company_.reset();
    const int code = arguments[0].at(0).toInt();
    const std::optional<User> user = user_ ? User::find(database_, *user_) : std::nullopt;
    if (!user || std::ranges::count(user->companies, code, &User::Company::code) == 0)
        throw Error(QString("El usuario no tiene permiso para la empresa %1.").arg(code));
    company_ = code;
    return {};
}

Value PayrollServer::ActualizarSalidas(ValueList& /*arguments*/) {
    user_.reset();
    company_.reset();
    // The program may be left in the middle of a report.
    database_.endSnapshot();
    return {};
}

Value PayrollServer::IniciarLectura(ValueList& /*arguments*/) {
    // A snapshot left open by an earlier call is ended first, so two calls in a row do not nest.
    database_.beginSnapshot(payrollTables());
    return {};
}

Value PayrollServer::TerminarLectura(ValueList& /*arguments*/) {
    database_.endSnapshot();
    return {};
}

Value PayrollServer::LeerNotas(ValueList& arguments) {
    // Called for its error alone: the notes are chosen by form, not by company, but a session
    // without a company may not read them.
    grantedCompany();
    const Param form[] = {{"form", arguments[0]}};
    ValueList notes;
    for (ValueList& row :
         database_.query("select tex_nota from gn_notas where nom_form = :form order by num_nota", form).rows)
        notes.push_back(std::move(row[0]));
    return Value(std::move(notes));
}

int PayrollServer::grantedCompany() const {
    if (!company_)
        throw DatabaseError("La sesión no tiene una empresa asignada.");
    return *company_;
}

// Providers whose names start with "DtsP" run the caller's text as it is. DtsGnEmpre ignores that
// text and runs its own query, taking only the parameters from the caller. Any other name raises.
ResultSet PayrollServer::fetch(const QString& provider, const QString& text, std::span<const Param> params) {
    const int company = grantedCompany();
    if (provider.startsWith(u"DtsP"))
        return database_.query(text, params);
    if (provider != "DtsGnEmpre")
        throw DatabaseError(QString("El servidor no tiene el proveedor %1.").arg(quoted(provider)));

    std::vector<Param> withCompany(params.begin(), params.end());
    withCompany.push_back({"granted", company});
    return database_.query("select cod_empr, ini_empr, nom_empr, bmp_repo, nit_empr, pai_empr from gn_empre "
                           "where cod_empr = :PSM_COD_EMPR and cod_empr = :granted",
                           withCompany);
}

// The direct and the bridged name share one factory, so both lead to the same kind of server.
PayrollService::PayrollService(const ServerRegistration::Factory& factory)
    : direct_("VNmVelto.VNmVeltoDmr", factory), bridge_("VNmVeltoBD.VNmVelto", factory) {}

// The lambda holds its own copy of the source and so does not depend on the caller's. Each server
// it makes has its own connection, user and company.
PayrollService::PayrollService(const DatabaseSource& source)
    : PayrollService([source] { return std::make_unique<PayrollServer>(source); }) {}

} // namespace vortil::suite
