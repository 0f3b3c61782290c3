/*
 * Builds the window where the payslip report's parameters are entered. The constructor runs one
 * build step per area; each creates its widgets as children of the window, stores them in members
 * and returns a layout that addParameterArea takes. Only then can bindCommands connect the signals
 * and chainTabOrder link the widgets, as both read those members. The two tables of codes drive
 * the check boxes, and the vectors filled from them keep every box beside its code for the tab
 * order and for switching modes.
 */
#include "payslip/UNmVelto.h"

#include "payslip/orderings.h"
#include "ui/colors.h"
#include "ui/glyphs.h"
#include "ui/widgets.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

namespace vortil::velto {
namespace {

// One check box: its object name, caption and code, and its cell in the group's grid. With row 2,
// column 1 and a span of 2, "Primas Extralegales" fills columns 1 and 2 of the third row.
struct CodeChoice {
    const char* name;
    const char* caption;
    char code;
    int row;
    int column = 0;
    int columnSpan = 1;
};

// Both in tab order.
constexpr CodeChoice kPayrollTypes[] = {
    {"ChkBoxnom_norm", "Normal", 'N', 0, 0},     {"ChkBoxnom_extr", "Extranómina", 'E', 0, 2},
    {"ChkBoxnom_adic", "Adicional", 'A', 0, 1},  {"ChkBoxnom_cesa", "Cesantías", 'C', 1, 1},
    {"ChkBoxnom_prim", "Primas", 'P', 1, 2},     {"ChkBoxnom_vaca", "Vacaciones", 'V', 1, 0},
    {"ChkBoxnom_defi", "Definitiva", 'D', 2, 0}, {"ChkBoxnom_prix", "Primas Extralegales", 'X', 2, 1, 2},
};

// The codes are unique only within one table: E, D and C also stand for payroll types, so the two
// lists of boxes must stay apart. Column and span keep their defaults, which puts the boxes in a
// single column.
constexpr CodeChoice kPaymentForms[] = {
    {"ChcBoxConsignacion", "Consignación", 'G', 0},
    {"ChcBoxEfectivo", "Efectivo", 'E', 1},
    {"ChcBoxDesprendible", "Desprendible", 'D', 2},
    {"ChcBoxCheque", "Cheque", 'C', 3},
};

// Among these are the fields from which a payslip takes its base salary (sue_basi, con_fij1 to
// con_fij3), its position (cod_carg) and its cost centre or dependency (cod_ccos, rmt_nive).
QStringList gridColumns() {
    return {"cod_empl", "nom_empl", "ape_empl", "nro_cont", "ind_acti", "cod_tnom", "cod_ccos", "cod_cenp",
            "cod_gpro", "sue_basi", "con_fij1", "con_fij2", "con_fij3", "cod_inte", "cod_carg", "cod_niv1",
            "cod_niv2", "cod_niv3", "cod_niv4", "cod_niv5", "cod_niv6", "cod_niv7", "rmt_nive"};
}

QLineEdit* newEdit(const QString& name, int width, QWidget* parent) {
    auto* edit = named<QLineEdit>(name, parent);
    edit->setFixedWidth(width);
    return edit;
}

// Read-only stops typing but not setText, through which the lookups and change handlers write the
// name. HabilitarParametros leaves these edits out, so they keep the inactive colour in both
// modes.
QLineEdit* newNameEcho(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = named<QLineEdit>(name, text, parent);
    edit->setReadOnly(true);
    setBackground(*edit, colors::kInactive);
    return edit;
}

// The SQL is left unset here: it names the current company, so the click handler writes it before
// each search.
TVPField* newLookup(const QString& name, const QString& title, const QStringList& titles, const QStringList& variables,
                    QWidget* parent) {
    auto* button = named<TVPField>(name, parent);
    button->setToolTip("Lupa");
    button->Titulo = title;
    button->Titulos = titles;
    button->Variables = variables;
    return button;
}

} // namespace

// Becomes null by itself when the window is destroyed.
QPointer<TFrmNmVelto> FrmNmVelto;

TFrmNmVelto::TFrmNmVelto(TDtmNmVelto& dataModule) : data_(dataModule) {
    setObjectName("FrmNmVelto");
    setWindowTitle("GESTION ADMON. REC. HUMANOS - Nómina - Reporte Desprendible SELUMA");
    NotasVortil->TituloForma = "Desprendible de Nómina TAVU";
    NotasVortil->Forma = "FrmNmRDQZT";
    DBQbe1->Tag = 1;
    // Hiding is what keeps these out of use: HabilitarParametros enables EdtTitulo again with the
    // other edits, but an explicitly hidden widget stays hidden when its window is shown.
    for (QWidget* subtitle : QWidgetList{Label1, EdtTitulo}) {
        subtitle->hide();
        subtitle->setEnabled(false);
    }
    DBGFrm->setColumns(gridColumns());
    DBGFrm->deleteRemark = "Su desprendible se imprimirá de todos modos. Para excluir a un empleado, use Selección.";
    (new SClientDataSet("QryPermiso", "DtsPPermiso", this))->setRemoteServer(DCOMCnction);
    (new SClientDataSet("QryError", "DtsPError", this))->setRemoteServer(DCOMCnction);

    addParameterArea(buildHeading());
    addParameterArea(buildChoices());
    addParameterArea(buildOptions());
    addParameterArea(buildCodes());
    // Has to exist before bindCommands connects its click and chainTabOrder links it.
    BitBtn1 = addActionButton(named<QPushButton>("BitBtn1"), "Niveles", {});
    BitBtn1->setIcon(glyphIcon(Glyph::Levels));
    bindCommands();
    chainTabOrder();
    resize(676, 504);
    // Last, so that the data module gets a window whose widgets all exist.
    data_.linkTo(*this);
}

QLayout* TFrmNmVelto::buildHeading() {
    QLabel* heading = plainLabel("LblTitulo", "PARAMETROS REPORTE", this);
    heading->setFont(suiteFont(QFont::Bold));
    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    layout->addWidget(heading);
    layout->addWidget(bevel);
    return layout;
}

QLayout* TFrmNmVelto::buildPeriod() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);
    // Each date takes three columns: the edit under its label, the picker button, and an empty
    // column that stretches as a gap. The starts are therefore 0, 3 and 6; the second date has its
    // edit in column 3, its button in 4 and its gap in 5.
    const auto addDate = [&](int column, const char* label, const char* editName, const char* buttonName) {
        auto* edit = newEdit(editName, 78, this);
        auto* button = named<TVtFecha>(buttonName, this);
        button->setToolTip("Fecha");
        button->setEdit(edit);
        grid->addWidget(new QLabel(label, this), 0, column);
        grid->addWidget(edit, 1, column);
        grid->addWidget(button, 1, column + 1);
        grid->setColumnStretch(column + 2, 1);
        return std::pair(edit, button);
    };
    std::tie(EdtFecInic, VtFecInic) = addDate(0, "Desde ", "EdtFecInic", "VtFecInic");
    std::tie(EdtFecTerm, VtFecTerm) = addDate(3, "Hasta", "EdtFecTerm", "VtFecTerm");
    std::tie(EdtFecImpr, VtFecha1) = addDate(6, "Impresión", "EdtFecImpr", "VtFecha1");
    // The date comes from showPrintDate, so it can be neither typed nor picked. The hidden button
    // is still created because bindCommands and HabilitarParametros use it.
    EdtFecImpr->setReadOnly(true);
    VtFecha1->hide();
    return grid;
}

