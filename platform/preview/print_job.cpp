#include "preview/print_job.h"

#include "core/errors.h"
#include "core/files.h"
#include "report/page_painter.h"

#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>

#include <cups/cups.h>

// A QPrinter sends whatever has been drawn when its painter ends, can't be aborted, and drops the queue's answer. So
// the job is drawn into a file, which is then given to CUPS.

namespace vortil {
namespace {

/// Under this key Qt's dialog leaves the rest of what the user chose, such as the tray: a name, its value, and so on.
constexpr auto kDialogOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

const char* sidesOf(QPrinter::DuplexMode duplex, bool landscape) {
    if (duplex == QPrinter::DuplexNone)
        return "one-sided";
    const bool shortEdge = duplex == QPrinter::DuplexShortSide || (duplex == QPrinter::DuplexAuto && landscape);
    return shortEdge ? "two-sided-short-edge" : "two-sided-long-edge";
}

class JobOptions {
public:
    JobOptions(const QPrinter& printer, const QPageLayout& layout) {
        const QStringList chosen = printer.printEngine()->property(kDialogOptions).toStringList();
        for (qsizetype at = 0; at + 1 < chosen.size(); at += 2)
            set(chosen[at], chosen[at + 1]);

        const bool landscape = layout.orientation() == QPageLayout::Landscape;
        set("media", layout.pageSize().key());
        set("copies", QString::number(printer.copyCount()));
        set("collate", printer.collateCopies() ? "true" : "false");
        set("sides", sidesOf(printer.duplex(), landscape));
        if (landscape)
            set("landscape", "true");
        if (printer.colorMode() == QPrinter::GrayScale)
            set("print-color-mode", "monochrome");
    }
    ~JobOptions() { cupsFreeOptions(count, options); }
    Q_DISABLE_COPY_MOVE(JobOptions)

    int count = 0;
    cups_option_t* options = nullptr;

private:
    void set(const QString& name, const QString& value) {
        count = cupsAddOption(qUtf8Printable(name), qUtf8Printable(value), count, &options);
    }
};

} // namespace

QPageLayout pageLayoutOf(const report::PageSetup& setup) {
    const bool landscape = setup.paper.width() > setup.paper.height();
    return {QPageSize(landscape ? setup.paper.transposed() : setup.paper, QPageSize::Millimeter),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void sendToPrinter(const report::Document& document, const std::vector<int>& pages, const QPrinter& printer,
                   const report::Progress& progress) {
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Error("No se pudo imprimir el reporte: " + folder.errorString());
    const QString job = folder.filePath("job.pdf");
    const QPageLayout layout = pageLayoutOf(document.pageSetup());
    writeAtomically(job, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setPageLayout(layout);
        printPages(document, pages, writer, progress);
    });

    const JobOptions chosen(printer, layout);
    // What follows a slash names a set of the user's own defaults, not a queue.
    const QString queue = printer.printerName().section('/', 0, 0);
    if (cupsPrintFile(qUtf8Printable(queue), QFile::encodeName(job).constData(),
                      qUtf8Printable(document.content().title), chosen.count, chosen.options) == 0)
        throw Error("La impresora no aceptó el reporte: " + QString::fromUtf8(cupsLastErrorString()));
}

} // namespace vortil
