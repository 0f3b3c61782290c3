#pragma once

#include <functional>

namespace vortil::report {

/// Called after every step of a long job. It may throw to stop the job, which then leaves nothing behind.
using Progress = std::function<void(int done, int total)>;

inline const Progress kNoProgress = [](int, int) {};

} // namespace vortil::report
