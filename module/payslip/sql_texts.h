#pragma once

#include <QStringList>

/// The SQL that the data module builds at run time. `table` and the code lists come from the parameter form's own
/// constants; every other value is a parameter.
namespace vortil::velto::sql_texts {

/// The contracts before any parameters have been accepted.
QStringList storedContracts();
QStringList contracts(const QString& paymentForms);
/// One row for each concept that the contract has in the period.
QStringList accumulations(const QString& table, const QString& payrollTypes);
/// One row for each concept type.
QStringList sumsByType(const QString& table, const QString& payrollTypes);
QStringList withholding(const QString& table);
const QStringList& noveltyBalance();
/// An active assignment that covers the end of the period.
const QStringList& currentAssignment();
/// The assignments that ended inside the period, the latest first.
const QStringList& endedAssignments();

} // namespace vortil::velto::sql_texts
