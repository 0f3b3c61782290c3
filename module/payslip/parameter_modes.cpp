/*
 * Switches the payslip window between setting parameters and working with the contracts they
 * select. FormCreate and BtnParametrosClick enable the parameters, disable the grid and report
 * buttons and close the contract query; BtnDatosClick validates, prepares the query and does the
 * reverse. The two Habilitar methods are independent, so callers must pass them opposite values.
 */
#include "payslip/UNmVelto.h"

#include "common/UGnLibre.h"
#include "core/date_text.h"
#include "core/format_settings.h"
#include "ui/colors.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>

namespace vortil::velto {

void TFrmNmVelto::FormCreate() {
    DtsFrm->setDataSet(data_.QryNmContr);
    DBQbe1->SetDataset(data_.QryNmContr);
    gStNomProg = "VNmVelto";
    showPrintDate(u"dd/mm/yyyy");
    HabilitarParametros(true);
    HabilitarDatos(false);
    data_.QryNmContr->close();
    {
        // The user can't edit the print date, so it must be in the format that will read it, however the start-up ends.
        const auto rewrite = qScopeGuard([this] { showPrintDate(formatSettings().shortDateFormat); });
        TfrmFormaReporte::FormCreate();
    }
    ChkSaldos->setChecked(true);
    DwAsignarRptPreview({&data_});
}

void TFrmNmVelto::showPrintDate(QStringView pattern) {
    EdtFecImpr->setText(formatDate(UltimoDiaMes(DateTime::now()), pattern));
}

void TFrmNmVelto::cmbEmpresaChange() {
    TfrmFormaReporte::cmbEmpresaChange();
    data_.gBoImprimiendo = false;
    // The codes stay, but the names beside them were the previous company's.
    EdtNomProt->clear();
    // Called directly, since the codes' text has not changed and no signal fires. The clear above
    // is needed because this handler keeps the old name when the code is not valid; the entity's
    // handler always rewrites its own.
    EdtCodProtChange();
    EdtCodEntiChange();
}

void TFrmNmVelto::HabilitarParametros(bool enabled) {
    QWidgetList controls{EdtFecInic,    EdtFecTerm, EdtFecImpr, EdtTitulo,
                         EdtSecuencial, EdtTipEnti, EdtCodEnti, EdtCodProt};
    // Runs before the other controls join the list, so that only the edits are coloured.
    for (QWidget* edit : std::as_const(controls))
        setBackground(*edit, enabled ? palette().color(QPalette::Active, QPalette::Base) : colors::kInactive);

    controls << QWidgetList{VPFldCodProt, VPField1,    CBIncluirFijos, VtFecInic, VtFecTerm,
                            VtFecha1,     RdGrpTablas, RdGrpOrden,     ChkSaldos};
    for (const std::vector<CodeBox>* boxes : {&payrollTypes_, &paymentForms_}) {
        for (const CodeBox& each : *boxes)
            controls << each.box;
    }
    for (QWidget* control : std::as_const(controls))
        control->setEnabled(enabled);
}

void TFrmNmVelto::HabilitarDatos(bool enabled) {
    for (QWidget* control : QWidgetList{DBGFrm, BitBtnPrelimin, BitBtnImprimir, BitBtn1, DBQbe1})
        control->setEnabled(enabled);
}

void TFrmNmVelto::BtnParametrosClick() {
    HabilitarParametros(true);
    HabilitarDatos(false);
    data_.QryNmContr->close();
}

// The mode changes last: an exception in validation or in preparing the query leaves the
// parameters open for correction.
void TFrmNmVelto::BtnDatosClick() {
    ValidarParametros();
    data_.EstructurarSQL();
    DBQbe1->Inicializar(gBoAccesoTotal);
    HabilitarParametros(false);
    HabilitarDatos(true);
}

} // namespace vortil::velto
