#include "shell/UPARAREP.h"

#include "controls/TFrmGnAcerc.h"
#include "preview/report.h"
#include "shell/bitmaps.h"
#include "shell/screen_cursor.h"
#include "ui/widgets.h"

#include <QMenu>
#include <QScopeGuard>

namespace vortil::velto {

void TfrmFormaReporte::AgregarMenus() {
    resetScreenCursor();
    pnlPrograma->setText(gStNomProg);
    const auto add = [this](const char* name, const char* caption, QKeyCombination keys,
                            std::function<void()> handler) {
        auto* item = named<QAction>(name, caption, this);
        item->setShortcut(keys);
        onEvent(item, &QAction::triggered, this, std::move(handler));
        Exportar1->addAction(item);
    };
    add("AdmonTareas1", "Administrador de Tareas", Qt::ALT | Qt::Key_Q, MostrarAdmonTareas);
    add("QBE1", "QBE", Qt::CTRL | Qt::Key_Q, [this] { ActivarQBE(); });
}

/// A disabled button ignores it.
void TfrmFormaReporte::ActivarQBE() {
    DBQbe1->click();
}

void TfrmFormaReporte::MostrarAdmonTareas() {
    if (QWidget* taskManager = QWidget::find(gHwAdmonTareas)) {
        taskManager->showNormal();
        taskManager->activateWindow();
    }
}

void TfrmFormaReporte::RefrescarNotas() {
    NotasVortil->setGlyph(loadBitmap(NotasVortil->ExistenNotas() ? "NOTASB" : "NOTAS"), 1);
}

void TfrmFormaReporte::ImgVortiLClick() {
    const auto cursor = qScopeGuard(resetScreenCursor);
    TFrmGnAcerc FrmGnAcerc;
    FrmGnAcerc.PGn_Acercade(NotasVortil->TituloForma, gStNomProg, gStFecha, gStVersion, gStSvrDate, gStSvrVersion);
    application().showModal(FrmGnAcerc);
}

void TfrmFormaReporte::DwAsignarRptPreview(const QObjectList& dataModules) {
    for (const QObject* dataModule : dataModules) {
        for (Report* report : dataModule->findChildren<Report*>())
            report->OnPreview = DwRptPreview;
    }
}

void TfrmFormaReporte::DwRptPreview(Report& report) {
    if (PreviewWindow* window = report.previewWindow()) {
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
        window->setWindowTitle(application().title);
    }
}

} // namespace vortil::velto
