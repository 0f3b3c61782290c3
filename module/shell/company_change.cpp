#include "shell/UPARAREP.h"

#include "core/number_text.h"
#include "ui/colors.h"
#include "ui/widgets.h"

namespace vortil::velto {

void TfrmFormaReporte::CargarEmpresas(const QStringList& codes, const QStringList& names) {
    cmbEmpresa->setEntries(codes, names);
}

void TfrmFormaReporte::SeleccionarEmpresa() {
    cmbEmpresa->select(std::max(cmbEmpresa->indexOfCode(gStCodEmpr), 0));
    application().Tag = toInteger(cmbEmpresa->currentCode());
}

void TfrmFormaReporte::InicializarQbe() {
    DBQbe1->Inicializar(gBoAccesoTotal);
    cmbEmpresaChange();
}

/// Whatever fails, the form, the server and the selection are left with one and the same company, or with none.
void TfrmFormaReporte::cmbEmpresaChange() {
    const bool hadSelection = DtsFrm->dataSet() && !DtsFrm->dataSet()->isEmpty();
    try {
        enterSelectedCompany();
    } catch (const std::exception&) {
        returnToCompanyInForce(hadSelection);
        throw;
    }
}

void TfrmFormaReporte::enterSelectedCompany() {
    gStCodEmpr = cmbEmpresa->currentCode();
    // The queries take the code in 16 bits, where a larger one would be another company's.
    application().Tag = Value(toInteger(gStCodEmpr)).toSmallInt();
    DCOMCnction->call("AsignaEmpresa", {Value(ValueList{application().Tag})});

    DBQbe1->setCompany(gStCodEmpr);
    DBQbe1->Vquery(" AND 1=0 ");

    CdsGnEmpre->close();
    CdsGnEmpre->param("PSM_COD_EMPR").value = application().Tag;
    CdsGnEmpre->open();

    ColorPaneles(gStEmprBase == gStCodEmpr ? palette().color(QPalette::Window) : colors::kInfo);
    companyInForce_ = cmbEmpresa->currentIndex();
}

void TfrmFormaReporte::returnToCompanyInForce(bool withSelection) {
    try {
        cmbEmpresa->select(companyInForce_);
        enterSelectedCompany();
        if (withSelection)
            DBQbe1->repeatSelection();
    } catch (const std::exception&) {
        leaveEveryCompany();
    }
}

void TfrmFormaReporte::leaveEveryCompany() {
    companyInForce_ = -1;
    cmbEmpresa->select(-1);
    gStCodEmpr.clear();
    application().Tag = 0;
    DBQbe1->setCompany({});
    if (DataSet* selection = DtsFrm->dataSet())
        selection->close();
    CdsGnEmpre->close();
}

void TfrmFormaReporte::ColorPaneles(const QColor& color) {
    for (QWidget* panel : QWidgetList{PnlHint, pnlUsuario, pnlPrograma, pnlEmpresa})
        setBackground(*panel, color);
}

} // namespace vortil::velto
