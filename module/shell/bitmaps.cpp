#include "shell/bitmaps.h"

#include "core/errors.h"
#include "ui/glyphs.h"

namespace vortil::velto {
namespace {

struct Bitmap {
    const char* name;
    Glyph glyph;
    int states = 2;
};

constexpr Bitmap kBitmaps[] = {
    {"VPFIELD", Glyph::Lookup}, {"NOTAS", Glyph::Notes, 1}, {"NOTASB", Glyph::NotesPresent, 1},
    {"Fecha", Glyph::Calendar}, {"VPQUERY", Glyph::Query},  {"VtDivPol", Glyph::Map},
    {"VtHora", Glyph::Clock},   {"QBE", Glyph::Filter},     {"VNivel", Glyph::Levels},
};

} // namespace

QPixmap loadBitmap(const Name& name) {
    for (const Bitmap& bitmap : kBitmaps) {
        if (name == bitmap.name)
            return glyphBitmap(bitmap.glyph, bitmap.states);
    }
    throw Error(QString("El módulo no tiene la imagen %1.").arg(quoted(name.text())));
}

} // namespace vortil::velto
