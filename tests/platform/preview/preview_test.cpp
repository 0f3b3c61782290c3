/*
 * Drives the preview window as a user would, by keys, mouse and dialogs, and reads the resulting
 * PDFs, print jobs and saved files back to see which pages they hold. The tests work on one small
 * report, built by nineRows, whose page breaks can be worked out by hand. A dialog is announced
 * with dialogs.expect or expectFile before the key or action that opens it, since its script has
 * to be ready by then. Page numbers in calls count from zero; those on paper and in dialogs count
 * from one.
 */
#include "core/files.h"
#include "data/memory_dataset.h"
#include "preview/long_task.h"
#include "preview/page_view.h"
#include "preview/preview_window.h"
#include "report/page_painter.h"
#include "report/pdf_export.h"
#include "report/prepare.h"
#include "report/saved_pages.h"
#include "support/pdf.h"
#include "support/test_spooler.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDoubleSpinBox>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace vortil::test {
namespace {

/// Nine bands of 100 mm, which read "Fila 1" to "Fila 9", two to a page. The last is indented by 7 mm.
report::Document nineRows() {
    constexpr FieldDef kFields[] = {{"n", FieldType::Integer}};
    MemoryDataSet rows("Cds", kFields, "n", nullptr);
    rows.createDataSet();
    for (int number = 1; number <= 9; ++number) {
        rows.insert();
        rows.field("n").setValue(number);
        rows.post();
    }
    // The source and the template point at the local rows, so prepare has to run here. The
    // document returned outlives them and must hold its own texts.
    const report::ReportDataSet source("Source", "Rows", &rows, nullptr);
    report::Template design;
    design.page.margins = {10, 10, 10, 10};
    design.dataSets = {&source};
    design.addBand({.kind = report::BandKind::PageHeader,
                    .height = 10,
                    .memos = {{.box = {0, 0, 50, 5}, .text = "Hoja [PAGE#]"}}});
    // A Letter sheet is 279.4 mm high. Less two margins of 10 and the header of 10, 249.4 remain:
    // room for two bands of 100 but not three, so nine rows take five pages.
    design.addBand({.height = 100,
                    .frame = {report::Frame::All},
                    .memos = {{.name = "Row", .box = {100, 50, 50, 5}, .text = R"(Fila [Rows."N"])"}},
                    .dataSet = "Rows",
                    .outlineMemo = "Row"});
    // Runs before each band is printed. The gap is never set back, which is fine because row 9
    // comes last.
    design.bands().back().beforePrint = [&] {
        if (rows.field("n").asInteger() == 9)
            design.memo("Row").leftGap = 7;
    };
    return prepare(design, "Título");
}

/// The first line of each page.
QStringList headings(const Pdf& pdf) {
    QStringList found;
    // value(0) gives an empty text for a page without lines, so the list still has one entry per
    // page.
    for (int page = 0; page < pdf.pageCount(); ++page)
        found << pdf.lines(page).value(0);
    return found;
}

// The end is set before the start, so that from does not pass a to that is still lower.
void chooseRange(const QDialog& printDialog, int from, int to) {
    find<QAbstractButton>(printDialog, "printRange").click();
    find<QSpinBox>(printDialog, "to").setValue(to);
    find<QSpinBox>(printDialog, "from").setValue(from);
}

} // namespace

class Preview : public WindowTest {
protected:
    Preview() {
        window.show();
        activate(window);
    }

