#pragma once

#include "support/pdf.h"

#include <QMap>

namespace vortil::test {

/// One block of a payslip sheet, read by where its texts stand on the paper.
struct Payslip {
    QString number;
    QString employee; ///< id, then surnames and names
    /// The rest of the header, by these names: company, nit, health, pension, procedure, withholding, period, printed,
    /// place, phone, joined, position, centreTitle, centre, salary, assignment.
    QMap<QString, QString> header;
    /// "code|name|quantity|accrual|deduction|balance", without the empty lines.
    QStringList lines;
    /// "TOTALES|accruals|deductions|net".
    QString totals;

    QString net() const { return totals.section('|', 3); }
};

std::vector<Payslip> readPayslips(const Pdf& pdf);

/// "number id surname name net" of each block.
QStringList summaries(const std::vector<Payslip>& payslips);

} // namespace vortil::test
