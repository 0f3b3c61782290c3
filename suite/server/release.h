#pragma once

#include "core/date_time.h"

/// The release of the suite's programs, as the About box shows it.
namespace vortil::suite {

inline constexpr const char* kVersion = "1.0.0";

inline DateTime releaseDate() {
    return DateTime::encode(2026, 12, 26);
}

} // namespace vortil::suite
