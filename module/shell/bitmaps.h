#pragma once

#include "core/name.h"

#include <QPixmap>

namespace vortil::velto {

/// One of the module's bitmaps, by its name in any letter case. Raises for an unknown name.
QPixmap loadBitmap(const Name& name);

} // namespace vortil::velto
