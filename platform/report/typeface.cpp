/*
 * Finds font files through fontconfig, opens them with cairo and measures their glyphs.
 * Typeface::of builds its faces on first use and keeps them for the rest of the program. Each face
 * measures the characters below 0x100 when it is built, and others whenever they are asked for.
 */
#include "report/typeface.h"

#include "core/errors.h"

#include <QFile>
#include <QScopeGuard>

#include <array>
#include <cairo-ft.h>

namespace vortil::report {
namespace {

// The size at which fonts are opened. Dividing cairo's measures by it gives fractions of the font
// size.
constexpr double kEm = 2048;

QByteArray findFontFile(const char* family, bool bold) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr);
    // Both substitutions must come before the match: they apply the user's configuration and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    const auto release = qScopeGuard([&] {
        FcPatternDestroy(found);
        FcPatternDestroy(wanted);
    });
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch)
        throw Error(QString("No está instalada la fuente %1.").arg(family));
    // The string belongs to `found`, so it is copied into the QByteArray before the guard destroys
    // the pattern.
    return reinterpret_cast<const char*>(file);
}

cairo_scaled_font_t* openUnhinted(const QByteArray& file) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.constData(), FC_INDEX, FcTypeInteger, 0,
                                        FC_HINTING, FcTypeBool, FcFalse, nullptr);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted metrics would be rounded to whole units, and widths would no longer scale evenly with
    // the size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    const cairo_matrix_t size{.xx = kEm, .yy = kEm};
    const cairo_matrix_t identity{.xx = 1, .yy = 1};
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    // The scaled font holds what it needs by its own references, so these can go at once.
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    FcPatternDestroy(pattern);
    return font;
}

} // namespace

const Typeface& Typeface::of(const Font& font) {
    // These have the measures of Arial and Courier.
    static const std::array kFaces{Typeface("Liberation Sans", false), Typeface("Liberation Sans", true),
                                   Typeface("Liberation Mono", false), Typeface("Liberation Mono", true)};
    // Follows the order of kFaces: bold Courier is 2 + 1 = 3, the last one.
    return kFaces[(font.family == Font::Family::Courier ? 2 : 0) + (font.bold ? 1 : 0)];
}

// file_ must stay declared before font_, which is opened from it.
Typeface::Typeface(const char* family, bool bold)
    : file_(QFile::decodeName(findFontFile(family, bold))),
      font_(openUnhinted(QFile::encodeName(file_)), cairo_scaled_font_destroy) {
    if (cairo_scaled_font_status(font_.get()) != CAIRO_STATUS_SUCCESS)
        throw Error(QString("No se pudo leer la fuente %1.").arg(file_));
    cairo_font_extents_t extents{};
    cairo_scaled_font_extents(font_.get(), &extents);
    ascent_ = extents.ascent / kEm;
    lineHeight_ = extents.height / kEm;
    // Filled in ascending order, so that glyph() can use the character itself as the index.
    for (char32_t character = 0; character < 0x100; ++character)
        latin_.push_back(measure(character));
}

cairo_font_face_t* Typeface::cairoFace() const {
    return cairo_scaled_font_get_font_face(font_.get());
}

Typeface::Glyph Typeface::measure(char32_t character) const {
    // Tabs, line breaks and no-break spaces thus get the index of the blank, by which text layout
    // finds the places to break a line.
    if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control)
        character = ' ';
    FT_Face face = cairo_ft_scaled_font_lock_face(font_.get());
    if (!face)
        throw Error(QString("No se pudo leer la fuente %1.").arg(file_));
    const cairo_glyph_t glyph{.index = FT_Get_Char_Index(face, character)};
    // The face is locked only for the lookup in FreeType, and each lock needs its unlock.
    cairo_ft_scaled_font_unlock_face(font_.get());

    cairo_text_extents_t extents{};
    cairo_scaled_font_glyph_extents(font_.get(), &glyph, 1, &extents);
    return {static_cast<quint32>(glyph.index), static_cast<float>(extents.x_advance / kEm)};
}

} // namespace vortil::report
