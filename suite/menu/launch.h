#pragma once

#include "server/database_source.h"

namespace vortil::suite {

/// What a host tells a report module when it loads it: the load arguments 2 to 9.
struct Launch {
    /// The menu's launch for that user, with the rights string that the server has for it. A user whom the server does
    /// not know is passed on all the same.
    static Launch forUser(const DatabaseSource& source, const QString& user);

    QString protocol = "LOCAL";
    /// Tells the server that the menu started the module.
    QString sessionMark;
    QString serverComputer = "localhost";
    QString user;
    QString userValue;
    QString rights;
    QString condition;
    QString versionAndDate;
};

/// Leaves the launch hand-off for the next module that starts: in the hand-off library, or else in the user's settings.
void leaveHandOff(const QString& text);

} // namespace vortil::suite
