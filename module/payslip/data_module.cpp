/*
 * Builds the module that owns the payroll queries and two reports, and later ties them to the main
 * form. The constructor creates the data sets before the reports, because the report data sets
 * take the pointers QryNmContr and CdsNiveles as they stand at that moment. linkTo completes the
 * wiring: it hands the client data sets their connection and the reports their company row, whose
 * source is null until then.
 */
#include "payslip/DNmVelto.h"

#include "payslip/UNmVelto.h"
#include "payslip/templates.h"
#include "ui/widgets.h"

namespace vortil::velto {

QPointer<TDtmNmVelto> DtmNmVelto;

TDtmNmVelto::TDtmNmVelto() {
    setObjectName("DtmNmVelto");
    createDataSets();
    createReports();
    DataModuleCreate();
}

void TDtmNmVelto::createReports() {
    auto* frxPDFExport1 = named<PdfExport>("frxPDFExport1", this);
    frxPDFExport1->options = {.author = "VortiL", .overwritePrompt = false};
    auto* frxQryNmContr = new report::ReportDataSet("frxQryNmContr", "QryNmContr", QryNmContr, this);
    // The alias QryNiveles stands for the in-memory CdsNiveles here, so a template expression on
    // QryNiveles reads the summed rows, not the query of that name.
    auto* FrxQryNiveles = new report::ReportDataSet("FrxQryNiveles", "QryNiveles", CdsNiveles, this);
    frxCdsGnEmpre = new report::ReportDataSet("frxCdsGnEmpre", "QryGnEmpre", nullptr, this);

    frxReporte = named<Report>("frxReporte", this);
    frxReporte->dataSets = {frxCdsGnEmpre, frxQryNmContr};
    frxReporte->pdfExport = frxPDFExport1;
    frxReporte->showsEditButton = true;
    designPayslip(*frxReporte);
    frxReporte->band("MasterData1").repeatWhile = [this] { return gBoContinua; };

    frxRptNiveles = named<Report>("frxRptNiveles", this);
    frxRptNiveles->dataSets = {frxCdsGnEmpre, FrxQryNiveles};
    frxRptNiveles->pdfExport = frxPDFExport1;
    frxRptNiveles->OnGetValue = frxRptNivelesGetValue;
    designLevelTotals(*frxRptNiveles);
}

void TDtmNmVelto::DataModuleCreate() {
    QryNmContr->AfterScroll = [this] { QryNmContrAfterScroll(); };
}

void TDtmNmVelto::linkTo(const QObject& mainForm) {
    auto* connection = mainForm.findChild<SDCOMConnection*>("DCOMCnction");
    for (SClientDataSet* query : findChildren<SClientDataSet*>())
        query->setRemoteServer(connection);
    frxCdsGnEmpre->source = mainForm.findChild<DataSet*>("CdsGnEmpre");
}

void TDtmNmVelto::frxRptNivelesGetValue(const QString& VarName, Value& value) {
    if (VarName == "gStCodUsua")
        value = TFrmNmVelto::CodiUsua();
    else if (VarName == "gStNomProg")
        value = TFrmNmVelto::getNomProg();
}

} // namespace vortil::velto
