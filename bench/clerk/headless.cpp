#include "clerk/headless.h"

#include <QFile>

#include <iostream>

namespace vortil::clerk {
namespace {

/// The offscreen platform remarks on every window feature that it lacks.
void printUnlessOffscreenRemark(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

Headless::Headless() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A desktop's theme would bring file dialogs that are not Qt's own.
    qputenv("QT_QPA_PLATFORMTHEME", "none");
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, QFile::encodeName(home_.path()));
    qInstallMessageHandler(printUnlessOffscreenRemark);
}

} // namespace vortil::clerk
