/*
 * Watches the whole application for modal dialogs and answers them from a list of expected steps.
 * eventFilter only schedules the work, and answer then finds the step by object name, runs it and
 * closes what is still open. Failures are kept as texts for the caller to collect.
 */
#include "clerk/dialog_script.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace vortil::clerk {

DialogScript::DialogScript() {
    QCoreApplication::instance()->installEventFilter(this);
}

QStringList DialogScript::takeMissed() {
    QStringList names;
    for (const auto& step : std::exchange(steps_, {}))
        names << step.first;
    return names;
}

bool DialogScript::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (const QPointer dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
        // Put off until the event loop runs again, as the dialog is still being shown. The
        // QPointer covers one that is deleted meanwhile.
        QTimer::singleShot(0, this, [this, dialog] {
            if (dialog && dialog->isVisible())
                answer(*dialog);
        });
    }
    return false;
}

void DialogScript::answer(QDialog& dialog) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box)
        messages_ << box->text();

    const auto found = std::ranges::find(steps_, dialog.objectName(), &std::pair<QString, Step>::first);
    if (found != steps_.end()) {
        // Removed before it runs, because a step may expect and open further dialogs, which change
        // the list.
        const Step step = std::move(found->second);
        steps_.erase(found);
        try {
            step(dialog);
        } catch (const std::exception& error) {
            messages_ << messageOf(error);
        }
    } else if (dialog.objectName() == "FrmAvance") {
        return; // it shows a long job's progress, and goes when that ends
    } else if (!box) {
        messages_ << "Unexpected dialog " + dialog.objectName();
    }
    if (dialog.isVisible())
        dialog.reject();
}

} // namespace vortil::clerk
