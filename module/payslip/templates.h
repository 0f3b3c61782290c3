#pragma once

#include "report/template.h"

namespace vortil::velto {

inline constexpr int kConceptLines = 17;
inline constexpr int kLevels = 7;

/// A column of the payslip's concept grid. The memo of line n is `memo` followed by n.
struct GridColumn {
    const char* memo;
    const char* headingMemo;
    const char* heading;
    double left;
    double width;
    report::Align align = report::Align::Right;
    report::Fit fit = report::Fit::Shrink;
};

inline constexpr GridColumn kConceptColumns[] = {
    {"MmCOD_CONC", "Memo42", ".", 1, 18, report::Align::Left},
    {"MmNOM_CONC", "Memo43", "DESCRIPCIÓN CONCEPTO", 19, 81, report::Align::Left, report::Fit::Cut},
    {"MmCAN_TIDA", "Memo45", "CANTIDAD", 100, 20},
    {"MmVAL_DEVE", "Memo46", "DEVENGADO", 120, 25},
    {"MmVAL_DEDU", "Memo47", "DEDUCIDO", 145, 25},
    {"MmVAL_SALD", "Memo48", "SALDOS", 170, 25},
};

/// One block of 130 mm for each payslip, two to a Letter sheet.
void designPayslip(report::Template& report);

/// One line for each level row, under the headers of the levels that enclose it, with their subtotals.
void designLevelTotals(report::Template& report);

} // namespace vortil::velto
