/*
 * Draws a page with QPainter, first its fixed drawing and then the variable one on top. Within a
 * drawing the fills come first, so that pictures, rules and texts lie over them. For printing, the
 * painter is scaled to millimetres and one PagePainter serves the whole job, so a typeface is
 * opened once and not for every page.
 */
#include "report/page_painter.h"

#include "core/errors.h"
#include "report/page_layout.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>

namespace vortil::report {
namespace {

/// Fonts are opened at this size and scaled, since Qt would round a size of two or three units.
constexpr int kFontPixels = 32;

/// Qt embeds an installed font in a print job, but sends every letter of one opened from a file as an outline.
QRawFont rawFontOf(const Typeface& face) {
    const QRawFont fromFile(face.file(), kFontPixels, QFont::PreferNoHinting);
    QFont font(fromFile.familyName(), -1, fromFile.weight());
    font.setPixelSize(kFontPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont installed = QRawFont::fromFont(font);
    // The family name may lead to a different edition of the font. The head table holds a checksum
    // and a revision, so it tells them apart; glyph indices chosen for one edition need not fit
    // another.
    return installed.fontTable("head") == fromFile.fontTable("head") ? installed : fromFile;
}

} // namespace

void PagePainter::paint(QPainter& painter, const Document& document, int page) {
    painter.save();
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paint(painter, fixedDrawing(document, page));
    paint(painter, variableDrawing(document, page));
    painter.restore();
}

void PagePainter::paint(QPainter& painter, const Drawing& drawing) {
    // Smoothed, two fills that meet would show a seam.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Drawing::Fill& fill : drawing.fills)
        painter.fillRect(fill.box, QColor(fill.color));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Drawing::Image& picture : drawing.images)
        painter.drawImage(picture.box, picture.image);
    for (const Drawing::Rule& rule : drawing.rules) {
        painter.setPen(QPen(QColor(kBlack), rule.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(rule.line);
    }
    for (const Drawing::Text& text : drawing.texts)
        paint(painter, text);
}

void PagePainter::paint(QPainter& painter, const Drawing::Text& text) {
    // A text of 3.2 mm gets the scale 0.1. A glyph at 50 mm is then placed at 500, and the scaled
    // painter brings it back to 50.
    const double scale = text.size / kFontPixels;
    QList<quint32> indices;
    QList<QPointF> positions;
    for (const Drawing::Glyph& glyph : text.glyphs) {
        indices << glyph.index;
        positions << glyph.at / scale;
    }
    // The first use of a face inserts an invalid QRawFont, which is filled just below. The key is
    // the face's address, so a face must outlive the painter.
    QRawFont& font = fonts_[text.face];
    if (!font.isValid())
        font = rawFontOf(*text.face);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indices);
    run.setPositions(positions);

    painter.save();
    painter.scale(scale, scale);
    painter.setPen(QColor(text.color));
    painter.drawGlyphRun({}, run);
    painter.restore();
}

void printPages(const Document& document, const std::vector<int>& pages, QPagedPaintDevice& device,
                const Progress& progress) {
    const auto require = [](bool succeeded) {
        if (!succeeded)
            throw Error("No se pudo imprimir el reporte.");
    };
    PagePainter pagePainter;
    QPainter painter;
    require(painter.begin(&device));
    // At 600 dots to the inch, a millimetre becomes about 23.6 device units.
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    int done = 0;
    for (const int page : pages) {
        // Beginning to paint already opens the first page, so a new one is asked for only between
        // pages.
        require(done == 0 || device.newPage());
        pagePainter.paint(painter, document, page);
        progress(++done, static_cast<int>(pages.size()));
    }
    // Ending the job can fail too, so its result is checked like the others.
    require(painter.end());
}

} // namespace vortil::report
