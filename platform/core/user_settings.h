#pragma once

#include <QSettings>

namespace vortil {

/// The suite's settings file of the current user, `~/.config/Vortil/Vortil.ini`.
class UserSettings : public QSettings {
public:
    static constexpr const char* kInstallationFolder = "Instalacion/Carpeta";
    /// The launch hand-off: the menu leaves a text here, and the report that it starts empties it.
    static constexpr const char* kHandOffGroup = "CoSymUndoAsq";
    static constexpr const char* kHandOffKey = "CusVerV";

    UserSettings() : QSettings(IniFormat, UserScope, "Vortil", "Vortil") {}
};

} // namespace vortil
