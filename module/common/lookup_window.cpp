/*
 * Builds the lookup dialog: its controls, their fixed positions and the connections from their
 * signals to the handlers. The constructor creates the dataset CdsTmp and its source Datos1, then
 * the button panel, logo panel, search row and grid. The grid and the navigator share Datos1, so
 * both follow the same current row. Nothing is queried here: CapturarDatos supplies the connection
 * and the SQL for each lookup, and FormShow resets the controls, because one dialog serves many
 * lookups.
 */
#include "common/DLLUFORM.h"

#include "controls/TVNavegador.h"
#include "controls/logo.h"
#include "ui/application.h"
#include "ui/colors.h"
#include "ui/glyphs.h"
#include "ui/widgets.h"

#include <QLineEdit>

namespace vortil::velto {
namespace {

// `place` is relative to `parent`, so controls put inside the panel count from the panel's corner
// and not from the dialog's.
QFrame* loweredPanel(const QString& name, const QRect& place, QWidget* parent) {
    auto* panel = named<QFrame>(name, parent);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setGeometry(place);
    return panel;
}

QLabel* labelAt(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
    QLabel* label = plainLabel(name, text, parent);
    label->setGeometry(place);
    return label;
}

} // namespace

// Only watches the dialog. CrearFormas sets it after the login and freeForms clears it, while the
// Forms object owns the dialog, so don't delete through this pointer.
QPointer<TCaptura> Captura;

// The controls are made in their tab order.
TCaptura::TCaptura()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      CdsTmp(new SClientDataSet("CdsTmp", "DtsPTemporal", this)), Datos1(new DataSource("Datos1", this)) {
    setUpDialog(*this, "Captura", ";");
    // All positions below are absolute and rely on this size. The right-hand panels end at 565 +
    // 145 = 710 of 721, and the navigator ends at 378 + 28 = 406 of 409.
    setFixedSize(721, 409);
    Datos1->setDataSet(CdsTmp);
    buildButtonPanel();
    buildLogoPanel();
    buildSearchRow();
    buildGrid();

    CdsTmp->AfterOpen = [this] { CdsTmpAfterOpen(); };
    // Connected after the controls are built, since Datos1DataChange uses BitBtnAceptar without
    // checking it for null.
    connect(Datos1, &DataSource::recordChanged, this, [this] { Datos1DataChange(); });
}

void TCaptura::buildButtonPanel() {
    QFrame* Panel2 = loweredPanel("Panel2", {565, 50, 145, 148}, this);
    // Returns the button so that a call can be chained or connected directly. The tops 13, 44, 76
    // and 107 leave two or three pixels between buttons 29 high.
    const auto place = [](QPushButton* button, Glyph glyph, const QString& caption, int top) {
        button->setIcon(glyphIcon(glyph));
        button->setText(caption);
        button->setGeometry(26, top, 92, 29);
        return button;
    };
    BitBtnAceptar = place(named<QPushButton>("BitBtnAceptar", Panel2), Glyph::Accept, "Aceptar", 13);
    // Enter presses the default button unless another push button has the focus, which is why
    // FormShow and Datos1DataChange move the focus back here.
    BitBtnAceptar->setDefault(true);
    onEvent(BitBtnAceptar, &QPushButton::clicked, this, [this] { BitBtnAceptarClick(); });
    connect(place(named<QPushButton>("BitBtn2", Panel2), Glyph::Cancel, "Cancelar", 44), &QPushButton::clicked, this,
            &QDialog::reject);

    VTDBQbe1 = named<TVTDBQbe>("VTDBQbe1", Panel2);
    place(VTDBQbe1, Glyph::Filter, "Query     ", 76)->setToolTip("Query By Example");
    VTDBQbe1->setFlat(true);
    VTDBQbe1->Refrescar = true;
    VTDBQbe1->SQLUpperCase = true;
    place(named<QPushButton>("BitBtn3", Panel2), Glyph::Help, "Ayuda", 107);
}

void TCaptura::buildLogoPanel() {
    QFrame* panel = loweredPanel("PnlLogo", {565, 199, 145, 117}, this);
    auto* ImgVortil = named<Logo>("ImgVortil", panel);
    ImgVortil->setGeometry(3, 15, 138, 48);
    ImgVortil->setToolTip("Acerca de VortiL");
    // Created empty; FormShow writes the text each time the dialog is used.
    LblVersion = labelAt("LblVersion", {}, {3, 83, 138, 14}, panel);
    for (QLabel* label : {labelAt("LblNmVersion", "Nómina", {3, 68, 138, 14}, panel), LblVersion,
                          labelAt("Label1", "Suite VortiL", {3, 98, 138, 14}, panel)})
        label->setAlignment(Qt::AlignCenter);
}

void TCaptura::buildSearchRow() {
    labelAt("Label3", "Campo", {13, 7, 190, 14}, this);
    CmbCampos = named<TVtCmbCodigo>("CmbCampos", this);
    CmbCampos->setGeometry(13, 23, 190, 21);
    CmbCampos->setMaxVisibleItems(15);
    // Qt emits `activated` when the user picks an entry, not when code changes the index.
    onEvent(CmbCampos, &QComboBox::activated, this, [this] { CmbCamposClick(); });

    labelAt("Label4", "Busqueda Incremental", {203, 7, 356, 14}, this);
    edtBusqueda = named<QLineEdit>("edtBusqueda", this);
    edtBusqueda->setGeometry(203, 23, 356, 21);
    // The filter sees a key press before the edit does, so gStUltBusqueda still holds the text
    // without the new key. If "12" becomes "12x" and criterionValue rejects it, edtBusquedaChange
    // can put "12" back.
    edtBusqueda->installEventFilter(this);
    onEvent(edtBusqueda, &QLineEdit::textChanged, this, [this] { edtBusquedaChange(); });

    labelAt("Label5", "Busqueda por Valor", {560, 7, 121, 14}, this);
    edtValor = named<QLineEdit>("edtValor", this);
    edtValor->setGeometry(560, 23, 121, 21);

    auto* SpeedButton1 = named<SpeedButton>("SpeedButton1", this);
    SpeedButton1->setGeometry(681, 19, 28, 28);
    SpeedButton1->setFlat(true);
    SpeedButton1->setIcon(glyphIcon(Glyph::Find));
    // edtValor has no change handler of its own: the click copies its text into edtBusqueda, whose
    // textChanged signal then runs the search.
    onEvent(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TCaptura::buildGrid() {
    auto* VNavegador1 = named<TVNavegador>("VNavegador1", *Datos1, this);
    VNavegador1->setGeometry(291, 378, 268, 28);
    VNavegador1->setHints(BtnHintOpcion());

    const TVortilDBgrid::Colors gridColors{Qt::white, colors::kInfo, palette().color(QPalette::Highlight)};
    DBGrid1 = named<TVortilDBgrid>("DBGrid1", *Datos1, gridColors, this);
    DBGrid1->setGeometry(13, 50, 546, 327);
    onEvent(DBGrid1, &TVortilDBgrid::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

} // namespace vortil::velto
