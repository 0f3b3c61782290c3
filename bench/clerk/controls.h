#pragma once

#include "core/errors.h"

#include <QWidget>

/// Works a window's controls by their names.
namespace vortil::clerk {

/// Raises when there is no such object.
template <class Object>
Object& find(const QObject& window, const QString& name) {
    if (auto* object = window.findChild<Object*>(name))
        return *object;
    throw Error(QString("%1 has no control %2 of that kind.").arg(window.objectName(), quoted(name)));
}

/// Sets the text of an edit, 0 or 1 of a check box, or the item index of a radio group or combo.
void setControl(const QWidget& window, const QString& name, const QString& value);

/// Presses a button or triggers an action. Raises when it is disabled.
void press(const QWidget& window, const QString& name);

/// Types the path into a file dialog and accepts it.
void chooseFile(QWidget& dialog, const QString& path);

/// Fills the payslip form with the period, every payment form and payroll type, prototype 1 and first number 1.
void fillParameters(const QWidget& form, QDate from, QDate to);

} // namespace vortil::clerk
