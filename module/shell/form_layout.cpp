/*
 * Builds the report form's widgets in code and wires them to the form's handlers. The constructor
 * creates the data sets, then stacks the menu bar, the top band, a scrolling work area and the
 * status bar; each builder returns the widget that the constructor puts in the layout. Controls
 * that other methods need later are kept in members, so a builder must have run before anything
 * uses its members. The server login is not part of this: it waits for FormCreate, which startUp
 * runs when the form is first shown.
 */
#include "shell/UPARAREP.h"

#include "controls/logo.h"
#include "shell/bitmaps.h"
#include "ui/colors.h"
#include "ui/glyphs.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>

namespace vortil::velto {
namespace {

// INI_EMPR is the field that the status bar shows for the current company.
constexpr FieldDef kCompanyFields[] = {
    {.name = "COD_EMPR", .type = FieldType::SmallInt, .required = true},
    {.name = "INI_EMPR", .type = FieldType::FixedText, .size = 10, .required = true},
    {.name = "NOM_EMPR", .type = FieldType::FixedText, .size = 80, .required = true},
    {.name = "BMP_REPO", .type = FieldType::Blob},
    {.name = "NIT_EMPR", .type = FieldType::Float, .required = true},
    {.name = "PAI_EMPR", .type = FieldType::SmallInt},
};

// This is a minimum for each button, while the panel size is set outright. With gaps of 4, the
// three buttons shown at the start need at least 3 * 86 + 2 * 4 = 266 of the 424 pixels, and four
// need 356.
constexpr QSize kActionButton{86, 28};
constexpr QSize kActionPanel{424, 36};

// Takes a plain QWidget so that it can fill the menu bar as well as the menus. The item is
// returned so that the caller can give it an icon or keep it in a member.
QAction* addItem(QWidget* menu, const QString& name, const QString& caption) {
    auto* item = named<QAction>(name, caption, menu);
    menu->addAction(item);
    return item;
}

// Passing the parent to the constructor installs the layout on that widget, which can hold only
// one. The margins are cleared because Qt would otherwise take them from the style.
template <class Layout>
Layout* tightLayout(QWidget* parent, int spacing = 0) {
    auto* layout = new Layout(parent);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

/// A scroll box that asks for the whole size of its content, and so scrolls only on a screen too small for it.
class ScrollBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Needs a content widget, so setWidget must be called before a layout asks for the size. The
    // stock hint of QScrollArea is capped, which would bring up scroll bars even where there is
    // room.
    QSize sizeHint() const override { return widget()->minimumSizeHint(); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override {
        // The content may now need another size. The outer layout keeps the old hint until
        // updateGeometry makes it ask again.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(event);
    }
};

} // namespace

// The child objects get the form as their parent, which deletes them with it. The data sets and
// sources must exist before the builders run, since the grid is bound to DtsFrm and the status bar
// to CdsGnEmpre.
TfrmFormaReporte::TfrmFormaReporte()
    : DCOMCnction(new SDCOMConnection("DCOMCnction", this)),
      CdsGnEmpre(new SClientDataSet("CdsGnEmpre", "DtsGnEmpre", this)), DtsFrm(new DataSource("DtsFrm", this)) {
    setObjectName("frmFormaReporte");
    setWindowTitle("ZEDADOZ EZAROVAZER - Modulo - programa");
    setWindowIcon(glyphIcon(Glyph::Preview));
    resize(690, 450);
    createDataSets();

    auto* layout = tightLayout<QVBoxLayout>(this);
    // Without this, the layout would impose its own minimum size on a top-level form. The form may
    // become smaller than its content, and the work area then scrolls.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(buildMenus());
    layout->addWidget(buildTopBand());
    auto* PnlFrmPrncpal = named<QWidget>("PnlFrmPrncpal", this);
    // The stretch gives all spare height to this part; the menu bar and the top band keep theirs.
    layout->addWidget(PnlFrmPrncpal, 1);

    auto* Panel2 = named<QFrame>("Panel2", PnlFrmPrncpal);
    Panel2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    tightLayout<QVBoxLayout>(PnlFrmPrncpal)->addWidget(Panel2);
    auto* inner = tightLayout<QVBoxLayout>(Panel2);
    inner->addWidget(buildWorkArea(), 1);
    inner->addWidget(buildStatusBar());

    // Not by onEvent, since these two must reach a form that is disabled.
    connect(&application(), &Application::modalBegan, this,
            [this] { application().run(this, [this] { ApplicationEventsModalBegin(); }); });
    connect(&application(), &Application::modalEnded, this, [this] { ApplicationEventsModalEnd(); });
    GnParaRepFormCreate();
}

// Both data sets use the form's one connection. QryGnUempr is kept in no member, only handed the
// form as its parent.
void TfrmFormaReporte::createDataSets() {
    CdsGnEmpre->setRemoteServer(DCOMCnction);
    CdsGnEmpre->defineFields(kCompanyFields);
    CdsGnEmpre->declareParam("PSM_COD_EMPR", FieldType::SmallInt);

    auto* QryGnUempr = new SClientDataSet("QryGnUempr", "DtsPGnUempr", this);
    QryGnUempr->setRemoteServer(DCOMCnction);
    QryGnUempr->declareParam("P_COD_USUA", FieldType::Text);
}

QWidget* TfrmFormaReporte::buildMenus() {
    auto* MnPrincipal = named<QMenuBar>("MnPrincipal", this);
    // Keeps the bar inside the form on platforms that would move it to a global menu bar.
    MnPrincipal->setNativeMenuBar(false);
    MnPrincipal->setFont(font());
    // However long the engine line is, it does not widen the form.
    MnPrincipal->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* Archivo1 = named<QMenu>("Archivo1", "&Archivo", MnPrincipal);
    PresentacinPreliminar1 = addItem(Archivo1, "PresentacinPreliminar1", "Presentación Preliminar");
    PresentacinPreliminar1->setIcon(glyphIcon(Glyph::Preview));
    addItem(Archivo1, "PrepararPgina1", "Preparar Página ...")->setIcon(glyphIcon(Glyph::PageSetup));
    Imprimir1 = addItem(Archivo1, "Imprimir1", "Imprimir ...");
    Imprimir1->setIcon(glyphIcon(Glyph::Print));

    Exportar1 = named<QMenu>("Exportar1", "E&xportar", MnPrincipal);
    Texto1 = addItem(Exportar1, "Texto1", "Texto");
    addItem(Exportar1, "Dbase1", "Dbase");
    addItem(Exportar1, "Paradox1", "Paradox");

    // Having the bar as parent does not show a menu in it; addMenu does, and the order of these
    // calls is the order from left to right.
    MnPrincipal->addMenu(Archivo1);
    MnPrincipal->addMenu(Exportar1);
    // A disabled item of 64 blanks keeps the engine line away from the menus.
    addItem(MnPrincipal, "Vacio01", QString(64, ' '))->setEnabled(false);
    // Stays empty until MostrarInfoBde writes the engine line after the login.
    InfoBde = addItem(MnPrincipal, "InfoBde", {});

    // The grid's popup menu is not added to the bar. CustomColor compares its sender with
    // ColorFoco1, ColorFilaA1 and ColorFilaB1 to learn which colour to change, so these must stay
    // in members.
    PpMGrilla = named<QMenu>("PpMGrilla", this);
    ColorFoco1 = addItem(PpMGrilla, "ColorFoco1", "Color Foco");
    DesactivarColores1 = addItem(PpMGrilla, "DesactivarColores1", "Desactivar Colores");
    ColoresDefault1 = addItem(PpMGrilla, "ColoresDefault1", "Colores Default");
    ColorFilaA1 = addItem(PpMGrilla, "ColorFilaA1", "Color Fila A");
    ColorFilaB1 = addItem(PpMGrilla, "ColorFilaB1", "Color Fila B");
    for (QMenu* menu : {Archivo1, Exportar1, PpMGrilla})
        menu->setFont(font());
    return MnPrincipal;
}

QWidget* TfrmFormaReporte::buildTopBand() {
    auto* GridPanel1 = named<QWidget>("GridPanel1", this);
    GridPanel1->setFixedHeight(63);

    auto* PnlMenu = named<QWidget>("PnlMenu", GridPanel1);
    // The controls in this panel are placed by hand, so no layout protects them. The list ends at
    // 10 + 444 = 454 and the notes button at 456 + 28 = 484, just inside 488; moving either means
    // checking this width.
    PnlMenu->setMinimumWidth(488);
    cmbEmpresa = named<TVtCmbCodigo>("cmbEmpresa", PnlMenu);
    cmbEmpresa->setGeometry(10, 20, 444, 24);
    cmbEmpresa->setFont(suiteFont(QFont::Bold));
    QPalette info = cmbEmpresa->palette();
    // Which of the two roles a combo box paints with depends on the style and on whether it is
    // editable, so both are set.
    info.setColor(QPalette::Button, colors::kInfo);
    info.setColor(QPalette::Base, colors::kInfo);
    cmbEmpresa->setPalette(info);
    // Qt emits this signal for changes made by code too, so filling the list or selecting an entry
    // can reach cmbEmpresaChange just as a user's choice does.
    onEvent(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this] { cmbEmpresaChange(); });

