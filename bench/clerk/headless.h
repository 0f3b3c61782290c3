#pragma once

#include <QTemporaryDir>

namespace vortil::clerk {

/// Made before the QApplication, it lets a host run without a display, and without touching the user's settings.
class Headless {
public:
    Headless();

private:
    QTemporaryDir home_;
};

} // namespace vortil::clerk
