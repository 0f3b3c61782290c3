/*
 * Composes a payslip block whenever the contract query scrolls during a report run. A contract's
 * first block opens its entries for the period; if they do not all fit, composeLines leaves
 * gBoContinua set and the next call carries on from the row where QryNmAcumu stands. The steps
 * share state, so their order matters: composePosition reads the assignment that openAssignment
 * leaves in QryTemporal, and composeTotals needs the sums and the flag from composeLines.
 */
#include "payslip/DNmVelto.h"

#include "common/UGnLibre.h"
#include "core/date_text.h"
#include "core/number_text.h"
#include "payslip/orderings.h"
#include "payslip/pay_rules.h"
#include "payslip/sql_texts.h"

namespace vortil::velto {
namespace {

// Shown for a cost centre or position code without a match; a dependency has its own text.
constexpr const char* kNotInDatabase = "NO EXISTE BASE DE DATOS";
// Applies to dependency names as well: a name of 40 characters loses its last 5.
constexpr qsizetype kCostCentreNameLength = 35;

/// Of a contract or of an assignment, which have the same salary columns.
double baseSalaryOf(DataSet& record, bool withFixedConcepts) {
    // With a salary of 1000 and fixed concepts of 50, 0 and 25, the result is 1075 when they are
    // included and 1000 when not.
    double salary = record.field("sue_basi").asFloat();
    if (withFixedConcepts) {
        for (const char* fixedConcept : {"con_fij1", "con_fij2", "con_fij3"})
            salary += record.field(fixedConcept).asFloat();
    }
    return salary;
}

/// Node ids may repeat between a company's trees, so the contract's own tree goes first.
bool locateNode(DataSet& nodes, const Value& tree, int nodeId) {
    return nodes.locate("cod_arbo;rmt_aniv", {tree, nodeId}) || nodes.locate("rmt_aniv", {nodeId});
}

} // namespace

/// Composes one block of the current contract's payslip. The engine prints the band right after it.
void TDtmNmVelto::QryNmContrAfterScroll() {
    // The parameter window is attached to this same query, so scrolling outside a report run must
    // compose nothing.
    if (!gBoImprimiendo)
        return;
    // Reopening on a continuation block would go back to the first entry and print the same lines
    // again.
    if (!gBoContinua)
        openForPeriod(*QryNmAcumu, currentEmployee(), currentContract());

    // A contract without entries takes neither a block nor a number.
    frxReporte->band("MasterData1").visible = !QryNmAcumu->isEmpty();
    if (QryNmAcumu->isEmpty())
        return;
    // Counts contracts, not blocks, so continuation blocks are skipped.
    if (!gBoContinua)
        ++gInCantidad;

    setMemo("MmEntidadSalud", entityLine("EPS", "Ent. Salud"));
    setMemo("MmEntidadPension", entityLine("AFP", "Ent. Pensión"));
    composeHeading();
    composeCostCentre();
    // Taken now because the assignment it may come from is closed on the next line, while the
    // totals are written last.
    const double baseSalary = composePosition();
    QryTemporal->close();
    composeLines();
    composeTotals(baseSalary);
}

QString TDtmNmVelto::entityLine(const QString& type, const QString& prefix) {
    AbrirConsulta(*QryNmCuent2, {company(), currentEmployee(), currentContract(), type});
    // Without an affiliation the line is the bare label, such as "Ent. Salud".
    if (QryNmCuent2->isEmpty())
        return prefix;
    // For a period that ends on 28 February and an affiliation that starts on 10 March, this gives
    // the code in ANT_ENTI, if it is valid.
    const qint16 entity =
        entityOfPeriod(QryNmCuent2->field("cod_enti").asSmallInt(), QryNmCuent2->field("FEC_INIC").value(),
                       QryNmCuent2->field("ANT_ENTI").value(), gDtFecFina);
    AbrirConsulta(*QryNmEntid, {company(), type, entity});
    return prefix + ' ' + QryNmEntid->field("nom_enti").asString();
}

void TDtmNmVelto::composeHeading() {
    constexpr QStringView kPeriodPattern = u"dd/mmm/yyyy";
    setMemo("MmRetencion",
            "Retención (%)   " + formatFixed(PorcentajeRetencion(currentEmployee(), currentContract()), 2));
    // composeTotals raises the number only after a contract's last block, so all blocks of one
    // contract carry the same number.
    setMemo("MmComprobanteNumero", formatNumber(gExNumDespre));
    setMemo("MmPeriodo", "Período de  " + formatDate(gDtFecInic, kPeriodPattern) + "  al  " +
                             formatDate(gDtFecFina, kPeriodPattern));
    setMemo("mmFechaImpresion", "Fecha de Impresión  " + formatDate(gDtFecImpr));
}

void TDtmNmVelto::composeCostCentre() {
    // Keeps the cost centre even when the block shows the dependency.
    gVaCodCCosAct = QryNmContr->field("cod_ccos").value();
    const bool byDependency = gByOrden == kOrderByDependency;
    const Field& code = QryNmContr->field(byDependency ? "rmt_nive" : "cod_ccos");
    SClientDataSet& names = byDependency ? *QryNiveles : *QryGnCcost;

    setMemo("MmCentroCostoTitulo", byDependency ? "Dependencia" : "Centro de Costos");
    setMemo("MmCentroCostoCodigo", code.asString());
    // Either search leaves `names` on the row found, from which the name is read. The code above
    // is printed even when nothing matches.
    if (byDependency ? locateNode(names, QryNmContr->field("cod_arbo").value(), code.asInteger())
                     : names.locate("cod_ccos", {code.asInteger()}))
        setMemo("MmCentroCostoNombre",
                names.field(byDependency ? "nom_nive" : "nom_ccos").asString().left(kCostCentreNameLength));
    else
        setMemo("MmCentroCostoNombre", byDependency ? "NO ASIGNADO" : kNotInDatabase);
}

/// Leaves `QryTemporal` on the assignment that the payslip shows, or empty. Tells whether it is still in force.
bool TDtmNmVelto::openAssignment() {
    setScratchText(sql_texts::currentAssignment());
    bindContract(*QryTemporal, currentEmployee(), currentContract());
    QryTemporal->param("FECFINA").value = gDtFecFina;
    QryTemporal->open();
    if (!QryTemporal->isEmpty())
        return true;

    // Replaces the empty first result in the same query, so composePosition has a single place to
    // look.
    setScratchText(sql_texts::endedAssignments());
    openForPeriod(*QryTemporal, currentEmployee(), currentContract());
    return false;
}

/// Returns the base salary, which an assignment also decides.
double TDtmNmVelto::composePosition() {
    // Has to come first, as everything below reads QryTemporal. An assignment that has ended gives
    // "NO" but still fills in the position, the salary and the assignment boxes.
    setMemo("MmEncargado", openAssignment() ? "SI" : "NO");
    const bool assigned = !QryTemporal->isEmpty();
    DataSet& holder = assigned ? *QryTemporal : *QryNmContr;

    const QString position = holder.field("cod_carg").asString();
    setMemo("mmCargoCodigo", position);
    setMemo("MmCargoNombre", positionName(position));

    // Without an assignment these fields are all null.
    const QString assignedPosition = QryTemporal->field("COD_CARR").asString();
    const Field& start = QryTemporal->field("FEC_INIC");
    const Field& salary = QryTemporal->field("SUE_BASR");
    setMemo("MmCargoEncCodigo", assignedPosition);
    // The check keeps the "not found" text out of the box when there is no assignment to look up.
    setMemo("MmCargoEncNombre", assigned ? positionName(assignedPosition) : QString());
    setMemo("MmFechaInicioEnc", start.isNull() ? QString() : formatDate(start.asDateTime()));
    // A null salary leaves the box blank instead of printing a zero amount.
    setMemo("MmSueldoBaseEnc", salary.isNull() ? QString() : formatAmount(salary.asFloat()));
    return baseSalaryOf(holder, gBoIncFijo);
}

QString TDtmNmVelto::positionName(const QString& code) {
    return QryBiCargo->locate("cod_carg", {code}) ? QryBiCargo->field("nom_carg").asString() : kNotInDatabase;
}

} // namespace vortil::velto
