#pragma once

#include "data/SDCOMConnection.h"

#include <QPointer>

namespace vortil {

/// While it lasts, every query of a connection sees the database as the first of them did. Writers may have to wait
/// meanwhile, so end it before waiting for the user. Snapshots do not nest.
class Snapshot {
public:
    explicit Snapshot(SDCOMConnection& connection);
    Snapshot(Snapshot&& other) noexcept : connection_(std::exchange(other.connection_, nullptr)) {}
    ~Snapshot() { abandon(); }

    /// Raises when the server fails. Does nothing once the snapshot has ended.
    void end();
    /// Ends it after a failure, whose message a second one must not replace.
    void abandon() noexcept;

private:
    QPointer<SDCOMConnection> connection_;
};

} // namespace vortil
