#include "ui/dialogs.h"

#include "ui/application.h"
#include "ui/widgets.h"

#include <QDialogButtonBox>

namespace vortil {
namespace {

int showBox(QString text, QMessageBox::Icon icon, const QString& caption, QMessageBox::StandardButtons buttons) {
    // The suite's messages break their lines with a carriage return.
    text.replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox box(icon, caption.isEmpty() ? application().title : caption, text, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setFont(suiteFont());
    useSuiteGlyphs(*box.findChild<QDialogButtonBox*>());
    // Wide enough for its caption, which a short message would cut.
    box.findChild<QDialogButtonBox*>()->setMinimumWidth(360);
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
