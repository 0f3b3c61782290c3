#include "payslip/DNmVelto.h"

#include "common/UGnLibre.h"
#include "payslip/sql_texts.h"
#include "ui/application.h"

namespace vortil::velto {

int TDtmNmVelto::company() {
    return application().Tag;
}

void TDtmNmVelto::closeQueries() {
    for (SClientDataSet* query : findChildren<SClientDataSet*>())
        query->close();
}

void TDtmNmVelto::EstructurarSQL() {
    QryNmContr->close();
    QryNmContr->setSql(sql_texts::contracts(gStForPago));
}

void TDtmNmVelto::GenerarSQLAcumu() {
    QryNmAcumu->close();
    QryNmAcumu->setSql(sql_texts::accumulations(gStNomTabl, gStTipNomi));
}

void TDtmNmVelto::setScratchText(const QStringList& lines) {
    QryTemporal->close();
    QryTemporal->setSql(lines);
}

void TDtmNmVelto::bindContract(SClientDataSet& query, long double employee, const QString& contract) {
    query.param("codempr").value = company();
    query.param("codempl").value = static_cast<double>(employee);
    query.param("nrocont").value = contract;
}

void TDtmNmVelto::openForPeriod(SClientDataSet& query, long double employee, const QString& contract) {
    query.close();
    bindContract(query, employee, contract);
    query.param("fecinic").value = gDtFecInic;
    // An entry of the last day counts, also when it carries a time.
    query.param("fecfina").value = gDtFecFina.endOfDay();
    query.open();
}

/// The quantity of the withholding concept's entry is the percentage.
long double TDtmNmVelto::PorcentajeRetencion(long double pExCodEmpl, const QString& pStNroCont) {
    setScratchText(sql_texts::withholding(gStNomTabl));
    openForPeriod(*QryTemporal, pExCodEmpl, pStNroCont);
    return QryTemporal->field("can_acum").asFloat();
}

long double TDtmNmVelto::SumarAcumulados(long double pExCodEmpl, const QString& pStNroCont, qint16 pSmCodConc) {
    setScratchText(sql_texts::noveltyBalance());
    bindContract(*QryTemporal, pExCodEmpl, pStNroCont);
    QryTemporal->param("codconc").value = pSmCodConc;
    QryTemporal->open();
    return QryTemporal->field("sal_nove").asFloat();
}

long double TDtmNmVelto::CalculaSaldo(long double pExCodEmpl, const QString& pStNroCont, qint16 pSmCodConc) {
    AbrirConsulta(*QryNmNoved, {company(), static_cast<double>(pExCodEmpl), pStNroCont, pSmCodConc});
    return QryNmNoved->field("sal_nove").asFloat();
}

} // namespace vortil::velto
