/*
 * Runs the system's print and page setup dialogs and turns what the user chose into a list of
 * pages or a page setup. Both entry points load a QPrinter with the document's paper and margins
 * before they build the dialog, show it modally, and stop there if it isn't accepted. An accepted
 * print goes one of two ways: to a PDF export if the dialog left an output file name, otherwise to
 * the printer's queue as a long task.
 */
#include "preview/preview_printing.h"

#include "core/errors.h"
#include "core/files.h"
#include "preview/long_task.h"
#include "preview/print_job.h"
#include "report/pdf_export.h"
#include "ui/application.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace vortil {
namespace {

void applySetup(QPrinter& printer, const report::PageSetup& setup) {
    const QPageLayout layout = pageLayoutOf(setup);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    // Full-page mode comes before the margins: in it the page layout also takes margins below the
    // printer's own minimum.
    printer.setFullPage(true);
    printer.setPageMargins(setup.margins, QPageLayout::Millimeter);
}

// Pages count from 0 here and from 1 in the dialog's ranges, hence `page + 1`: the range 2-3 keeps
// pages 1 and 2.
std::vector<int> chosenPages(const QPrinter& printer, const report::Document& document, int currentPage) {
    std::vector<int> pages = allPages(document);
    if (printer.printRange() == QPrinter::CurrentPage)
        pages = {currentPage};
    else if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
        std::erase_if(pages, [&](int page) { return !ranges.contains(page + 1); });
    // Ranges wholly past the end, such as 8-9 of a five-page report, leave nothing.
    if (pages.empty())
        throw Error("El reporte no tiene las páginas indicadas.");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

/// The dialog asks before it replaces a file. So that it asks about the right one, the typed name is completed first.
void completeFileNameOnAccept(QPrintDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("filename");
    auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
    if (!name || !buttons)
        return;
    // The box emits `clicked` before `accepted`, so the field holds the full path by the time the
    // dialog checks it. A relative name is taken from the home directory.
    QObject::connect(buttons, &QDialogButtonBox::clicked, name, [name, buttons](QAbstractButton* button) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && name->isEnabled() && !name->text().isEmpty())
            name->setText(withSuffix(QDir::home().absoluteFilePath(name->text()), report::kPdfSuffix));
    });
}

} // namespace

void askAndPrint(const report::Document& document, int currentPage, const PdfOptions& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.content().title);
    applySetup(printer, document.pageSetup());

    QPrintDialog dialog(&printer);
    setUpDialog(dialog, "DlgImprimir", "Imprimir");
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, document.pageCount());
    // Qt 6.4 refuses whatever is typed into this list of pages. The range "from … to" beside it works.
    for (const char* broken : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* control = dialog.findChild<QWidget*>(broken))
            control->hide();
    }
    completeFileNameOnAccept(dialog);
    if (application().showModal(dialog) != QDialog::Accepted)
        return;

    const std::vector<int> pages = chosenPages(printer, document, currentPage);
    // Qt would write the file in place, and say nothing of a full disk.
    if (!printer.outputFileName().isEmpty()) {
        // The suffix is ensured here too, since completeFileNameOnAccept does nothing when it
        // can't find the dialog's field.
        exportWithProgress(document, pages, withSuffix(printer.outputFileName(), report::kPdfSuffix), pdf);
        return;
    }
    runLongTask("Imprimiendo…",
                [&](const report::Progress& progress) { sendToPrinter(document, pages, printer, progress); });
}

std::optional<report::PageSetup> askForPageSetup(const report::PageSetup& current) {
    QPrinter printer;
    applySetup(printer, current);
    QPageSetupDialog dialog(&printer);
    setUpDialog(dialog, "DlgConfigurar", "Configurar página");
    if (application().showModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QPageLayout layout = printer.pageLayout();
    // The full rectangle has the orientation applied, so landscape A4 comes back as 297 × 210.
    // pageLayoutOf tells landscape by just that.
    return report::PageSetup{layout.fullRect(QPageLayout::Millimeter).size(), layout.margins(QPageLayout::Millimeter)};
}

} // namespace vortil
