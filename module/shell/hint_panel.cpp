#include "shell/UPARAREP.h"

#include <QEvent>
#include <QLabel>

namespace vortil::velto {

/// A control shows its hint in the panel by having the form as its event filter.
bool TfrmFormaReporte::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter)
        ObjectMouseEnter(watched);
    else if (event->type() == QEvent::Leave)
        ObjectMouseLeave();
    return false;
}

void TfrmFormaReporte::MostrarAyuda() {
    PnlHint->setText(application().hint());
}

void TfrmFormaReporte::ObjectMouseEnter(const QObject* Sender) {
    if (const auto* control = qobject_cast<const QWidget*>(Sender))
        MostrarHint(*control);
}

void TfrmFormaReporte::MostrarHint(const QWidget& control) {
    if (!control.toolTip().isEmpty())
        PnlHint->setText(control.toolTip());
}

void TfrmFormaReporte::RestaurarHint() {
    PnlHint->setText("VortiL - Gestión humana y nómina");
}

} // namespace vortil::velto
