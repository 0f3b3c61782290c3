#pragma once

#include "preview/preview_window.h"
#include "report/template.h"

namespace vortil {

/// The settings with which the previews of a data module export.
class PdfExport : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    PdfOptions options;
};

/// A template as a component of a data module, which shows it in the preview.
class Report : public QObject, public report::Template {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Prepares every page and shows them, modally. After an error or a cancel there is no preview.
    /// `afterPreparing` runs once the data is needed no more, before the preview waits for the user.
    void ShowReport(const std::function<void()>& afterPreparing = {});
    /// Null unless the report is being shown.
    PreviewWindow* previewWindow() const { return preview_; }

    const PdfExport* pdfExport = nullptr;
    /// Prepared pages can't be edited; this only says whether the button is there, disabled.
    bool showsEditButton = false;
    /// Runs when the preview window exists, before it shows.
    std::function<void(Report&)> OnPreview;

private:
    QPointer<PreviewWindow> preview_;
};

} // namespace vortil