    /// Goes through the print dialog by its keys.
    void print(const clerk::DialogScript::Step& fillIn) {
        // The script holds fillIn by reference, so the dialog has to open and close before print
        // returns. Return accepts it with whatever fillIn has set.
        dialogs.expect("DlgImprimir", [&](QDialog& dialog) {
            fillIn(dialog);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        activate(window);
        QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
    }

    QStringList filesWritten() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // path is built from folder, and view refers to a widget inside window, so these members have
    // to stay in this order.
    QTemporaryDir folder;
    QString path = folder.filePath("out.pdf");
    PreviewWindow window{nineRows(), {.author = "VortiL", .overwritePrompt = false}, true};
    PageView& view = find<PageView>(window, "VistaPaginas");
};

TEST_F(Preview, KeysNavigatorFindAndOutlineReachEveryPage) {
    const QScrollBar& scroll = *view.verticalScrollBar();
    QTest::keyClick(&view, Qt::Key_PageDown);
    // A page step may not skip text: it moves by more than half the visible height but by no more
    // than all of it.
    const int screenful = scroll.value();
    EXPECT_THAT(screenful,
                testing::AllOf(testing::Gt(view.viewport()->height() / 2), testing::Le(view.viewport()->height())));
    QTest::keyClick(&view, Qt::Key_PageDown);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(scroll.value(), screenful);

    clerk::press(window, "ActSiguiente");
    QTest::keyClick(&view, Qt::Key_Down);
    choose(window, "CmbZoom", "Página completa");
    QTest::keyClick(&find<QComboBox>(window, "CmbZoom"), Qt::Key_Return);
    EXPECT_EQ(textOf(window, "EdtPagina") + textOf(window, "LblPaginas"), "2 de 5 ");
    // Five whole sheets make four equal steps.
    EXPECT_NEAR(scroll.value(), scroll.maximum() / 4.0, 1);
    clerk::press(window, "ActUltima");
    EXPECT_EQ(view.currentPage(), 4);
    EXPECT_FALSE(find<QAction>(window, "ActSiguiente").isEnabled());
    EXPECT_FALSE(find<QAction>(window, "ActEditar").isEnabled());

    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    // Case and accents are ignored, so this finds Fila 5. The view stands on the last page, yet
    // the match on the third, index 2, is reached.
    type(window, "EdtBuscar", "FÍLA 5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(view.currentPage(), 2);
    QTest::keyClicks(QApplication::focusWidget(), "x\r");
    EXPECT_EQ(textOf(window, "LblBuscar"), "No se encontró el texto.");

    clerk::press(window, "ActEsquema");
    auto& outline = find<QListView>(window, "LstEsquema");
    // Row 6 is the seventh entry. With two rows to a page, Fila 7 opens the fourth page, index 3.
    const QModelIndex seventh = outline.model()->index(6, 0);
    EXPECT_EQ(seventh.data().toString(), "Fila 7");
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, outline.visualRect(seventh).center());
    EXPECT_EQ(view.currentPage(), 3);

    // It takes two Escapes to close the window while the search and the outline are in use.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Preview, TheHandDragsAndTheLensZooms) {
    // The hand moves up from 300 to 180, and the page follows it by the same 120 pixels.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {200, 300});
    QTest::mouseMove(view.viewport(), {200, 180});
    QTest::mouseRelease(view.viewport(), Qt::LeftButton);
    EXPECT_EQ(view.verticalScrollBar()->value(), 120);

    clerk::press(window, "ActLupa");
    QTest::mouseClick(view.viewport(), Qt::LeftButton);
    EXPECT_EQ(find<QWidget>(window, "CmbZoom").property("currentText").toString(), "125 %");
    QTest::mouseClick(view.viewport(), Qt::RightButton);
    EXPECT_DOUBLE_EQ(view.zoom(), 1);
}

TEST_F(Preview, ExportsAndPrintsARangeOfPages) {
    dialogs.expect("DlgPaginas", [](QDialog& dialog) {
        click(dialog, "RdRango");
        // The end of the range is left alone and stands at the last page, so pages 4 and 5 are
        // exported.
        find<QSpinBox>(dialog, "EdtDesde").setValue(4);
        dialog.accept();
    });
    expectFile("DlgArchivo", folder.filePath("out"));
    clerk::press(window, "ActExportar");
    ASSERT_EQ(Pdf(path).pageCount(), 2);
    EXPECT_THAT(Pdf(path).lines(0), ElementsAre("Hoja 4", "Fila 7", "Fila 8"));

    // Index 1 is the second sheet, which the choice of the current page has to give both here and
    // in the last print below.
    view.goToPage(1);
    dialogs.expect("DlgPaginas", [](QDialog& dialog) {
        click(dialog, "RdActual");
        dialog.accept();
    });
    expectFile("DlgArchivo", path);
    clerk::press(window, "ActExportar");
    EXPECT_THAT(headings(Pdf(path)), ElementsAre("Hoja 2"));

    const QString printed = folder.filePath("printed.pdf");
    print([&](QDialog& dialog) {
        clerk::setControl(dialog, "filename", printed);
        chooseRange(dialog, 3, 3);
    });
    ASSERT_EQ(Pdf(printed).pageCount(), 1);
    EXPECT_THAT(Pdf(printed).lines(0), ElementsAre("Hoja 3", "Fila 5", "Fila 6"));
    // Without this, the second print could pass on the file left by the first.
    QFile::remove(printed);
    print([&](QDialog& dialog) {
        clerk::setControl(dialog, "filename", printed);
        find<QAbstractButton>(dialog, "printCurrentPage").click();
    });
    EXPECT_THAT(headings(Pdf(printed)), ElementsAre("Hoja 2"));
}

TEST_F(Preview, EveryFileEndsInItsOwnSuffixAndTheQuestionIsAboutThatFile) {
    const QString payroll = folder.filePath("nomina.sqlite");
    writeAtomically(payroll, "payroll");
    // The suffix is added unless the name already ends in it, in either case. So nomina.sqlite and
    // 30.09.2025 get .pdf after the whole name, since .2025 is no suffix of ours, and OUT.PDF
    // stays as it is.
    for (const QString& name : {payroll, folder.filePath("30.09.2025"), folder.filePath("OUT.PDF")}) {
        expectFile("DlgArchivo", name);
        clerk::press(window, "ActExportarRapido");
    }
    expectFile("DlgArchivo", payroll);
    clerk::press(window, "ActGuardar");
    EXPECT_THAT(messages(), IsEmpty());

    writeAtomically(payroll + ".vrp", "earlier");
    expectFile("DlgArchivo", payroll);
    // Refusing to overwrite brings the file dialog up again, which is why a second one is expected
    // and given up.
    answer(false);
    dialogs.expect("DlgArchivo", &QDialog::reject);
    clerk::press(window, "ActGuardar");
    EXPECT_EQ(readFile(payroll + ".vrp"), "earlier");
    // The quick export above already wrote nomina.sqlite.pdf, so printing to that name asks as
    // well, and this time the answer is yes.
    answer(true);
    print([&](QDialog& dialog) { clerk::setControl(dialog, "filename", payroll); });
    EXPECT_THAT(messages(), ElementsAre(Has("nomina.sqlite.vrp ya existe"), Has("nomina.sqlite.pdf")));

    EXPECT_EQ(readFile(payroll), "payroll");
    // QDir sorts without regard to case, which puts OUT.PDF last.
    EXPECT_THAT(filesWritten(),
                ElementsAre("30.09.2025.pdf", "nomina.sqlite", "nomina.sqlite.pdf", "nomina.sqlite.vrp", "OUT.PDF"));
}

TEST_F(Preview, AQueueGetsAWholeJobOrNothing) {
    const TestSpooler spooler;
    // Copies travel as an attribute of the job; the document itself still has its five pages once.
    print([](QDialog& dialog) { find<QSpinBox>(dialog, "copies").setValue(3); });
    print([](QDialog& dialog) { chooseRange(dialog, 2, 3); });
    ASSERT_EQ(spooler.jobCount(), 2);
    const Pdf whole = spooler.document(1);
    EXPECT_THAT(headings(whole), ElementsAre("Hoja 1", "Hoja 2", "Hoja 3", "Hoja 4", "Hoja 5"));
    EXPECT_THAT(headings(spooler.document(2)), ElementsAre("Hoja 2", "Hoja 3"));
    // Letter is 8.5 by 11 inches, at 72 points to the inch.
    EXPECT_EQ(whole.paperInPoints(), QSize(612, 792));
    EXPECT_EQ(spooler.attribute(1, "media") + ' ' + spooler.attribute(1, "copies"), "Letter 3");
    EXPECT_EQ(spooler.attribute(2, "media") + ' ' + spooler.attribute(2, "copies"), "Letter 1");

    // The same sheet as the PDF's.
    exportPdf(window.document(), {0}, path, "VortiL");
    const QRectF exported = Pdf(path).boxOf(0, "Fila");
    // The margin of 10 and the box at 100 put the memo at 110 mm; the text starts 0.53 further in.
    EXPECT_NEAR(exported.left(), 110.53, 0.05);
    EXPECT_NEAR(whole.boxOf(0, "Fila").left(), exported.left(), 0.1);
    EXPECT_NEAR(whole.boxOf(0, "Fila").right(), exported.right(), 0.1);
    EXPECT_NEAR(whole.boxOf(0, "Fila").center().y(), exported.center().y(), 0.5);

    // The refused job shows a message and must not be counted: the spooler still has two at the
    // end.
    print([](QDialog& dialog) { choose(dialog, "printers", "cerrada"); });
    EXPECT_THAT(messages(), ElementsAre(Has("La impresora no aceptó el reporte")));

    report::Document::Content endless = window.document().content();
    // Repeats the last block until the job is long enough for the progress dialog to come up and
    // be cancelled.
    endless.blocks.resize(500'000, endless.blocks.back());
    const PreviewWindow other({std::move(endless), window.document().pageSetup()}, {}, false);
    dialogs.expect("DlgImprimir", &QDialog::accept);
    dialogs.expect("FrmAvance", &QDialog::reject);
    clerk::press(other, "ActImprimir");
    EXPECT_EQ(spooler.jobCount(), 2);
}

TEST_F(Preview, PageSetupBreaksThePagesAnewOrIsRefused) {
    const auto setMargin = [&](const char* side, double millimetres) {
        dialogs.expect("DlgConfigurar", [=](QDialog& dialog) {
            find<QDoubleSpinBox>(dialog, side).setValue(millimetres);
            dialog.accept();
        });
        clerk::press(window, "ActConfigurar");
    };
    // Leaves 165.9 mm of the 195.9 the pages were laid out for. The refusal must keep the old
    // document, hence the count of 5.
    setMargin("leftMargin", 40);
    EXPECT_THAT(messages(), ElementsAre(Has("no cabe")));
    EXPECT_EQ(window.document().pageCount(), 5);
    // 279.4 less 70, 10 and the header of 10 leaves 189.4 mm, too little for two bands of 100, so
    // each row gets its own page.
    setMargin("topMargin", 70);
    EXPECT_EQ(textOf(window, "LblPaginas"), " de 9 ");
}

TEST_F(Preview, AFailedOrCancelledExportLeavesTheEarlierFile) {
    // No file can be created in /proc, not even by root, so the write fails for any user.
    expectFile("DlgArchivo", "/proc/out.pdf");
    clerk::press(window, "ActExportarRapido");
    EXPECT_THAT(messages(), ElementsAre(Has("No se pudo escribir el archivo /proc/out.pdf")));

    writeAtomically(path, "earlier");
    dialogs.expect("FrmAvance", [](QDialog& progress) { QTest::keyClick(&progress, Qt::Key_Escape); });
    EXPECT_FALSE(runLongTask("…", [&](const report::Progress& progress) {
        exportPdf(window.document(), {0, 1}, path, "VortiL", [&](int done, int total) {
            // Keeps reporting until the cancel arrives. progress has to break out of this loop by
            // itself; the deadline just stops a failing test from hanging.
            for (const QDeadlineTimer giveUp(60'000); !giveUp.hasExpired();)
                progress(done, total);
        });
    }));
    EXPECT_EQ(readFile(path), "earlier");
    // The listing includes hidden files, so a temporary file left behind would show up here.
    EXPECT_THAT(filesWritten(), ElementsAre("out.pdf"));
}

TEST_F(Preview, SavedPagesComeBackAndAForeignFileChangesNothing) {
    expectFile("DlgArchivo", folder.filePath("pages"));
    clerk::press(window, "ActGuardar");

    // Starts empty, so the pages exported at the end can only come from the opened file, and the
    // foreign one has not replaced them.
    PreviewWindow other(report::Document({}, {}), {}, false);
    expectFile("DlgArchivo", folder.filePath("pages.vrp"));
    clerk::press(other, "ActAbrir");
    writeAtomically(folder.filePath("foreign.vrp"), "%PDF-1.5");
    expectFile("DlgArchivo", folder.filePath("foreign.vrp"));
    clerk::press(other, "ActAbrir");
    EXPECT_THAT(messages(), ElementsAre(Has("no es un reporte guardado")));

    exportPdf(other.document(), allPages(other.document()), path, "VortiL");
    EXPECT_THAT(Pdf(path).lines(4), ElementsAre("Hoja 5", "Fila 9"));
    // Margin 10, box 100 and the gap of 7 set for the last row make 117, so the indent survives
    // saving.
    EXPECT_NEAR(Pdf(path).boxOf(4, "Fila").left(), 117, 0.05);
}

TEST_F(Preview, DamagedPagesAreRefusedAndForgedOnesDoNoHarm) {
    savePages(window.document(), path);
    const QByteArray sound = readFile(path);
    // A saved file is one header line, the body, and a SHA-256 digest of the body in the last 32
    // bytes.
    const qsizetype bodyStart = sound.indexOf('\n') + 1;
    const auto load = [&](const QByteArray& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        return report::loadPages(path);
    };

    // At a quarter of a pixel per millimetre a Letter sheet of 215.9 by 279.4 fits in 54 by 70,
    // which keeps painting cheap enough to repeat for each changed byte.
    QImage screen(54, 70, QImage::Format_RGB32);
    QPainter painter(&screen);
    painter.scale(0.25, 0.25);
    report::PagePainter pagePainter;
    for (qsizetype at = 0; at < sound.size(); ++at) {
        // Cut short at any length, the file must be refused; at runs from an empty file to one
        // byte less than the whole.
        EXPECT_THROW(load(sound.left(at)), Error);
        // Flips a low bit, a higher bit, or all eight, so the byte differs in each case.
        for (const char mask : {'\x01', '\x40', '\xff'}) {
            QByteArray changed = sound;
            changed[at] = static_cast<char>(changed[at] ^ mask);
            EXPECT_THROW(load(changed), Error);

            // A fresh digest takes the changed bytes past the checksum and into the reader. It may
            // refuse them with an error, which errorOf catches, or give a document, which must
            // then stand being searched and painted.
            changed.chop(32);
            changed += QCryptographicHash::hash(changed.mid(bodyStart), QCryptographicHash::Sha256);
            errorOf([&] {
                const report::Document forged = load(changed);
                findText(forged, "zz", {});
                for (const int page : allPages(forged))
                    pagePainter.paint(painter, forged, page);
            });
        }
    }
}

} // namespace vortil::test
