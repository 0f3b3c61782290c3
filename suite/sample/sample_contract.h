#pragma once

#include "sample/row_writer.h"

namespace vortil::suite::sample {

/// Adds an employee with a contract and all its rows. `index`, from 0, decides the id in every company alike, and
/// which special case the payslip shows; the first six show them all.
void addContract(RowWriter& rows, int company, int index);

} // namespace vortil::suite::sample