QLayout* TFrmNmVelto::buildChoices() {
    const auto codeGroup = [this](const char* name, const char* title, std::span<const CodeChoice> choices,
                                  std::vector<CodeBox>& boxes) {
        auto* group = named<QGroupBox>(name, title, this);
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(6, 3, 6, 3);
        grid->setVerticalSpacing(1);
        for (const CodeChoice& choice : choices) {
            // Boxes are added in table order, which chainTabOrder later follows.
            boxes.push_back({named<QCheckBox>(choice.name, choice.caption, group), choice.code});
            grid->addWidget(boxes.back().box, choice.row, choice.column, 1, choice.columnSpan);
        }
        return group;
    };
    // The radio buttons follow kOrderings, so a button's position is also its ordering's position
    // in that table.
    QStringList orderings;
    for (const EmployeeOrdering& ordering : kOrderings)
        orderings << ordering.caption;
    RdGrpTablas = named<RadioGroup>("RdGrpTablas", "  Fuente Datos  ", QStringList{"Prenomina", "Acumulados"}, 2, this);
    RdGrpOrden = named<RadioGroup>("RdGrpOrden", "  Ordenamiento  ", orderings, 2, this);

    auto* grid = new QGridLayout;
    grid->addLayout(buildPeriod(), 0, 0);
    grid->addWidget(RdGrpTablas, 0, 1);
    grid->addWidget(codeGroup("GrpBoxtip_nomi", " Tipos de Nómina ", kPayrollTypes, payrollTypes_), 1, 0);
    grid->addWidget(RdGrpOrden, 1, 1);
    // Starts at row 0, column 2 and is two rows high, beside both the period and the payroll
    // types.
    grid->addWidget(codeGroup("GrpBoxFormaPagoNomina", " Forma de Pago  ", kPaymentForms, paymentForms_), 0, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    return grid;
}

QLayout* TFrmNmVelto::buildOptions() {
    CBIncluirFijos = named<QCheckBox>("CBIncluirFijos", "Conceptos Fijos hacen parte del Salario", this);
    ChkSaldos = named<QCheckBox>("ChkSaldos", "Mostrar Saldos", this);
    auto* layout = new QHBoxLayout;
    layout->addWidget(CBIncluirFijos);
    layout->addSpacing(24);
    layout->addWidget(ChkSaldos, 1);
    return layout;
}

// Both rows of codes share this grid. Columns 0 and 1 hold the sequence number and the buttons,
// column 2 is a gap, and columns 3 to 7 belong to buildPrototypeRow (row 0) and buildEntityRow
// (row 1). Column 6 takes the spare width, since both name echoes reach into it.
QLayout* TFrmNmVelto::buildCodes() {
    EdtSecuencial = newEdit("EdtSecuencial", 92, this);
    EdtSecuencial->setToolTip("Número de Secuencia del cheque o Comprobante");
    BtnParametros = named<QPushButton>("BtnParametros", "Párametros", this);
    BtnDatos = named<QPushButton>("BtnDatos", "Datos", this);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel("Secuencial Inicial:", this), 0, 0);
    grid->addWidget(EdtSecuencial, 0, 1);
    grid->addWidget(BtnParametros, 1, 0);
    grid->addWidget(BtnDatos, 1, 1);
    grid->setColumnMinimumWidth(2, 20);
    grid->setColumnStretch(6, 1);
    buildPrototypeRow(*grid);
    buildEntityRow(*grid);
    return grid;
}

