#pragma once

#include "report/progress.h"

#include <QString>

namespace vortil {

/// Runs `job` with the application modal. If it takes long, a window shows its progress and offers to cancel.
/// Returns false when the user cancelled; the job's errors pass through.
bool runLongTask(const QString& text, const std::function<void(const report::Progress&)>& job);

} // namespace vortil
