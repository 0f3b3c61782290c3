#pragma once

#include "data/SClientDataSet.h"
#include "data/memory_dataset.h"
#include "data/snapshot.h"
#include "preview/report.h"

namespace vortil::velto {

/// The payslip report's data module: its datasets, its two templates, the parameters and the state of a run.
/// It has no connection of its own; see linkTo().
class TDtmNmVelto : public QObject {
public:
    TDtmNmVelto();

    /// Takes the connection `DCOMCnction` and the company record `CdsGnEmpre` from the main form, by their names.
    void linkTo(const QObject& mainForm);

    /// Closes every server dataset, so that AbrirConsulta reuses no earlier answer.
    void closeQueries();
    /// Builds the text of `QryNmContr`, and leaves it closed. The selection adds the company and the user's criteria.
    void EstructurarSQL();
    /// Builds the text of `QryNmAcumu`, and leaves it closed.
    void GenerarSQLAcumu();

    // Each gives 0 where there is no row or a null.
    long double PorcentajeRetencion(long double pExCodEmpl, const QString& pStNroCont);
    /// The outstanding balance of a concept's novelties.
    long double SumarAcumulados(long double pExCodEmpl, const QString& pStNroCont, qint16 pSmCodConc);
    /// The same balance, which is not fetched again for the same contract and concept.
    long double CalculaSaldo(long double pExCodEmpl, const QString& pStNroCont, qint16 pSmCodConc);

    /// Fills `CdsNiveles` from the contracts of `QryNmContr`, under the progress window. After a cancel, or an error
    /// that it has shown, it returns normally with what was summed until then. It ends the run's snapshot before it
    /// shows an error.
    void ProcesarNiveles2(Snapshot& snapshot);

    SClientDataSet* QryNmContr = nullptr;
    SClientDataSet* QryNmEntid = nullptr;
    SClientDataSet* QryGnCcost = nullptr;
    SClientDataSet* QryNmNoved = nullptr;
    SClientDataSet* QryNiveles = nullptr;
    SClientDataSet* QryBiCargo = nullptr;
    SClientDataSet* QryGnEmpre = nullptr;
    SClientDataSet* QryNmAcumu = nullptr;
    SClientDataSet* QryNmCuent = nullptr;
    SClientDataSet* QryNmCuent2 = nullptr;
    SClientDataSet* QryNmEncar = nullptr;
    SClientDataSet* QryNmTProt = nullptr;
    SClientDataSet* QryNmProto = nullptr;
    SClientDataSet* QryNmParco = nullptr;
    SClientDataSet* QryGnNivel = nullptr;
    SClientDataSet* QryNomNivel = nullptr;
    SClientDataSet* QryGnAnive = nullptr;
    SClientDataSet* QryGnArbol = nullptr;
    SClientDataSet* QryGnANivel = nullptr;
    SClientDataSet* QryGnAAnive = nullptr;
    /// Scratch: each user replaces its text, and no two uses overlap.
    SClientDataSet* QryTemporal = nullptr;
    MemoryDataSet* CdsNiveles = nullptr;
    Report* frxReporte = nullptr;
    Report* frxRptNiveles = nullptr;

    // The parameters, as "Datos" last accepted them.
    DateTime gDtFecInic;
    DateTime gDtFecFina;
    DateTime gDtFecImpr;
    bool gBoIncFijo = false; ///< the fixed concepts count as salary
    QString gStNomTabl;      ///< "nm_preno" or "nm_acumu"
    QString gStForPago;      ///< quoted codes such as `'G', 'D'`; never a text that the user typed
    QString gStTipNomi;      ///< likewise
    long double gExSecuenc = 0;
    QString gStTipEnti;
    qint16 gSmCodEnti = 0;
    qint16 gSmNoOrden = 0;
    qint16 gSmCodProt = 0;
    bool gBoMosSald = false;

    // The state of a run.
    qint16 gByOrden = 0;
    bool gBoImprimiendo = false; ///< a move of `QryNmContr` composes a payslip
    bool gBoContinua = false;    ///< the contract's lines go on in a further block
    long double gExNumDespre = 0;
    long double gExDevengado = 0;
    long double gExDeducido = 0;
    long double gExTotDeve = 0;
    long double gExTotDedu = 0;
    int gInCantidad = 0;
    Value gVaCodCCosAct;
    Value gVaCodCCosAnt;
    bool gBoImpCCos = false;

private:
    struct Totals {
        long double accruals = 0;
        long double deductions = 0;
        long double net = 0;
    };

    struct Node {
        int level = 0;
        int code = 0;
    };

    // data_module.cpp, datasets.cpp
    void createDataSets();
    void createReports();
    void DataModuleCreate();
    static void frxRptNivelesGetValue(const QString& VarName, Value& value);

    // queries.cpp
    static int company();
    void setScratchText(const QStringList& lines);
    static void bindContract(SClientDataSet& query, long double employee, const QString& contract);
    void openForPeriod(SClientDataSet& query, long double employee, const QString& contract);

    // payslip_header.cpp
    void QryNmContrAfterScroll();
    double currentEmployee() { return QryNmContr->field("cod_empl").asFloat(); }
    QString currentContract() { return QryNmContr->field("nro_cont").asString(); }
    void setMemo(const Name& memo, QString text) { frxReporte->memo(memo).setText(std::move(text)); }
    QString entityLine(const QString& type, const QString& prefix);
    void composeHeading();
    void composeCostCentre();
    bool openAssignment();
    double composePosition();
    QString positionName(const QString& code);

    // payslip_lines.cpp
    void composeLines();
    void composeLine(int line);
    QString balanceText();
    QString quantityText();
    void composeTotals(double baseSalary);

    // level_totals.cpp
    void walkContracts();
    void addContract();
    Totals CalculaTotales(long double pExCodEmpl, const QString& pStNroCont);
    Node BuscaNivelDependencia(int tree, int nodeId);
    void insertLevelRow(const ValueList& key);
    void AsignarNombreNivel(const Field& code, Field& name, int tree, int level);

    report::ReportDataSet* frxCdsGnEmpre = nullptr;
};

/// The data module, while the module is loaded.
extern QPointer<TDtmNmVelto> DtmNmVelto;

} // namespace vortil::velto
