/*
 * Keeps one text in a library-wide variable: SetParams overwrites it, and GetParams reads it
 * without clearing it.
 */
#include "core/suite_libraries.h"
#include "core/wide_text.h"

using namespace vortil;

extern "C" GetParamsEntry GetParams;
extern "C" SetParamsEntry SetParams;

namespace {

QString handOff;

} // namespace

char16_t* GetParams() {
    return newWide(handOff);
}

void SetParams(const char16_t* text) {
    handOff = fromWide(text);
}