void TFrmNmVelto::buildPrototypeRow(QGridLayout& grid) {
    EdtCodProt = newEdit("EdtCodProt", 52, this);
    EdtNomProt = newNameEcho("EdtNomProt", {}, this);
    // Three titles but two variables: the type is listed to help the choice, and no edit receives
    // it.
    VPFldCodProt =
        newLookup("VPFldCodProt", " Lista de Prototipos", {"Código", "Nombre", "Tipo"}, {"cod_prot", "nom_prot"}, this);
    grid.addWidget(new QLabel("Prototipo:", this), 0, 3, Qt::AlignRight);
    grid.addWidget(EdtCodProt, 0, 4);
    // Spans columns 5 and 6, because the entity row needs column 5 for its second code.
    grid.addWidget(EdtNomProt, 0, 5, 1, 2);
    grid.addWidget(VPFldCodProt, 0, 7);
}

void TFrmNmVelto::buildEntityRow(QGridLayout& grid) {
    EdtTipEnti = newEdit("EdtTipEnti", 52, this);
    EdtCodEnti = newEdit("EdtCodEnti", 52, this);
    // No handler is connected yet, so this does not trigger EdtCodEntiChange. "TODAS" is written
    // directly below, and is what that handler shows for code 0 with an empty type.
    EdtCodEnti->setText("0");
    EdtNomEnti = newNameEcho("EdtNomEnti", "TODAS", this);
    VPField1 = newLookup("VPField1", " Lista de Entidades", {"Tipo", "Código", "Nombre"},
                         {"tip_enti", "cod_enti", "nom_enti"}, this);
    grid.addWidget(new QLabel("Banco/Corporación:", this), 1, 3, Qt::AlignRight);
    grid.addWidget(EdtTipEnti, 1, 4);
    grid.addWidget(EdtCodEnti, 1, 5);
    grid.addWidget(EdtNomEnti, 1, 6);
    grid.addWidget(VPField1, 1, 7);
}

