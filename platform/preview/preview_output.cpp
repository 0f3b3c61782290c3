/*
 * Holds the dialogs and commands that take a report out to a file or bring one back. Each command
 * first settles its path with the user, then hands the work to the report library; an empty
 * optional means the user cancelled. Page numbers are counted from 0 in lists and arguments, and
 * from 1 only in what the user sees.
 */
#include "preview/preview_output.h"

#include "core/files.h"
#include "preview/long_task.h"
#include "report/pdf_export.h"
#include "report/saved_pages.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QSpinBox>

namespace vortil {
namespace {

struct FileKind {
    const char* description;
    const char* suffix;
};

constexpr FileKind kPdf{"Documento PDF", report::kPdfSuffix};
constexpr FileKind kSavedPages{"Reporte guardado", report::kSavedPagesSuffix};

class FileDialog : public QFileDialog {
public:
    FileDialog(const QString& caption, const FileKind& kind) {
        setUpDialog(*this, "DlgArchivo", caption);
        setNameFilter(QString("%1 (*.%2)").arg(kind.description, kind.suffix));
    }

    // Takes the first selected file, as both uses of the dialog are for a single one.
    std::optional<QString> ask() {
        return application().showModal(*this) == Accepted ? std::optional(selectedFiles().value(0)) : std::nullopt;
    }
};

/// The name always ends in the kind's suffix, so no file of another kind is ever replaced. Qt adds a suffix only to a
/// name without a dot, and would ask about the name as it was typed.
std::optional<QString> askWhereToWrite(const QString& caption, const FileKind& kind, bool overwritePrompt) {
    FileDialog dialog(caption, kind);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Refusing to replace a file brings the same dialog up again, so the user can pick another
    // name. Only cancelling the dialog itself ends the loop without a path.
    while (const std::optional<QString> typed = dialog.ask()) {
        const QFileInfo file(withSuffix(*typed, kind.suffix));
        if (!overwritePrompt || !file.exists() ||
            confirm(QString("El archivo %1 ya existe.\n¿Desea reemplazarlo?").arg(file.fileName()), caption))
            return file.filePath();
    }
    return std::nullopt;
}

} // namespace

std::vector<int> allPages(const report::Document& document) {
    // Both ends are included: three pages give 0, 1 and 2.
    return report::pageRange(0, document.pageCount() - 1);
}

std::optional<std::vector<int>> askForPages(const report::Document& document, int currentPage) {
    QDialog dialog;
    setUpDialog(dialog, "DlgPaginas", "Exportar a PDF");
    auto* all = named<QRadioButton>("RdTodas", "&Todas las páginas", &dialog);
    auto* current = named<QRadioButton>("RdActual", "Página act&ual", &dialog);
    auto* range = named<QRadioButton>("RdRango", "&Páginas de la", &dialog);
    auto* from = named<QSpinBox>("EdtDesde", &dialog);
    auto* to = named<QSpinBox>("EdtHasta", &dialog);
    all->setChecked(true);
    for (QSpinBox* number : {from, to}) {
        number->setRange(1, document.pageCount());
        // The boxes start disabled because "all pages" is the initial choice; the connection then
        // enables them just while the range is chosen.
        number->setEnabled(false);
        QObject::connect(range, &QRadioButton::toggled, number, &QWidget::setEnabled);
    }
    to->setValue(document.pageCount());

    // Has no parent yet; addLayout() below hands it to the dialog's layout, which then owns it.
    auto* line = new QHBoxLayout;
    line->addWidget(range);
    line->addWidget(from);
    line->addWidget(new QLabel("a la", &dialog));
    line->addWidget(to);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(all);
    layout->addWidget(current);
    layout->addLayout(line);
    layout->addWidget(acceptOrCancel(dialog));

    if (application().showModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The ends may be entered in either order: 7 and 3 become the range 2 to 6, which the user
    // knows as pages 3 to 7.
    if (range->isChecked())
        return report::pageRange(std::min(from->value(), to->value()) - 1, std::max(from->value(), to->value()) - 1);
    return current->isChecked() ? std::vector{currentPage} : allPages(document);
}

void exportWithProgress(const report::Document& document, const std::vector<int>& pages, const QString& path,
                        const PdfOptions& pdf) {
    // The result is dropped, so a cancelled export ends quietly, while errors reach the caller.
    // Capturing by reference works because the job runs before runLongTask() returns.
    runLongTask("Exportando a PDF…",
                [&](const report::Progress& progress) { exportPdf(document, pages, path, pdf.author, progress); });
}

void askAndExport(const report::Document& document, const std::vector<int>& pages, const PdfOptions& pdf) {
    if (const auto path = askWhereToWrite("Exportar a PDF", kPdf, pdf.overwritePrompt))
        exportWithProgress(document, pages, *path, pdf);
}

void askAndSave(const report::Document& document) {
    // Always asks before replacing a file; the option to skip that question belongs to PDF export
    // alone.
    if (const auto path = askWhereToWrite("Guardar el reporte", kSavedPages, true))
        savePages(document, *path);
}

std::optional<report::Document> askAndLoad() {
    FileDialog dialog("Abrir un reporte guardado", kSavedPages);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Lets the user type a saved report's name without its suffix.
    dialog.setDefaultSuffix(kSavedPages.suffix);
    if (const auto path = dialog.ask())
        return report::loadPages(*path);
    return std::nullopt;
}

} // namespace vortil
