/*
 * Keeps a process-wide list of server factories, from which start() makes sessions; a registration
 * can be found from its construction to its destruction.
 */
#include "data/app_server.h"

#include "core/errors.h"

namespace vortil {
namespace {

// The list is built at its first use, so registrations made during static initialization find it
// ready.
std::vector<const ServerRegistration*>& registrations() {
    static std::vector<const ServerRegistration*> newestFirst;
    return newestFirst;
}

} // namespace

ServerRegistration::ServerRegistration(QString programId, Factory factory)
    : programId_(std::move(programId)), factory_(std::move(factory)) {
    // Goes to the front because start() takes the first match; destroying it uncovers an older
    // one.
    registrations().insert(registrations().begin(), this);
}

ServerRegistration::~ServerRegistration() {
    std::erase(registrations(), this);
}

std::unique_ptr<AppServer> ServerRegistration::start(const QString& programId) {
    for (const ServerRegistration* registration : registrations()) {
        if (registration->programId_ == programId)
            return registration->factory_();
    }
    throw DatabaseError(QString("El servidor de aplicaciones %1 no está registrado.").arg(quoted(programId)));
}

} // namespace vortil