void TFrmNmVelto::bindCommands() {
    using Handler = void (TFrmNmVelto::*)();
    // The lambda takes no arguments, so whatever the signal carries is dropped and a handler reads
    // its input from the widgets. BitBtnReporte serves two buttons and two menu actions, and is
    // not told here which one was used.
    const auto bind = [this](auto* sender, auto signal, Handler handler) {
        onEvent(sender, signal, this, [this, handler] { (this->*handler)(); });
    };
    const std::pair<QPushButton*, Handler> clicks[] = {
        {VtFecInic, &TFrmNmVelto::VtFecInicClick},       {VtFecTerm, &TFrmNmVelto::VtFecTermClick},
        {VtFecha1, &TFrmNmVelto::VtFecha1Click},         {VPField1, &TFrmNmVelto::VPField1Click},
        {VPFldCodProt, &TFrmNmVelto::VPFldCodProtClick}, {BtnParametros, &TFrmNmVelto::BtnParametrosClick},
        {BtnDatos, &TFrmNmVelto::BtnDatosClick},         {BitBtnPrelimin, &TFrmNmVelto::BitBtnReporte},
        {BitBtnImprimir, &TFrmNmVelto::BitBtnReporte},   {BitBtn1, &TFrmNmVelto::BitBtn1Click}};
    for (const auto& [button, handler] : clicks)
        bind(button, &QPushButton::clicked, handler);
    bind(PresentacinPreliminar1, &QAction::triggered, &TFrmNmVelto::BitBtnReporte);
    bind(Imprimir1, &QAction::triggered, &TFrmNmVelto::BitBtnReporte);
    // textChanged also fires when the program sets the text, so a lookup that fills these edits
    // runs their handlers too. A new type clears the code and name, which is why VPField1Click
    // fills in the type first.
    bind(EdtTipEnti, &QLineEdit::textChanged, &TFrmNmVelto::EdtTipEntiChange);
    bind(EdtCodEnti, &QLineEdit::textChanged, &TFrmNmVelto::EdtCodEntiChange);
    bind(EdtCodProt, &QLineEdit::textChanged, &TFrmNmVelto::EdtCodProtChange);
}

void TFrmNmVelto::chainTabOrder() {
    QWidgetList order{cmbEmpresa, EdtFecInic, EdtFecTerm};
    for (QAbstractButton* button : RdGrpTablas->buttons())
        order << button;
    // Table order, not screen order: Tab goes from Normal to Extranómina and then back to
    // Adicional, which stands between them.
    for (const CodeBox& each : payrollTypes_)
        order << each.box;
    for (QAbstractButton* button : RdGrpOrden->buttons())
        order << button;
    for (const CodeBox& each : paymentForms_)
        order << each.box;
    order << QWidgetList{CBIncluirFijos, EdtSecuencial, EdtCodProt, EdtNomProt, EdtTipEnti,     EdtCodEnti,
                         EdtNomEnti,     BtnParametros, BtnDatos,   DBGFrm,     BitBtnPrelimin, BitBtnImprimir,
                         DBQbe1,         BitBtn1,       EdtFecImpr, ChkSaldos};
    // Links each widget to the one before it, so the calls have to run from the front of the list
    // to its end.
    for (qsizetype at = 1; at < order.size(); ++at)
        setTabOrder(order[at - 1], order[at]);
    // Focus given to the window goes to the start date, although the company box leads the tab
    // chain.
    setFocusProxy(EdtFecInic);
}

// Centres the panel and keeps its height on the window: at a width of 676, a panel 200 wide goes
// to x = 238. If the window is narrower than the panel, x is negative and both ends are cut
// equally.
void TFrmNmVelto::FormResize() {
    PnlOkCancel->move((width() - PnlOkCancel->width()) / 2, PnlOkCancel->y());
}

} // namespace vortil::velto
