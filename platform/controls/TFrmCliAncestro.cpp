#include "controls/TFrmCliAncestro.h"

#include "ui/widgets.h"

#include <QLocale>

namespace vortil {

std::unique_ptr<TVListComponents> gRntmComps;

TVLngDefi::TVLngDefi(QWidget* form) : QObject(form) {
    form->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
}

TFrmCliAncestro::TFrmCliAncestro() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setFont(suiteFont());
    setAutoFillBackground(true);
    // Disabled controls hold the parameters in force, and must stay easy to read.
    QPalette readable = palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        readable.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    setPalette(readable);
    // Keeps its window id when the host embeds it.
    setAttribute(Qt::WA_NativeWindow);
    // The process is the host's, and ends when the host says so.
    setAttribute(Qt::WA_QuitOnClose, false);
}

int TFrmCliAncestro::ExecRemoteFunction(const SDCOMConnection& connection, const QString& FunctionName,
                                        const Value& pDataIn, Value& pDataOut, QString& pStError) {
    ValueList arguments{pDataIn, pDataOut, pStError};
    const int status = connection.appServer().call(FunctionName, arguments).toInt();
    pDataOut = arguments[1];
    pStError = arguments[2].toText();
    return status;
}

} // namespace vortil
