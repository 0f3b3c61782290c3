#pragma once

#include "server/database.h"

#include <optional>

namespace vortil::suite {

/// One session with the application server. It only reads, and no provider answers until `ProgramLogin` has named
/// the user and `AsignaEmpresa` has granted that user a company.
class PayrollServer : public AppServer {
public:
    explicit PayrollServer(const DatabaseSource& source);

    Value call(const QString& method, ValueList& arguments) override;
    ResultSet fetch(const QString& provider, const QString& text, std::span<const Param> params) override;

private:
    Value Set_Appserver(ValueList& arguments);
    Value ProgramLogin(ValueList& arguments);
    Value AsignaEmpresa(ValueList& arguments);
    Value ActualizarSalidas(ValueList& arguments);
    Value LeerNotas(ValueList& arguments);
    Value IniciarLectura(ValueList& arguments);
    Value TerminarLectura(ValueList& arguments);

    QString dateFormat();
    int grantedCompany() const;

    DatabaseSource source_;
    Database database_;
    bool bridgeSetUp_ = false;
    std::optional<QString> user_;
    std::optional<int> company_;
};

/// While it lives, the payslip module finds a server under either of its program ids.
class PayrollService {
public:
    explicit PayrollService(const ServerRegistration::Factory& factory);
    explicit PayrollService(const DatabaseSource& source);

private:
    ServerRegistration direct_;
    ServerRegistration bridge_;
};

} // namespace vortil::suite
