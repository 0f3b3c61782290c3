/*
 * Takes the launch text out of the hand-off library and the user's settings, and reports whether
 * either held any.
 */
#include "shell/hand_off.h"

#include "core/errors.h"
#include "core/paths.h"
#include "core/shared_library.h"
#include "core/suite_libraries.h"
#include "core/user_settings.h"
#include "core/wide_text.h"

namespace vortil::velto {
namespace {

QString takeLibraryText() {
    const SharedLibrary library(hostFile(kHandOffLibrary));
    auto* const GetParams = library.entry<GetParamsEntry>("GetParams");
    auto* const SetParams = library.entry<SetParamsEntry>("SetParams");
    if (!GetParams || !SetParams)
        return {};
    QString text = takeWide(GetParams());
    // Cleared only after the text has been taken, so that it counts for one launch.
    SetParams(u"");
    return text;
}

QString takeSettingsText() {
    UserSettings settings;
    if (!settings.childGroups().contains(UserSettings::kHandOffGroup))
        return {};
    settings.beginGroup(UserSettings::kHandOffGroup);
    const QVariant text = settings.value(UserSettings::kHandOffKey, QString());
    // A missing key yields the empty string and passes. Another type throws before the value is
    // cleared, so it stays in the settings.
    if (text.typeId() != QMetaType::QString)
        throw Error(QString("El valor %1 de %2 no es un texto.").arg(UserSettings::kHandOffKey, settings.fileName()));
    settings.setValue(UserSettings::kHandOffKey, "");
    return text.toString();
}

} // namespace

bool takeLaunchHandOff() {
    // Two statements on purpose: joined by || in one expression, a text in the library would leave
    // the settings unread and not emptied.
    const bool inLibrary = !takeLibraryText().isEmpty();
    const bool inSettings = !takeSettingsText().isEmpty();
    return inLibrary || inSettings;
}

} // namespace vortil::velto
