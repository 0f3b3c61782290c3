/*
 * Sums the pay of the selected contracts by their place in the dependency tree, into the in-memory
 * table that the level report prints. ProcesarNiveles2 sets up progress and error handling,
 * walkContracts steps through QryNmContr, and addContract adds each contract's totals to the row
 * of its node. The text for the sums is set once, before the loop, and only its parameters change
 * from contract to contract. The cursor of QryNmContr is shared state: the helpers read the
 * current contract from it.
 */
#include "payslip/DNmVelto.h"

#include "common/UGnLibre.h"
#include "common/Uprogres.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "payslip/pay_rules.h"
#include "payslip/sql_texts.h"
#include "payslip/templates.h"
#include "ui/dialogs.h"

#include <QScopeGuard>

namespace vortil::velto {
namespace {

// The order is that of the key built in addContract and of the first ten fields in kCdsNiveles;
// change all three together.
constexpr const char* kRowKey =
    "COD_ARBO;NUM_NIVE;COD_NIVE;COD_NIV1;COD_NIV2;COD_NIV3;COD_NIV4;COD_NIV5;COD_NIV6;COD_NIV7";

Name ofLevel(const char* field, int level) {
    return field + std::to_string(level);
}

QString progressText(DataSet& contract) {
    return '[' + formatFixed(contract.field("cod_empl").asFloat(), 0).rightJustified(15) + "] " +
           contract.field("nom_empl").asString() + ' ' + contract.field("ape_empl").asString();
}

/// Rounded at every step, so that no error gathers over a large payroll.
void addTo(Field& sum, long double amount) {
    sum.setValue(inCents(sum.asFloat() + amount));
}

} // namespace

void TDtmNmVelto::ProcesarNiveles2(Snapshot& snapshot) {
    TFrmProgress progress;
    FrmProgress = &progress;
    // Runs on every way out, including the rethrow below, so the progress window is closed in each
    // case.
    const auto finish = qScopeGuard([&progress] { progress.Finalizar(); });
    QryNmContr->holdStill([&] { progress.Inicializar(QryNmContr->recordCount()); });
    CdsNiveles->createDataSet();
    try {
        walkContracts();
    } catch (const DataChangedError&) {
        throw; // a contract may have been summed twice, so these are not even partial totals
    } catch (const std::exception& error) {
        // Drops only the row that was being filled; rows already posted stay. The error ends here,
        // so the caller carries on with partial totals.
        CdsNiveles->cancel();
        snapshot.abandon();
        showError(messageOf(error));
    }
}

void TDtmNmVelto::walkContracts() {
    TFrmProgress& progress = *FrmProgress;
    AbrirConsulta(*QryNiveles, {company()});
    setScratchText(sql_texts::sumsByType(gStNomTabl, gStTipNomi));
    for (QryNmContr->first(); !QryNmContr->eof();) {
        try {
            addContract();
        } catch (const std::exception& error) {
            throw Error(QryNmContr->field("cod_empl").asString() + ' ' + messageOf(error));
        }
        // Tested after the contract has been added, so that a cancelled run holds whole contracts
        // only.
        if (progress.gBoCancel)
            return;
        QryNmContr->next();
        QryNmContr->holdStill([&] { progress.Siguiente(progressText(*QryNmContr)); });
    }
}

void TDtmNmVelto::addContract() {
    const Totals totals = CalculaTotales(currentEmployee(), currentContract());
    const int tree = QryNmContr->field("cod_arbo").asSmallInt();
    const Node node = BuscaNivelDependencia(tree, QryNmContr->field("rmt_nive").asInteger());
    // A contract that pays nothing is left out of all three columns: with accruals of 500 and
    // deductions of 500, neither figure reaches the report.
    if (totals.net <= 0)
        return;

    ValueList key{tree, node.level, node.code};
    for (int level = 1; level <= kLevels; ++level)
        key.emplace_back(QryNmContr->field(ofLevel("cod_niv", level)).asInteger());
    // Both branches leave the row open for changes, and the single post below closes it.
    if (CdsNiveles->locate(kRowKey, key))
        CdsNiveles->edit();
    else
        insertLevelRow(key);

    addTo(CdsNiveles->field("VAL_DEDU"), totals.deductions);
    addTo(CdsNiveles->field("VAL_DEVE"), totals.accruals);
    addTo(CdsNiveles->field("VAL_NETO"), totals.net);
    CdsNiveles->post();
}

/// In cents, as the contract's payslip prints them, so that the report adds up to what is paid.
TDtmNmVelto::Totals TDtmNmVelto::CalculaTotales(long double pExCodEmpl, const QString& pStNroCont) {
    long double accruals = 0;
    long double deductions = 0;
    for (openForPeriod(*QryTemporal, pExCodEmpl, pStNroCont); !QryTemporal->eof(); QryTemporal->next()) {
        const bool accrual = isAccrual(QryTemporal->field("tip_conc").asString());
        (accrual ? accruals : deductions) += QryTemporal->field("val_acum").asFloat();
    }
    // The net comes from the sums before rounding, not from the two rounded figures.
    return {inCents(accruals), inCents(deductions), inCents(difference(accruals, deductions))};
}

TDtmNmVelto::Node TDtmNmVelto::BuscaNivelDependencia(int tree, int nodeId) {
    AbrirConsulta(*QryGnAnive, {company(), tree, nodeId});
    // A node that is not found does not stop the run: its contracts are summed under the default
    // Node.
    if (QryGnAnive->isEmpty())
        return {};
    return {QryGnAnive->field("num_nive").value().toSmallInt(), QryGnAnive->field("cod_nive").value().toInt()};
}

void TDtmNmVelto::insertLevelRow(const ValueList& key) {
    DataSet& row = *CdsNiveles;
    row.insert();
    for (size_t at = 0; at < key.size(); ++at)
        row.fields()[at].setValue(key[at]);

    const int tree = row.field("COD_ARBO").asInteger();
    AsignarNombreNivel(row.field("COD_NIVE"), row.field("NOM_NIVE"), tree, row.field("NUM_NIVE").asInteger());
    for (int level = 1; level <= kLevels; ++level)
        AsignarNombreNivel(row.field(ofLevel("COD_NIV", level)), row.field(ofLevel("NOM_NIV", level)), tree, level);
}

void TDtmNmVelto::AsignarNombreNivel(const Field& code, Field& name, int tree, int level) {
    // Code 0 means that the contract has no node at this level, and the name stays unset.
    if (code.asInteger() == 0)
        return;
    AbrirConsulta(*QryGnNivel, {company(), tree, "BI", level, code.asInteger()});
    if (QryGnNivel->isEmpty())
        name.setValue("NO EXISTE EN BASE DE DATOS");
    // A level that has no title row names none of its nodes.
    else if (QryNomNivel->locate("cod_arbo;ide_arbo;num_nive", {tree, "BI", level}))
        name.setValue(QryGnNivel->field("nom_nive").value());
}

} // namespace vortil::velto
