#pragma once

#include "data/app_server.h"

#include <QObject>

namespace vortil {

/// A form's connection to the application server.
class SDCOMConnection : public QObject {
    Q_OBJECT

public:
    struct Identity {
        QString classId;
        QString programId;
    };

    struct Settings {
        QString computerName;
        Identity server;
        /// The local bridge component, which is used in place of `server` when it has a program id.
        Identity bridge;
        QString publicKeyToken;
    };

    SDCOMConnection(const QString& name, QObject* parent);

    /// Starts a session with the server that `settings` name, unless there is one.
    void open();
    /// Raises while there is no session.
    AppServer& appServer() const;
    /// For a method whose arguments carry nothing back.
    Value call(const QString& method, ValueList arguments) const { return appServer().call(method, arguments); }

    Settings settings;

private:
    std::unique_ptr<AppServer> session_;
};

} // namespace vortil
