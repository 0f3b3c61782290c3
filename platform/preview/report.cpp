#include "preview/report.h"

#include "preview/long_task.h"
#include "report/prepare.h"
#include "ui/application.h"

#include <optional>

namespace vortil {

void Report::ShowReport(const std::function<void()>& afterPreparing) {
    // One scope for both steps: between them, a click that has been waiting must not reach the form.
    const Application::ModalScope modal;
    std::optional<report::Document> document;
    runLongTask("Preparando el reporte…", [&](const report::Progress& progress) {
        document = report::prepare(*this, application().title, progress);
    });
    if (!document)
        return;
    if (afterPreparing)
        afterPreparing();

    PreviewWindow window(std::move(*document), pdfExport ? pdfExport->options : PdfOptions(), showsEditButton);
    preview_ = &window;
    if (OnPreview)
        OnPreview(*this);
    application().showModal(window);
}

} // namespace vortil
