/*
 * Pops override cursors until none is left, however many were stacked.
 */
#pragma once

#include <QGuiApplication>

namespace vortil::velto {

inline void resetScreenCursor() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace vortil::velto
