#include "preview/preview_printing.h"

#include "core/errors.h"
#include "preview/long_task.h"
#include "report/page_painter.h"
#include "ui/application.h"
#include "ui/widgets.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace vortil {
namespace {

void applySetup(QPrinter& printer, const report::PageSetup& setup) {
    const bool landscape = setup.paper.width() > setup.paper.height();
    printer.setPageSize(QPageSize(landscape ? setup.paper.transposed() : setup.paper, QPageSize::Millimeter));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(setup.margins, QPageLayout::Millimeter);
}

std::vector<int> chosenPages(const QPrinter& printer, const report::Document& document, int currentPage) {
    std::vector<int> pages = allPages(document);
    if (printer.printRange() == QPrinter::CurrentPage)
        pages = {currentPage};
    else if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
        std::erase_if(pages, [&](int page) { return !ranges.contains(page + 1); });
    if (pages.empty())
        throw Error("El reporte no tiene las páginas indicadas.");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

/// Qt hands the finished job to CUPS and drops the answer, so CUPS is asked for it here.
void checkSpooler() {
    constexpr int kFirstErrorStatus = 0x0400;
    const SharedLibrary cups("libcups.so.2");
    const auto status = cups.entry<int()>("cupsLastError");
    const auto reason = cups.entry<const char*()>("cupsLastErrorString");
    if (status && reason && status() >= kFirstErrorStatus)
        throw Error("La impresora no aceptó el reporte: " + QString::fromUtf8(reason()));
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
    if (application().showModal(dialog) != QDialog::Accepted)
        return;

    const std::vector<int> pages = chosenPages(printer, document, currentPage);
    // Qt would write the file in place, and say nothing of a full disk.
    if (!printer.outputFileName().isEmpty()) {
        exportWithProgress(document, pages, printer.outputFileName(), pdf);
        return;
    }
    // Choosing another printer brings that printer's own paper with it.
    applySetup(printer, document.pageSetup());
    if (runLongTask("Imprimiendo…",
                    [&](const report::Progress& progress) { printPages(document, pages, printer, progress); }))
        checkSpooler();
}

std::optional<report::PageSetup> askForPageSetup(const report::PageSetup& current) {
    QPrinter printer;
    applySetup(printer, current);
    QPageSetupDialog dialog(&printer);
    setUpDialog(dialog, "DlgConfigurar", "Configurar página");
    if (application().showModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QPageLayout layout = printer.pageLayout();
    return report::PageSetup{layout.fullRect(QPageLayout::Millimeter).size(), layout.margins(QPageLayout::Millimeter)};
}

} // namespace vortil
