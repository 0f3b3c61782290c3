#include "preview/preview_output.h"

#include "preview/long_task.h"
#include "report/pdf_export.h"
#include "report/saved_pages.h"
#include "ui/application.h"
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

constexpr FileKind kPdf{"Documento PDF", "pdf"};
constexpr FileKind kSavedPages{"Reporte guardado", report::kSavedPagesSuffix};

std::optional<QString> askForFile(const QString& caption, const FileKind& kind, QFileDialog::AcceptMode mode,
                                  bool overwritePrompt = true) {
    QFileDialog dialog;
    setUpDialog(dialog, "DlgArchivo", caption);
    dialog.setNameFilter(QString("%1 (*.%2)").arg(kind.description, kind.suffix));
    dialog.setDefaultSuffix(kind.suffix);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !overwritePrompt);
    if (application().showModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

} // namespace

std::vector<int> allPages(const report::Document& document) {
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
        number->setEnabled(false);
        QObject::connect(range, &QRadioButton::toggled, number, &QWidget::setEnabled);
    }
    to->setValue(document.pageCount());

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
    if (range->isChecked())
        return report::pageRange(std::min(from->value(), to->value()) - 1, std::max(from->value(), to->value()) - 1);
    return current->isChecked() ? std::vector{currentPage} : allPages(document);
}

void exportWithProgress(const report::Document& document, const std::vector<int>& pages, const QString& path,
                        const PdfOptions& pdf) {
    runLongTask("Exportando a PDF…",
                [&](const report::Progress& progress) { exportPdf(document, pages, path, pdf.author, progress); });
}

void askAndExport(const report::Document& document, const std::vector<int>& pages, const PdfOptions& pdf) {
    if (const auto path = askForFile("Exportar a PDF", kPdf, QFileDialog::AcceptSave, pdf.overwritePrompt))
        exportWithProgress(document, pages, *path, pdf);
}

void askAndSave(const report::Document& document) {
    if (const auto path = askForFile("Guardar el reporte", kSavedPages, QFileDialog::AcceptSave))
        savePages(document, *path);
}

std::optional<report::Document> askAndLoad() {
    if (const auto path = askForFile("Abrir un reporte guardado", kSavedPages, QFileDialog::AcceptOpen))
        return report::loadPages(*path);
    return std::nullopt;
}

} // namespace vortil
