/*
 * Resolves file names against the host's folder or the installation's `Version` folder, looking
 * both folders up on each call, so a new setHostFolder() affects later calls but not paths already
 * handed out.
 */
#include "core/paths.h"

#include "core/user_settings.h"

#include <QCoreApplication>
#include <QDir>

namespace vortil {
namespace {

QString chosenHostFolder;

QString hostFolder() {
    return chosenHostFolder.isEmpty() ? QCoreApplication::applicationDirPath() : chosenHostFolder;
}

} // namespace

QString hostFile(const QString& name) {
    return QDir(hostFolder()).absoluteFilePath(name);
}

void setHostFolder(const QString& folder) {
    chosenHostFolder = folder;
}

QString versionFile(const QString& name) {
    const QString installation = UserSettings().value(UserSettings::kInstallationFolder, hostFolder()).toString();
    return QDir(installation).absoluteFilePath("Version/" + name);
}

} // namespace vortil
