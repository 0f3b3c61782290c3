#include "shell/UPARAREP.h"

#include "core/errors.h"
#include "core/paths.h"
#include "core/suite_libraries.h"
#include "core/wide_text.h"
#include "shell/screen_cursor.h"
#include "ui/dialogs.h"

#include <QScopeGuard>

namespace vortil::velto {
namespace {

const char16_t* kindOf(const std::exception* error) {
    if (dynamic_cast<const OutOfResourcesError*>(error))
        return u"R";
    if (dynamic_cast<const DatabaseError*>(error))
        return u"D";
    if (dynamic_cast<const ConvertError*>(error))
        return u"C";
    return error ? u"X" : u"G";
}

} // namespace

void TfrmFormaReporte::AppException(const std::exception* error) {
    const auto cursor = qScopeGuard(resetScreenCursor);
    if (dynamic_cast<const std::bad_alloc*>(error))
        throw std::bad_alloc();
    if (!gHVMvError.isLoaded())
        gHVMvError = SharedLibrary(hostFile(kErrorLibrary));

    // The error may be the host's own; the form must outlive the dialog all the same.
    application().hold(this, [&] {
        if (auto* const PGnMostrarError = gHVMvError.entry<PGnMostrarErrorEntry>("PGnMostrarError"))
            PGnMostrarError(winId(), wide(NotasVortil->TituloForma), kindOf(error), 0, error);
        else if (gHVMvError.isLoaded())
            showError(describe(error));
        else
            showError(describe(error) + "\r\rNo se ha sido posible cargar la librería de Errores: VMvError.dll.");
    });
}

} // namespace vortil::velto
