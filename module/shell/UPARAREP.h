#pragma once

#include "controls/TFrmCliAncestro.h"
#include "controls/TVNotas.h"
#include "controls/TVTDBQbe.h"
#include "controls/TVortilDBgrid.h"
#include "controls/TVtCmbCodigo.h"
#include "shell/login_context.h"
#include "ui/application.h"

#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;

namespace vortil {
class Report;
}

namespace vortil::velto {

/// The base of a report's parameter form: login, company, status bar, selection grid and error display.
class TfrmFormaReporte : public TFrmCliAncestro {
public:
    TfrmFormaReporte();
    ~TfrmFormaReporte() override;

    /// Runs the login start-up, once. The form's first showing does, if nobody has.
    void startUp();

    // The sizes are those of the host's container. A maximum of 0 or less means no limit.
    void CambiarAltura(int Alto);
    void CambiarTamano(int Alto, int Ancho);

    int ExecRemoteFunction(const QString& FunctionName, const Value& pDataIn, Value& pDataOut, QString& pStError);
    /// Gives every report of those data modules this form's preview event.
    void DwAsignarRptPreview(const QObjectList& dataModules);
    bool TrazaActiva() const { return gBoTraza; }

    /// Hands the application's hint and exception events back to whoever had them before the start-up.
    void restoreApplicationEvents();

    SDCOMConnection* const DCOMCnction;
    /// The current company's record.
    SClientDataSet* const CdsGnEmpre;

protected:
    /// The login start-up.
    virtual void FormCreate();
    virtual void cmbEmpresaChange();
    virtual void FormResize() {}

    // Commands that a derived form may bind.
    void ColoresDefault1Click();
    void DesactivarColores1Click();
    void ColorFoco1Click() { CustomColor(ColorFoco1); }
    void ColorFilaA1Click() { CustomColor(ColorFilaA1); }
    void ColorFilaB1Click() { CustomColor(ColorFilaB1); }
    void CustomColor(const QObject* Sender);
    void Texto1Click();
    void QBE1Click() { ActivarQBE(); }
    /// Kind 1 is tab-separated text, kind 2 an XML data packet.
    void ExportarTexto(qint16 kind, const QString& fileName);

    /// Puts the derived form's controls above the grid.
    void addParameterArea(QLayout* area);
    /// Adds a button to the action panel, at its right.
    QPushButton* addActionButton(QPushButton* button, const QString& caption, const QString& hint);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override { return FormKeyPress(next); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    DataSource* const DtsFrm;
    QAction* PresentacinPreliminar1 = nullptr;
    QAction* Imprimir1 = nullptr;
    QAction* Texto1 = nullptr;
    QMenu* PpMGrilla = nullptr;
    QAction* ColorFoco1 = nullptr;
    QAction* DesactivarColores1 = nullptr;
    QAction* ColoresDefault1 = nullptr;
    QAction* ColorFilaA1 = nullptr;
    QAction* ColorFilaB1 = nullptr;
    TVtCmbCodigo* cmbEmpresa = nullptr;
    TVNotas* NotasVortil = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EdtTitulo = nullptr;
    TVortilDBgrid* DBGFrm = nullptr;
    QWidget* PnlOkCancel = nullptr;
    QPushButton* BitBtnPrelimin = nullptr;
    QPushButton* BitBtnImprimir = nullptr;
    TVTDBQbe* DBQbe1 = nullptr;
    QPushButton* BitBtnAyuda = nullptr;

private:
    // form_layout.cpp
    void createDataSets();
    QWidget* buildMenus();
    QWidget* buildTopBand();
    QWidget* buildWorkArea();
    void buildActionPanel(QWidget* parent);
    QWidget* buildStatusBar();

    // form_events.cpp
    void GnParaRepFormCreate();
    void RegistrarLngDefi();
    void FormClose();
    static void FormDestroy();
    bool FormKeyPress(bool forward);
    void ApplicationEventsModalBegin();
    void ApplicationEventsModalEnd();
    void setFormAndGridsEnabled(bool enabled);

    // form_commands.cpp
    void AgregarMenus();
    void ActivarQBE();
    static void MostrarAdmonTareas();
    void RefrescarNotas();
    void NotasVortilClick() { RefrescarNotas(); }
    void ImgVortiLClick();
    void BitBtnCancelarClick() { close(); }
    static void DwRptPreview(Report& report);

    // hint_panel.cpp
    void MostrarAyuda();
    void ObjectMouseEnter(const QObject* Sender);
    void ObjectMouseLeave() { RestaurarHint(); }
    void MostrarHint(const QWidget& control);
    void RestaurarHint();

    // error_display.cpp
    void AppException(const std::exception* error);

    // login_startup.cpp
    static QStringList DireccionesIP();
    void LeerDerechos();
    void configureConnection();
    void AsignarEventosApp();
    Value logIn();
    void NombreMaquina();
    bool ValidarUsuario(const QString& blockMessage, bool blocked, bool ignored);
    static bool ValidarAcceso();
    void openForWork(const Value& answer);
    void AsignarFormatoFecha(const QString& format);
    void MostrarInfoBde(const QString& engine, const QString& name, const QString& server);

    // company_change.cpp
    void CargarEmpresas(const QStringList& codes, const QStringList& names);
    void SeleccionarEmpresa();
    void InicializarQbe();
    void enterSelectedCompany();
    void returnToCompanyInForce(bool withSelection);
    void leaveEveryCompany();
    void ColorPaneles(const QColor& color);

    // control_decoration.cpp
    void DecorarControles();
    void AsignarServidor();

    // grid_colors.cpp, text_export.cpp, help.cpp
    void GuardarColores();
    void exportLines(DataSet& dataSet, const QString& fileName) const;
    bool IncluirCampo(const Field& field) const;
    static void BitBtnAyudaClick();

    QBoxLayout* workArea_ = nullptr;
    QMenu* Exportar1 = nullptr;
    QAction* InfoBde = nullptr;
    QLabel* PnlHint = nullptr;
    QWidget* pnlEmpresa = nullptr;
    QLabel* pnlUsuario = nullptr;
    QLabel* pnlPrograma = nullptr;
    QWidget* pnlMotor = nullptr;

    bool gBoTraza = false;
    QString gStSvrVersion;
    QString gStSvrDate;
    SharedLibrary gHVMvError;
    QString gStMaquina;
    qint16 gSmCantHilos = 0;

    /// What the application's hint and exception events were before the start-up.
    struct HostHandlers {
        decltype(Application::OnHint) hint;
        decltype(Application::OnException) exception;
    };

    std::optional<HostHandlers> hostHandlers_;
    bool startedUp_ = false;
    /// The combo's entry of the last company change that succeeded; -1 while no company is in force.
    int companyInForce_ = -1;
    QPointer<QWidget> focusBeforeModal_;
    QColor lastChosenColor_ = Qt::black;
};

} // namespace vortil::velto
