#pragma once

#include <QColor>

/// The colours that the suite's forms know by name.
namespace vortil::colors {

inline constexpr QColor kInfo{255, 255, 225};
inline constexpr QColor kInactive{228, 232, 238};
inline constexpr QColor kBrand{22, 78, 128};

} // namespace vortil::colors
