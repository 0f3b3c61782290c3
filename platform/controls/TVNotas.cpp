/*
 * A click reads the form's notes from the server and shows them in a read-only dialog, with a
 * blank line between notes.
 */
#include "controls/TVNotas.h"

#include "ui/application.h"
#include "ui/widgets.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vortil {

TVNotas::TVNotas(QWidget* parent) : ServerButton(parent) {
    onEvent(this, &QPushButton::clicked, this, [this] { showNotes(); });
}

QStringList TVNotas::read() const {
    QStringList notes;
    if (servidor()) {
        // Nothing is cached, so ExistenNotas makes this call each time too.
        const Value answer = servidor()->call("LeerNotas", {Forma});
        for (const Value& note : answer.toList())
            notes << note.toText();
    }
    return notes;
}

void TVNotas::showNotes() {
    QDialog dialog;
    setUpDialog(dialog, "FrmNotas", "Notas " + TituloForma);
    auto* text = named<QPlainTextEdit>("MmNotas", read().join("\n\n"), &dialog);
    text->setReadOnly(true);
    // Appears both when the server has no notes and when there is no server, since read() is empty
    // in either case.
    text->setPlaceholderText("Esta forma no tiene notas.");

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(closeButton(dialog));
    dialog.resize(460, 260);
    application().showModal(dialog);
    // Reached after the dialog closes; an exception on the way skips it.
    Q_EMIT notesShown();
}

} // namespace vortil
