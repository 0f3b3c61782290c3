#include "shell/UPARAREP.h"

#include "ui/dialogs.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>

namespace vortil::velto {
namespace {

constexpr int kHostFrameHeight = 18;
constexpr int kHostFrameWidth = 2;

int maximumFor(int container, int frame) {
    return container > frame ? std::min(container - frame, QWIDGETSIZE_MAX) : QWIDGETSIZE_MAX;
}

bool isTabStop(const QWidget& control) {
    if (!control.isVisible() || !control.isEnabled() || control.focusProxy())
        return false;
    // A group of radio buttons is one stop, at its chosen button.
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button && button->group() && button->group()->checkedButton())
        return button->isChecked();
    return (control.focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

TfrmFormaReporte::~TfrmFormaReporte() {
    restoreApplicationEvents();
    application().disconnect(this);
    FormDestroy();
}

void TfrmFormaReporte::GnParaRepFormCreate() {
    gRntmComps = std::make_unique<TVListComponents>();
    RegistrarLngDefi();
}

void TfrmFormaReporte::RegistrarLngDefi() {
    gRntmComps->append(named<TVLngDefi>("VLngDefiVortil", this));
}

void TfrmFormaReporte::FormDestroy() {
    gRntmComps.reset();
}

void TfrmFormaReporte::startUp() {
    if (!std::exchange(startedUp_, true))
        application().run(this, [this] { FormCreate(); });
}

void TfrmFormaReporte::showEvent(QShowEvent* /*event*/) {
    startUp();
}

void TfrmFormaReporte::closeEvent(QCloseEvent* /*event*/) {
    application().run(this, [this] { FormClose(); });
}

void TfrmFormaReporte::FormClose() {
    if (gBoColores && confirm("Desea Guardar La Nueva Configuración de Colores de La Grilla"))
        GuardarColores();
    try {
        DCOMCnction->call("ActualizarSalidas", {gStNomProg});
    } catch (const std::exception&) {
        return; // A server that is gone must not keep the user from leaving.
    }
}

void TfrmFormaReporte::resizeEvent(QResizeEvent* /*event*/) {
    FormResize();
}

void TfrmFormaReporte::CambiarAltura(int Alto) {
    setMaximumHeight(maximumFor(Alto, kHostFrameHeight));
}

void TfrmFormaReporte::CambiarTamano(int Alto, int Ancho) {
    CambiarAltura(Alto);
    setMaximumWidth(maximumFor(Ancho, kHostFrameWidth));
}

/// Qt gives Enter to the default button only in dialogs.
void TfrmFormaReporte::keyPressEvent(QKeyEvent* event) {
    const bool editingACell = DBGFrm->viewport()->isAncestorOf(focusWidget());
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || editingACell) {
        TFrmCliAncestro::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : BitBtnPrelimin)->click();
}

/// Tab goes round the form's own controls, and never out into the host's.
bool TfrmFormaReporte::FormKeyPress(bool forward) {
    QWidget* const start = focusWidget() ? focusWidget() : this;
    const auto step = forward ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    for (QWidget* control = std::invoke(step, start); control != start; control = std::invoke(step, control)) {
        if (isAncestorOf(control) && isTabStop(*control)) {
            control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void TfrmFormaReporte::ApplicationEventsModalBegin() {
    // Taken off first, or Qt would pass the focus on from each control that it disables.
    focusBeforeModal_ = window()->focusWidget();
    if (focusBeforeModal_ && isAncestorOf(focusBeforeModal_))
        focusBeforeModal_->clearFocus();
    setFormAndGridsEnabled(false);
    application().processMessages();
}

/// Lets no event through: the command that was modal has not returned yet, and a waiting click would start another
/// inside it.
void TfrmFormaReporte::ApplicationEventsModalEnd() {
    setFormAndGridsEnabled(true);
    if (focusBeforeModal_ && isAncestorOf(focusBeforeModal_))
        focusBeforeModal_->setFocus();
}

void TfrmFormaReporte::setFormAndGridsEnabled(bool enabled) {
    setEnabled(enabled);
    for (QTableView* grid : findChildren<QTableView*>())
        grid->setEnabled(enabled);
}

int TfrmFormaReporte::ExecRemoteFunction(const QString& FunctionName, const Value& pDataIn, Value& pDataOut,
                                         QString& pStError) {
    pDataOut = {};
    pStError.clear();
    return TFrmCliAncestro::ExecRemoteFunction(*DCOMCnction, FunctionName, pDataIn, pDataOut, pStError);
}

} // namespace vortil::velto
