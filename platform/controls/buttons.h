#pragma once

#include "data/SDCOMConnection.h"

#include <QPointer>
#include <QPushButton>

/// The suite's small buttons.
namespace vortil {

/// A button with a glyph, which takes no focus.
class SpeedButton : public QPushButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent);

    /// `bitmap` holds that many states side by side: normal, then disabled.
    void setGlyph(const QPixmap& bitmap, int states);
};

/// A button that reads from the application server.
class ServerButton : public SpeedButton {
    Q_OBJECT

public:
    using SpeedButton::SpeedButton;

    void SetServidor(SDCOMConnection* connection) { connection_ = connection; }
    SDCOMConnection* servidor() const { return connection_; }

private:
    QPointer<SDCOMConnection> connection_;
};

/// Carries what a lookup needs, and its result. The form's click handler runs the lookup.
class TVPField : public ServerButton {
    Q_OBJECT

public:
    using ServerButton::ServerButton;

    /// 0 lists all rows at once; any other value asks for criteria first.
    int Tag = 0;
    QStringList SQL;
    /// The columns whose values come back in `Valores`.
    QStringList Variables;
    QStringList Valores;
    QString Titulo;
    QStringList Titulos;
    /// A further column, whose value comes back in `LookUpValue` when the lookup writes into a dataset.
    QString LookUpField;
    QString LookUpValue;
};

// Kinds that other forms of the suite have, and that a report form only decorates.

class TVPQuery : public ServerButton {
    Q_OBJECT

public:
    using ServerButton::ServerButton;

    QString Programa;
    QString Usuario;
};

class TVtDivPol : public SpeedButton {
    Q_OBJECT

public:
    using SpeedButton::SpeedButton;
};

class TVtHora : public SpeedButton {
    Q_OBJECT

public:
    using SpeedButton::SpeedButton;
};

class TVNivel : public SpeedButton {
    Q_OBJECT

public:
    using SpeedButton::SpeedButton;
};

} // namespace vortil
