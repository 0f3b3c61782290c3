#pragma once

#include "data/SDCOMConnection.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace vortil {

/// Components that a form makes at run time. Their Qt parents own them.
using TVListComponents = QList<QPointer<QObject>>;
extern std::unique_ptr<TVListComponents> gRntmComps;

/// Declares the language of its form, Colombian Spanish, to the Qt widgets on it.
class TVLngDefi : public QObject {
    Q_OBJECT

public:
    explicit TVLngDefi(QWidget* form);
};

/// The ancestor of the suite's client forms.
class TFrmCliAncestro : public QWidget {
    Q_OBJECT

public:
    TFrmCliAncestro();

protected:
    /// Calls a server method that takes data in, gives data and an error text back, and answers a status.
    static int ExecRemoteFunction(const SDCOMConnection& connection, const QString& FunctionName, const Value& pDataIn,
                                  Value& pDataOut, QString& pStError);
};

} // namespace vortil
