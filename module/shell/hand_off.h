#pragma once

namespace vortil::velto {

/// Whether the suite's menu left its launch text, in the hand-off library or in the user's settings. Empties both.
bool takeLaunchHandOff();

} // namespace vortil::velto
