#include "payslip/UNmVelto.h"

#include "common/UGnLibre.h"
#include "core/errors.h"
#include "payslip/orderings.h"

#include <QScopeGuard>

namespace vortil::velto {

// Both runs let events through while they work. Being modal keeps the form from starting anything else meanwhile.
// Each reads one snapshot, which ends before the preview or an error box waits for the clerk.

void TFrmNmVelto::BitBtnReporte() {
    const Application::ModalScope modal;
    Snapshot snapshot = PrepararEmpleados();
    // The company may have changed since "Datos", and without the prototype its concepts would get the wrong balances.
    checkPrototype();
    AbrirAuxiliares();

    const auto endOfRun = qScopeGuard([this] { data_.gBoImprimiendo = false; });
    const auto startNumbering = [this] {
        data_.gBoContinua = false;
        data_.gExNumDespre = data_.gExSecuenc;
    };
    data_.gBoImprimiendo = true;
    startNumbering();
    data_.QryNmContr->first();

    // That move composed the first contract, which must leave no trace.
    startNumbering();
    data_.gVaCodCCosAct = {};
    data_.gVaCodCCosAnt = {};
    data_.gExTotDeve = 0;
    data_.gExTotDedu = 0;
    data_.gInCantidad = 0;
    data_.frxReporte->ShowReport([&] { snapshot.end(); });
}

void TFrmNmVelto::BitBtn1Click() {
    const Application::ModalScope modal;
    Snapshot snapshot = PrepararEmpleados();
    AbrirAuxiliares();
    const int company = application().Tag;
    for (SClientDataSet* query : {data_.QryNomNivel, data_.QryGnEmpre, data_.QryGnArbol})
        AbrirConsulta(*query, {company});
    if (data_.QryGnArbol->isEmpty())
        throw Error("No Existe Arbol Por Defecto");

    data_.ProcesarNiveles2(snapshot);
    for (SClientDataSet* query : {data_.QryGnAAnive, data_.QryGnANivel})
        AbrirConsulta(*query, {company, data_.QryGnArbol->field("COD_ARBO").value(), "BI"});
    snapshot.end();
    data_.frxRptNiveles->ShowReport();
}

/// Begins the run's snapshot. Nothing that was read before it is used again.
Snapshot TFrmNmVelto::PrepararEmpleados() {
    if (data_.QryNmContr->isEmpty())
        throw Error("No Seleccionado Empleados para Procesar");
    Snapshot snapshot(*DCOMCnction);
    data_.closeQueries();
    OrdenarEmpleados(RdGrpOrden->itemIndex());
    data_.GenerarSQLAcumu();
    return snapshot;
}

/// Reopening also discards whatever the user typed into the grid. The selection's values are parameters, so none of
/// them is in the text that is cut here, and they all keep their values.
void TFrmNmVelto::OrdenarEmpleados(int ordering) {
    SClientDataSet& contracts = *data_.QryNmContr;
    contracts.close();
    const QString& text = contracts.commandText();
    QStringList lines{text.left(text.indexOf("ORDER BY", 0, Qt::CaseInsensitive)).trimmed()};
    std::vector<Ordering> keys;
    if (ordering >= 0 && ordering < std::ssize(kOrderings)) {
        lines << kOrderings[ordering].sqlLine;
        keys = kOrderings[ordering].keys();
    }
    contracts.setSql(lines);
    contracts.open();
    // Databases differ on accents, nulls and namesakes, and a payslip's number must not. Ties go by id and contract.
    contracts.sortBy(keys);
    data_.gByOrden = static_cast<qint16>(RdGrpOrden->itemIndex());
}

void TFrmNmVelto::AbrirAuxiliares() {
    const int company = application().Tag;
    for (SClientDataSet* query :
         {data_.QryGnEmpre, data_.QryGnCcost, data_.QryNiveles, data_.QryBiCargo, data_.QryNmParco})
        AbrirConsulta(*query, {company});
    AbrirConsulta(*data_.QryNmProto, {company, data_.gSmCodProt});
    // The sheets take the company's name, tax id and logo from here.
    CdsGnEmpre->close();
    AbrirConsulta(*CdsGnEmpre, {company});
}

} // namespace vortil::velto
