/*
 * Prepares what the menu passes to a report module: forUser fills in a Launch with a fresh session
 * mark and the user's rights, and leaveHandOff stores a text for the module to pick up.
 */
#include "menu/launch.h"

#include "core/date_text.h"
#include "core/paths.h"
#include "core/shared_library.h"
#include "core/suite_libraries.h"
#include "core/user_settings.h"
#include "core/wide_text.h"
#include "server/release.h"
#include "server/users.h"

#include <QUuid>

namespace vortil::suite {

// An unknown user and a known one with empty rights both get the fixed rights string.
Launch Launch::forUser(const DatabaseSource& source, const QString& user) {
    Database database(source, Database::Access::Read);
    const std::optional<User> known = User::find(database, user);
    return {.sessionMark = QUuid::createUuid().toString(),
            .user = user,
            .rights = known && !known->rights.isEmpty() ? known->rights : "0CNNNNN",
            .versionAndDate = QString(kVersion) + ';' + formatDate(releaseDate())};
}

void leaveHandOff(const QString& text) {
    const SharedLibrary library(hostFile(kHandOffLibrary));
    // The settings take the text only when no SetParams entry is found.
    if (auto* const SetParams = library.entry<SetParamsEntry>("SetParams")) {
        SetParams(wide(text));
    } else {
        UserSettings settings;
        settings.beginGroup(UserSettings::kHandOffGroup);
        settings.setValue(UserSettings::kHandOffKey, text);
    }
}

} // namespace vortil::suite
