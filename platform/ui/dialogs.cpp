/*
 * Puts messages and yes-or-no questions through one helper, showBox, which picks the caption,
 * builds the box and returns what the application's showModal gives back. The message functions
 * drop that result; confirm compares it with Yes, so any other outcome counts as a no.
 */
#include "ui/dialogs.h"

#include "ui/application.h"
#include "ui/message_box.h"

namespace vortil {
namespace {

int showBox(const QString& text, QMessageBox::Icon icon, const QString& caption, QMessageBox::StandardButtons buttons) {
    MessageBox box(icon, caption.isEmpty() ? application().title : caption, text, buttons);
    return application().showModal(box);
}

} // namespace

void showMessage(const QString& text, QMessageBox::Icon icon, const QString& caption) {
    showBox(text, icon, caption, QMessageBox::Ok);
}

void showError(const QString& text, const QString& caption) {
    showMessage(text, QMessageBox::Critical, caption);
}

void showInformation(const QString& text) {
    showMessage(text, QMessageBox::Information);
}

bool confirm(const QString& question, const QString& caption) {
    return showBox(question, QMessageBox::Question, caption, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace vortil
