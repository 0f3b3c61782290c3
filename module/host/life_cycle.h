#pragma once

#include "shell/UPARAREP.h"

namespace vortil::velto {

/// The main form, from the end of a load until the unload.
extern QPointer<TfrmFormaReporte> FrmPrincipal;

/// Creates the data module, the main form and the lookup dialog. Showing the form runs the whole login.
void CrearFormas();

/// Closes the main form and frees the three. If one of their handlers is running, it is interrupted, and they are freed
/// once it has returned.
void freeForms();

} // namespace vortil::velto