    NotasVortil = named<TVNotas>("NotasVortil", PnlMenu);
    NotasVortil->setGeometry(456, 18, 28, 28);
    NotasVortil->setFlat(true);
    NotasVortil->setGlyph(loadBitmap("NOTAS"), 1);
    NotasVortil->installEventFilter(this);
    onEvent(NotasVortil, &TVNotas::notesShown, this, [this] { NotasVortilClick(); });

    auto* PnlVortiL = named<QWidget>("PnlVortiL", GridPanel1);
    PnlVortiL->setFixedWidth(185);
    auto* ImgVortil = named<Logo>("ImgVortil", PnlVortiL);
    ImgVortil->setGeometry({{0, 1}, Logo::kSize});
    ImgVortil->setToolTip("Acerca de VortiL");
    ImgVortil->setCursor(Qt::PointingHandCursor);
    ImgVortil->installEventFilter(this);
    onEvent(ImgVortil, &Logo::clicked, this, [this] { ImgVortiLClick(); });

    auto* layout = tightLayout<QHBoxLayout>(GridPanel1);
    layout->addWidget(PnlMenu, 1);
    layout->addWidget(PnlVortiL);
    return GridPanel1;
}

QWidget* TfrmFormaReporte::buildWorkArea() {
    auto* ScBFrm = named<ScrollBox>("ScBFrm", this);
    ScBFrm->setFrameShape(QFrame::NoFrame);
    ScBFrm->setFocusPolicy(Qt::NoFocus);
    // Lets the content grow with the box. Otherwise it would keep its own size and the grid would
    // get no spare height.
    ScBFrm->setWidgetResizable(true);
    auto* content = new QWidget;
    // The content was made without a parent; from here the scroll box owns it.
    ScBFrm->setWidget(content);

    Label1 = plainLabel("Label1", "Subtítulo Reporte", content);
    EdtTitulo = named<QLineEdit>("EdtTitulo", content);
    DBGFrm = named<TVortilDBgrid>("DBGFrm", *DtsFrm, TVortilDBgrid::Colors{Qt::white, Qt::white, Qt::blue}, content);
    // With the side margins of 12 this makes the content at least 644 + 24 = 668 pixels wide,
    // which is below the form's starting width of 690.
    DBGFrm->setMinimumSize(644, 80);
    DBGFrm->allowEditing();
    // The action panel is placed by hand, on a strip as wide as the form.
    auto* strip = new QWidget(content);
    // The strip has no layout and so no size hint of its own; without a fixed height it could
    // shrink to nothing.
    strip->setFixedHeight(kActionPanel.height());
    buildActionPanel(strip);

    // Made without a parent, and adopted by the content's layout in addLayout below. It is kept in
    // a member because addParameterArea inserts into it later.
    workArea_ = new QVBoxLayout;
    workArea_->setContentsMargins(12, 6, 12, 0);
    workArea_->setSpacing(6);
    workArea_->addWidget(Label1);
    workArea_->addWidget(EdtTitulo);
    workArea_->addWidget(DBGFrm, 1);
    auto* layout = tightLayout<QVBoxLayout>(content, 2);
    layout->addLayout(workArea_, 1);
    layout->addWidget(strip);
    return ScBFrm;
}

// Puts the area directly above the grid, and the work area's layout takes ownership of it.
// Repeated calls stack in call order: the first goes in at index 2, after the label and the title,
// which moves the grid to 3, where the second then goes. Call it only after buildWorkArea.
void TfrmFormaReporte::addParameterArea(QLayout* area) {
    workArea_->insertLayout(workArea_->indexOf(DBGFrm), area);
}

void TfrmFormaReporte::buildActionPanel(QWidget* parent) {
    PnlOkCancel = named<QWidget>("PnlOkCancel", parent);
    // The strip has no layout, so the panel keeps the size given here.
    PnlOkCancel->resize(kActionPanel);
    tightLayout<QHBoxLayout>(PnlOkCancel, 4);

    // The button is made without a parent; adding it to the panel's layout gives it one. The panel
    // and its layout must therefore exist first.
    BitBtnPrelimin = addActionButton(named<QPushButton>("BitBtnPrelimin"), "&Preliminar", "Presentación Preliminar");
    BitBtnPrelimin->setIcon(glyphIcon(Glyph::Preview));
    BitBtnPrelimin->setDefault(true);
    BitBtnImprimir = addActionButton(named<QPushButton>("BitBtnImprimir"), "&Imprimir", "Imprimir");
    BitBtnImprimir->setIcon(glyphIcon(Glyph::Print));
    DBQbe1 = named<TVTDBQbe>("DBQbe1", PnlOkCancel);
    addActionButton(DBQbe1, "&Selección", "Selección y ordenamientos")->setIcon(glyphIcon(Glyph::Filter));
    // Flat only for a while: FormCreate turns this off before the login.
    DBQbe1->setFlat(true);
    DBQbe1->setCompany({});
    for (QWidget* button : QWidgetList{BitBtnPrelimin, BitBtnImprimir, DBQbe1})
        button->installEventFilter(this);

    BitBtnAyuda = addActionButton(named<QPushButton>("BitBtnAyuda"), "Ay&uda", "Ayuda");
    BitBtnAyuda->setIcon(glyphIcon(Glyph::Help));
    // A hidden button takes no room in the layout, so the visible ones leave no gap for it.
    BitBtnAyuda->hide();
    // Passed by its bare name, which works only for a static member, so the handler has no form to
    // use.
    onEvent(BitBtnAyuda, &QPushButton::clicked, this, BitBtnAyudaClick);
    QPushButton* BitBtnCancelar =
        addActionButton(named<QPushButton>("BitBtnCancelar"), "&Cancelar", "Cancelar Proceso");
    BitBtnCancelar->setIcon(glyphIcon(Glyph::Cancel));
    BitBtnCancelar->hide();
    onEvent(BitBtnCancelar, &QPushButton::clicked, this, [this] { BitBtnCancelarClick(); });
}

QPushButton* TfrmFormaReporte::addActionButton(QPushButton* button, const QString& caption, const QString& hint) {
    PnlOkCancel->layout()->addWidget(button);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIconSize({18, 18});
    button->setMinimumSize(kActionButton);
    // Focus by Tab or click lets isTabStop count the button, and lets keyPressEvent press it on
    // Enter in place of BitBtnPrelimin.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QWidget* TfrmFormaReporte::buildStatusBar() {
    auto* PnlStatus = named<QWidget>("PnlStatus", this);
    PnlStatus->setFixedHeight(22);
    auto* layout = tightLayout<QHBoxLayout>(PnlStatus, 1);
    // Only a panel with a stretch above zero claims spare width, which here is PnlHint alone.
    const auto addPanel = [&](const QString& name, int width, int stretch = 0) {
        QLabel* panel = plainLabel(name, {}, PnlStatus);
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(width);
        layout->addWidget(panel, stretch);
        return panel;
    };
    PnlHint = addPanel("PnlHint", 270, 1);
    QFont italic = font();
    italic.setItalic(true);
    PnlHint->setFont(italic);
    // Writes to PnlHint, so it must come after the panel is made.
    RestaurarHint();
    pnlEmpresa = addPanel("pnlEmpresa", 97);
    // Equal to the minimum, which fixes the width: a long text is cut and does not push the other
    // panels.
    pnlEmpresa->setMaximumWidth(97);
    pnlUsuario = addPanel("pnlUsuario", 212);
    pnlUsuario->setMaximumWidth(212);
    pnlPrograma = addPanel("pnlPrograma", 73);
    // Carries no text. MostrarInfoBde paints it in a colour that stands for the engine or for
    // tracing.
    pnlMotor = addPanel("pnlMotor", 10);
    pnlMotor->setMaximumWidth(10);

    QLabel* dbtEmpresa = plainLabel("dbtEmpresa", {}, pnlEmpresa);
    dbtEmpresa->setAlignment(Qt::AlignCenter);
    tightLayout<QHBoxLayout>(pnlEmpresa)->addWidget(dbtEmpresa);
    auto* DtsGnEmpre = new DataSource("DtsGnEmpre", this);
    DtsGnEmpre->setDataSet(CdsGnEmpre);
    // The label is the context object, so the connection ends with it and the lambda cannot write
    // to a deleted label.
    connect(DtsGnEmpre, &DataSource::recordChanged, dbtEmpresa,
            [this, dbtEmpresa] { dbtEmpresa->setText(CdsGnEmpre->field("INI_EMPR").asString()); });
    return PnlStatus;
}

} // namespace vortil::velto
