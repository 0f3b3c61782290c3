#pragma once

#include "controls/buttons.h"

namespace vortil {

/// A button that shows the notes which the server keeps for a form.
class TVNotas : public ServerButton {
    Q_OBJECT

public:
    explicit TVNotas(QWidget* parent);

    bool ExistenNotas() const { return !read().isEmpty(); }

    QString TituloForma;
    /// The key of the form's notes.
    QString Forma;
    QString Usuario;

Q_SIGNALS:
    /// The end of a click that went well.
    void notesShown();

private:
    /// None while the button has no server.
    QStringList read() const;
    void showNotes();
};

} // namespace vortil
