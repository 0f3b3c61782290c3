#pragma once

#include "controls/TVtFecha.h"
#include "controls/radio_group.h"
#include "payslip/DNmVelto.h"
#include "shell/UPARAREP.h"

class QCheckBox;
class QGridLayout;

namespace vortil::velto {

/// The payslip parameter form, which the host embeds. In parameter mode the user fills it in; "Datos" accepts the
/// parameters and switches to result mode, where the user selects the employees and runs a report.
class TFrmNmVelto : public TfrmFormaReporte {
public:
    explicit TFrmNmVelto(TDtmNmVelto& dataModule);

    // The values of the report variables.
    static QString CodiUsua() { return gStCodUsua; }
    static QString getNomProg() { return gStNomProg; }

protected:
    void FormCreate() override;
    void cmbEmpresaChange() override;
    void FormResize() override;

private:
    /// A check box that stands for a one-letter code.
    struct CodeBox {
        QCheckBox* box;
        char code;
    };

    // parameter_layout.cpp
    QLayout* buildHeading();
    QLayout* buildPeriod();
    QLayout* buildChoices();
    QLayout* buildOptions();
    QLayout* buildCodes();
    void buildPrototypeRow(QGridLayout& grid);
    void buildEntityRow(QGridLayout& grid);
    void bindCommands();
    void chainTabOrder();

    // parameter_modes.cpp
    void showPrintDate(QStringView pattern);
    void HabilitarParametros(bool enabled);
    void HabilitarDatos(bool enabled);
    void BtnParametrosClick();
    void BtnDatosClick();

    // parameter_checks.cpp
    void ValidarParametros();
    void checkEntity();
    void checkPrototype();
    static bool hasRow(SClientDataSet& query, const ValueList& key);
    static bool isBankOrCorporation(const QString& type) { return type == "BAN" || type == "COR"; }
    QString FormasPago() const { return codeList(paymentForms_, "GEDC"); }
    QString TiposNomina() const { return codeList(payrollTypes_, "NEACPXVD"); }
    static QString codeList(const std::vector<CodeBox>& boxes, std::string_view order);
    static void AgregarCodigo(char code, QString& list);

    // parameter_lookups.cpp
    void VtFecInicClick() { copyPickedDate(*VtFecInic, *EdtFecInic); }
    void VtFecTermClick() { copyPickedDate(*VtFecTerm, *EdtFecTerm); }
    void VtFecha1Click() { copyPickedDate(*VtFecha1, *EdtFecImpr); }
    static void copyPickedDate(const TVtFecha& button, QLineEdit& edit);
    void VPField1Click();
    void VPFldCodProtClick();
    void EdtTipEntiChange();
    void EdtCodEntiChange();
    void EdtCodProtChange();

    // report_runs.cpp
    void BitBtnReporte();
    void BitBtn1Click();
    [[nodiscard]] Snapshot PrepararEmpleados();
    void OrdenarEmpleados(int ordering);
    void AbrirAuxiliares();

    TDtmNmVelto& data_;
    QLineEdit* EdtFecInic = nullptr;
    QLineEdit* EdtFecTerm = nullptr;
    QLineEdit* EdtFecImpr = nullptr;
    TVtFecha* VtFecInic = nullptr;
    TVtFecha* VtFecTerm = nullptr;
    TVtFecha* VtFecha1 = nullptr;
    RadioGroup* RdGrpTablas = nullptr;
    RadioGroup* RdGrpOrden = nullptr;
    std::vector<CodeBox> payrollTypes_; ///< in tab order
    std::vector<CodeBox> paymentForms_;
    QCheckBox* CBIncluirFijos = nullptr;
    QCheckBox* ChkSaldos = nullptr;
    QLineEdit* EdtSecuencial = nullptr;
    QLineEdit* EdtCodProt = nullptr;
    QLineEdit* EdtNomProt = nullptr;
    TVPField* VPFldCodProt = nullptr;
    QLineEdit* EdtTipEnti = nullptr;
    QLineEdit* EdtCodEnti = nullptr;
    QLineEdit* EdtNomEnti = nullptr;
    TVPField* VPField1 = nullptr;
    QPushButton* BtnParametros = nullptr;
    QPushButton* BtnDatos = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

/// The main form, while the module is loaded.
extern QPointer<TFrmNmVelto> FrmNmVelto;

} // namespace vortil::velto
