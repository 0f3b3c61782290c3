#pragma once

#include "server/database.h"

#include <functional>

namespace vortil::suite {

/// The names of the schema's tables.
QStringList payrollTables();

/// Makes the payroll's tables, with the date format and the user ADMIN, and has `fill` add the rows: all or nothing.
/// An SQLite file must not exist yet, and a PostgreSQL database must exist without these tables.
void createPayroll(const DatabaseSource& source, const std::function<void(Database&)>& fill);

} // namespace vortil::suite
