#include "payslip/DNmVelto.h"

#include "core/number_text.h"
#include "payslip/pay_rules.h"
#include "payslip/templates.h"

#include <algorithm>

namespace vortil::velto {
namespace {

Name lineMemo(const char* family, int line) {
    return family + std::to_string(line);
}

std::vector<Name> everyLineMemo() {
    std::vector<Name> names;
    for (int line = 1; line <= kConceptLines; ++line) {
        for (const GridColumn& column : kConceptColumns)
            names.push_back(lineMemo(column.memo, line));
    }
    return names;
}

} // namespace

/// Fills the grid from the row on which `QryNmAcumu` stands, and leaves it on the first row that did not fit.
void TDtmNmVelto::composeLines() {
    static const std::vector<Name> kLineMemos = everyLineMemo();
    for (const Name& memo : kLineMemos)
        setMemo(memo, {});
    if (!gBoContinua) {
        gExDevengado = 0;
        gExDeducido = 0;
    }
    for (int line = 1; line <= kConceptLines && !QryNmAcumu->eof(); ++line) {
        composeLine(line);
        QryNmAcumu->next();
    }
    gBoContinua = !QryNmAcumu->eof();
}

void TDtmNmVelto::composeLine(int line) {
    setMemo(lineMemo("MmCOD_CONC", line), QryNmAcumu->field("cod_conc").asString());
    setMemo(lineMemo("MmNOM_CONC", line), QryNmAcumu->field("nom_conc").asString().trimmed());
    setMemo(lineMemo("MmVAL_SALD", line), balanceText());
    setMemo(lineMemo("MmCAN_TIDA", line), quantityText());

    const double amount = QryNmAcumu->field("val_acum").asFloat();
    const bool accrual = isAccrual(QryNmAcumu->field("tip_conc").asString());
    setMemo(lineMemo(accrual ? "MmVAL_DEVE" : "MmVAL_DEDU", line), formatAmount(amount));
    (accrual ? gExDevengado : gExDeducido) += amount;
    (accrual ? gExTotDeve : gExTotDedu) += amount;
}

QString TDtmNmVelto::balanceText() {
    const qint16 code = QryNmAcumu->field("cod_conc").asSmallInt();
    const double amount = QryNmAcumu->field("val_acum").asFloat();

    // The prototype's concepts build up, as savings do.
    if (QryNmProto->locate("cod_conc", {code}))
        return gBoMosSald ? formatAmount(amount + SumarAcumulados(currentEmployee(), currentContract(), code))
                          : QString();

    // A flagged concept is paid off, as a loan is; the pre-payroll has not yet taken this period's amount from it.
    if (QryNmAcumu->field("res_sald").asString() == u'S' && gStNomTabl == "nm_preno") {
        const long double outstanding = CalculaSaldo(currentEmployee(), currentContract(), code);
        return formatAmount(std::max(difference(outstanding, amount), 0.0L));
    }
    return {};
}

QString TDtmNmVelto::quantityText() {
    const int code = QryNmAcumu->field("cod_conc").asInteger();
    for (const char* contribution : {"cod_salu", "cod_pens", "cod_fons"}) {
        if (code == QryNmParco->field(contribution).asInteger())
            return QryNmAcumu->field("num_dias").asString();
    }
    const Field& quantity = QryNmAcumu->field("can_acum");
    return showsQuantity(quantity.asFloat()) ? quantity.asString() : QString();
}

/// The totals show only on a contract's last block, which also uses up its number.
void TDtmNmVelto::composeTotals(double baseSalary) {
    const auto total = [this](long double amount) { return gBoContinua ? QString() : formatCurrency(amount); };
    setMemo("MmTOT_DEVE", total(gExDevengado));
    setMemo("MmTOT_DEDU", total(gExDeducido));
    setMemo("MmTOT_NETO", total(difference(gExDevengado, gExDeducido)));
    setMemo("MmSueldoBase", formatCurrency(baseSalary));
    frxReporte->memo("MmTOT_CANT").color = gBoContinua ? report::kWhite : report::kBlack;
    if (!gBoContinua)
        gExNumDespre += 1;
}

} // namespace vortil::velto
