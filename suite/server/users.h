#pragma once

#include "server/database.h"

#include <optional>

namespace vortil::suite {

/// A user of the suite, as the server's own tables have it.
struct User {
    struct Company {
        int code;
        QString name;
    };

    static std::optional<User> find(Database& database, const QString& code);

    /// Home company, type letter and flag letters, such as "1ASSSSS".
    QString rights;
    /// Why the user is blocked; empty for one who is not.
    QString blockMessage;
    /// None for a user who is blocked, or whose rights deny the reports.
    std::vector<Company> companies;
};

} // namespace vortil::suite
