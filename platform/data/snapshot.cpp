#include "data/snapshot.h"

namespace vortil {

Snapshot::Snapshot(SDCOMConnection& connection) : connection_(&connection) {
    connection.call("IniciarLectura", {});
}

void Snapshot::end() {
    if (connection_)
        connection_->call("TerminarLectura", {});
    connection_ = nullptr;
}

void Snapshot::abandon() noexcept {
    try {
        end();
    } catch (const std::exception&) {
        connection_ = nullptr; // A server that can't be reached has lost its transaction with the connection.
    }
}

} // namespace vortil
