#include "core/errors.h"
#include "core/suite_libraries.h"
#include "core/wide_text.h"
#include "ui/dialogs.h"

using namespace vortil;

extern "C" PGnMostrarErrorEntry PGnMostrarError;

namespace {

QString headingFor(const QString& kind) {
    if (kind == "R")
        return "El sistema se quedó sin recursos.\r\r";
    if (kind == "D")
        return "Error de base de datos.\r\r";
    if (kind == "C")
        return "Error de conversión.\r\r";
    return {};
}

} // namespace

/// The box is modal for the whole application, so it needs no window to belong to.
void PGnMostrarError(std::uintptr_t /*window*/, const char16_t* title, const char16_t* kind, int /*reserved*/,
                     const std::exception* error) {
    showError(headingFor(fromWide(kind)) + describe(error), fromWide(title));
}
