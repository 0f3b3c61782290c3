/*
 * Holds at most one session with an application server: open() has to succeed before appServer()
 * is used.
 */
#include "data/SDCOMConnection.h"

#include "core/errors.h"

namespace vortil {

SDCOMConnection::SDCOMConnection(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

void SDCOMConnection::open() {
    const Identity& identity = settings.bridge.programId.isEmpty() ? settings.server : settings.bridge;
    // If start() raises, session_ stays empty, so a later open() tries again.
    if (!session_)
        session_ = ServerRegistration::start(identity.programId);
}

AppServer& SDCOMConnection::appServer() const {
    if (!session_)
        throw DatabaseError("No hay conexión con el servidor de aplicaciones.");
    return *session_;
}

} // namespace vortil
