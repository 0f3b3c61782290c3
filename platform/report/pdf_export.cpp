/*
 * Writes chosen pages to a PDF through Cairo, streaming the bytes into a file that is written
 * atomically. Each page is painted as a shared background, recorded once for consecutive pages
 * with the same bands, and then its own texts on top. Canvas does the drawing for the PDF, for the
 * recorded background and for the wrappers around pictures. Cairo reports errors through a status
 * and not by exceptions, so check turns a bad status into an Error at the end of each drawing and
 * page.
 */
#include "report/pdf_export.h"

#include "core/errors.h"
#include "core/files.h"
#include "report/page_layout.h"

#include <cairo-pdf.h>
#include <numeric>

namespace vortil::report {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface own(cairo_surface_t* surface) {
    return {surface, cairo_surface_destroy};
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(QString("No se pudo generar el PDF: %1").arg(cairo_status_to_string(status)));
}

// A recording surface keeps the drawing operations and not pixels, so what is replayed from it
// stays vectors and text in the PDF.
Surface recordingSurface(QSizeF size) {
    const cairo_rectangle_t extents{0, 0, size.width(), size.height()};
    return own(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
}

// The format makes Cairo read four bytes for each pixel and ignore the alpha, so the image must
// have 32-bit pixels.
Surface imageSurface(const QImage& image) {
    // Cairo only reads the pixels, which the document keeps alive.
    Surface surface =
        own(cairo_image_surface_create_for_data(const_cast<uchar*>(image.constBits()), CAIRO_FORMAT_RGB24,
                                                image.width(), image.height(), static_cast<int>(image.bytesPerLine())));
    // Surfaces of the same id share one object in the file.
    char* id = strdup(QByteArray::number(image.cacheKey()).constData());
    cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_UNIQUE_ID, reinterpret_cast<uchar*>(id), qstrlen(id),
                                free, id);
    return surface;
}

/// Paints drawings on a surface that is measured in points.
class Canvas {
public:
    // The context takes its own reference to the surface and gives it back in the destructor.
    // Metrics are left unrounded, and square caps fill the corners where two rules of a frame
    // meet.
    explicit Canvas(cairo_surface_t* surface) : cairo_(cairo_create(surface)) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cairo_, options);
        cairo_font_options_destroy(options);
        cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_SQUARE);
    }
    ~Canvas() { cairo_destroy(cairo_); }
    Q_DISABLE_COPY_MOVE(Canvas)

    void paint(cairo_surface_t* source) {
        cairo_set_source_surface(cairo_, source, 0, 0);
        cairo_paint(cairo_);
    }

    void paint(const Drawing& drawing) {
        cairo_save(cairo_);
        // Drawings are in millimetres and the surface in points, so 215.9 mm become 612 points.
        cairo_scale(cairo_, 1 / kMmPerPoint, 1 / kMmPerPoint);
        paintEach(drawing.fills);
        paintEach(drawing.images);
        paint(drawing.rules);
        paintEach(drawing.texts);
        cairo_restore(cairo_);
        // A Cairo context keeps its first error and ignores later calls, so one check covers the
        // whole drawing.
        check(cairo_status(cairo_));
    }

    void showPage() {
        cairo_show_page(cairo_);
        check(cairo_status(cairo_));
    }

