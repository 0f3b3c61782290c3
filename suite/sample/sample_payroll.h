#pragma once

#include "server/database.h"

namespace vortil::suite {

/// Fills a new payroll with invented data: that many contracts in company 1, a few in company 2, and the sample's
/// users. The same number always gives the same payroll.
void fillWithSample(Database& database, int contracts);

} // namespace vortil::suite
