/*
 * Finds controls by object name and works them through their own setters, clicks and triggers.
 * setControl chooses the setter by the control's type, and fillParameters builds on it; a missing
 * name, an unsuitable type or a number out of range raises an Error.
 */
#include "clerk/controls.h"

#include "controls/radio_group.h"
#include "core/date_text.h"
#include "core/number_text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace vortil::clerk {
namespace {

int indexBelow(qsizetype count, const QString& name, const QString& value) {
    // With a count of 3, "2" passes and "3" raises "from 0 to 2". A count of 0 lets no value
    // through.
    const std::optional<int> index = parseInteger(value);
    if (!index || *index < 0 || *index >= count)
        throw Error(QString("%1 takes a number from 0 to %2.").arg(name).arg(count - 1));
    return *index;
}

} // namespace

void setControl(const QWidget& window, const QString& name, const QString& value) {
    auto* control = &find<QWidget>(window, name);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value);
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(indexBelow(2, name, value) == 1);
    else if (auto* group = qobject_cast<RadioGroup*>(control))
        group->setItemIndex(indexBelow(group->buttons().size(), name, value));
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentIndex(indexBelow(combo->count(), name, value));
    else
        throw Error(name + " is no edit, check box, radio group or combo.");
}

void press(const QWidget& window, const QString& name) {
    auto* control = &find<QObject>(window, name);
    // Read as a property because actions and widgets share only QObject as a base. An object
    // without that property counts as disabled.
    if (!control->property("enabled").toBool())
        throw Error(name + " is disabled.");
    if (auto* action = qobject_cast<QAction*>(control))
        action->trigger();
    else
        find<QAbstractButton>(window, name).click();
}

void chooseFile(QWidget& dialog, const QString& path) {
    find<QLineEdit>(dialog, "fileNameEdit").setText(path);
    // The cast to a reference throws std::bad_cast if the widget is no dialog.
    dynamic_cast<QDialog&>(dialog).accept();
}

void fillParameters(const QWidget& form, QDate from, QDate to) {
    setControl(form, "EdtFecInic", formatDate(DateTime(from)));
    setControl(form, "EdtFecTerm", formatDate(DateTime(to)));
    for (const char* group : {"GrpBoxtip_nomi", "GrpBoxFormaPagoNomina"}) {
        // The search goes through all levels below the group, so nested check boxes are ticked
        // too.
        for (QCheckBox* box : find<QWidget>(form, group).findChildren<QCheckBox*>())
            box->setChecked(true);
    }
    setControl(form, "EdtCodProt", "1");
    setControl(form, "EdtSecuencial", "1");
}

} // namespace vortil::clerk