private:
    template <class Element>
    void paintEach(const std::vector<Element>& elements) {
        for (const Element& element : elements)
            paint(element);
    }

    void setColor(QRgb color) {
        cairo_set_source_rgb(cairo_, qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0);
    }

    void paint(const Drawing::Fill& fill) {
        setColor(fill.color);
        cairo_rectangle(cairo_, fill.box.x(), fill.box.y(), fill.box.width(), fill.box.height());
        cairo_fill(cairo_);
    }

    void paint(const Drawing::Image& picture) {
        // In a wrapper of its own: Cairo 1.16 repeats a dictionary key for a surface painted twice in one drawing.
        const Surface wrapper = recordingSurface(picture.image.size());
        Canvas(wrapper.get()).paint(imageSurface(picture.image).get());
        cairo_save(cairo_);
        cairo_translate(cairo_, picture.box.x(), picture.box.y());
        // The wrapper measures in pixels. A picture 200 pixels wide in a box of 50 mm is scaled by
        // 0.25.
        cairo_scale(cairo_, picture.box.width() / picture.image.width(), picture.box.height() / picture.image.height());
        paint(wrapper.get());
        cairo_restore(cairo_);
    }

    /// Rules of one width in one stroke, since Cairo goes over every operation of the background again for each page.
    void paint(const std::vector<Drawing::Rule>& rules) {
        setColor(kBlack);
        for (const Drawing::Rule& rule : rules) {
            cairo_move_to(cairo_, rule.line.x1(), rule.line.y1());
            cairo_line_to(cairo_, rule.line.x2(), rule.line.y2());
            // The path grows until the width changes or the rules end; widths 0.2, 0.2, 0.5 take
            // two strokes. This pays off because joinRules has sorted them by width. The test for
            // the last rule must come first, as there is no next one to read then.
            if (&rule == &rules.back() || std::next(&rule)->width != rule.width) {
                cairo_set_line_width(cairo_, rule.width);
                cairo_stroke(cairo_);
            }
        }
    }

    void paint(const Drawing::Text& text) {
        // The buffer is a member so that its memory is reused from text to text.
        glyphs_.clear();
        for (const Drawing::Glyph& glyph : text.glyphs)
            glyphs_.push_back({glyph.index, glyph.at.x(), glyph.at.y()});
        setColor(text.color);
        cairo_set_font_face(cairo_, text.face->cairoFace());
        cairo_set_font_size(cairo_, text.size);
        cairo_show_glyphs(cairo_, glyphs_.data(), static_cast<int>(glyphs_.size()));
    }

    cairo_t* cairo_;
    std::vector<cairo_glyph_t> glyphs_;
};

/// The fixed drawing of a page, recorded once for all the following pages that have the same bands.
class SharedBackground {
public:
    // The result is borrowed and stays valid until a page with other bands is asked for.
    cairo_surface_t* of(const Document& document, int page) {
        std::vector<const BandLayout*> bands;
        for (const Placement& placement : document.placements(page))
            bands.push_back(&document.layoutOf(placement.block));
        // Layouts are compared by address, so one object must serve one document that does not
        // change meanwhile. The same layouts in another order count as different bands. Testing
        // the recording as well covers a first page without bands, whose list equals the initial
        // empty one.
        if (!recording_ || bands != bands_) {
            recording_ = recordingSurface(document.pageSetup().paper / kMmPerPoint);
            Canvas(recording_.get()).paint(fixedDrawing(document, page));
            bands_ = std::move(bands);
        }
        return recording_.get();
    }

private:
    std::vector<const BandLayout*> bands_;
    // A unique_ptr whose deleter is a function pointer cannot be default constructed.
    Surface recording_ = own(nullptr);
};

/// The file remembers a failed write, and the caller of this reports it in the system's words.
cairo_status_t writeBytes(void* file, const unsigned char* bytes, unsigned int length) {
    static_cast<QIODevice*>(file)->write(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void exportPdf(const Document& document, const std::vector<int>& pages, const QString& path, const QString& author,
               const Progress& progress) {
    writeAtomically(path, [&](QIODevice& file) {
        const QSizeF paper = document.pageSetup().paper / kMmPerPoint;
        const Surface pdf = own(cairo_pdf_surface_create_for_stream(writeBytes, &file, paper.width(), paper.height()));
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, qUtf8Printable(document.content().title));
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_SUBJECT,
                                       qUtf8Printable(document.content().subject));
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_AUTHOR, qUtf8Printable(author));

        SharedBackground background;
        Canvas canvas(pdf.get());
        int done = 0;
        for (const int page : pages) {
            // The background must come first, or its fills would cover the texts.
            canvas.paint(background.of(document, page));
            canvas.paint(variableDrawing(document, page));
            canvas.showPage();
            progress(++done, static_cast<int>(pages.size()));
        }
        // Finishing writes the rest of the PDF, so it has to happen while the file is still open.
        // Left to the destructor, it would give no status to check.
        cairo_surface_finish(pdf.get());
        check(cairo_surface_status(pdf.get()));
    });
}

std::vector<int> pageRange(int first, int last) {
    // From 2 to 4 gives 2, 3, 4. When `last` lies before `first`, as in 5 to 4, the size is held
    // at 0 and the list is empty.
    std::vector<int> pages(std::max(last - first + 1, 0));
    std::iota(pages.begin(), pages.end(), first);
    return pages;
}

} // namespace vortil::report
