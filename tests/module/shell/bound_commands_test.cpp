/*
 * Drives the export, grid colour, help and start-up code of the shared report form through a small
 * derived form that binds the commands. open() stores the load arguments and the program name
 * before it builds that form, because the start-up takes them from there, and then fills the
 * contract list through the criteria dialog. The installation folder is the payroll's own
 * directory, whose Version folder holds the textos.ini and help.ini of the colour and help tests.
 */
#include "controls/TVNavegador.h"
#include "core/files.h"
#include "core/user_settings.h"
#include "host/life_cycle.h"
#include "host/load_arguments.h"
#include "payslip/DNmVelto.h"
#include "shell/UPARAREP.h"
#include "support/module_fixture.h"

#include <QAction>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTextBrowser>
#include <QXmlStreamReader>

namespace vortil::test {
namespace {

/// A report form that binds the commands which the payslip form leaves unbound.
class BindingForm : public velto::TfrmFormaReporte {
public:
    BindingForm() {
        data.linkTo(*this);
        DtsFrm->setDataSet(data.QryNmContr);
        DBQbe1->SetDataset(data.QryNmContr);
        BitBtnAyuda->show();
        onEvent(Texto1, &QAction::triggered, this, [this] { Texto1Click(); });
        onEvent(ColorFoco1, &QAction::triggered, this, [this] { ColorFoco1Click(); });
        onEvent(ColorFilaA1, &QAction::triggered, this, [this] { ColorFilaA1Click(); });
        onEvent(ColorFilaB1, &QAction::triggered, this, [this] { ColorFilaB1Click(); });
        onEvent(ColoresDefault1, &QAction::triggered, this, [this] { ColoresDefault1Click(); });
        onEvent(DesactivarColores1, &QAction::triggered, this, [this] { DesactivarColores1Click(); });
    }

    using TfrmFormaReporte::DBGFrm;
    using TfrmFormaReporte::ExportarTexto;
    using TfrmFormaReporte::QBE1Click;

    // Member initialisers run before the constructor's body, so `navigator` gets DtsFrm before its
    // dataset is set. On destruction `data` goes before the base form and its child widgets.
    velto::TDtmNmVelto data;
    TVNavegador* navigator = new TVNavegador(*DtsFrm, this);
    TVPQuery* lookupQuery = new TVPQuery(this);
};

} // namespace

class BoundCommands : public ModuleTest {
protected:
    BoundCommands() {
        // Written as they are, the tab and line break would split a column or a row of the text
        // export, and the <&> of the next contract would spoil the XML.
        payroll.addContract(1, "Tab\tand\r\nbreak", {},
                            "act_usua = 'AUDITOR', sue_basi = 1500.5, fec_ingr = '2020-01-31'");
        payroll.addContract(2, "Muñoz <&>", {});
        UserSettings().setValue(UserSettings::kInstallationFolder, payroll.file(""));
        QDir(payroll.file("")).mkdir("Version");
        // The flag is global and would otherwise carry over from a test that switched colours on.
        velto::gBoColores = false;
    }

    void open(const QString& user = "ADMIN") {
        bound.reset();
        velto::storeLoadArguments({.hostValue = "mark", .userCode = user, .rights = launchFor(user).rights});
        velto::gStNomProg = "VNmVelto";
        bound = std::make_unique<BindingForm>();
        bound->show();
        dialogs.expect("FrmQbe", &QDialog::accept);
        bound->QBE1Click();
    }

    void chooseColor(const char* command, const QColor& color) {
        dialogs.expect("ColorGrilla", [color](QDialog& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(color);
            // An invalid colour, such as the default {}, plays a clerk who cancels.
            dialog.done(color.isValid() ? QDialog::Accepted : QDialog::Rejected);
        });
        clerk::press(*bound, command);
    }

    QStringList exportedLines() {
        // A file from an earlier export could otherwise pass for the new one. The form is given
        // "lista" and adds the .txt itself; the closing line break gives split() a last, empty
        // string.
        QFile::remove(payroll.file("lista.txt"));
        expectFile("Exportar", payroll.file("lista"));
        clerk::press(*bound, "Texto1");
        return QString::fromUtf8(readFile(payroll.file("lista.txt"))).split("\r\n");
    }

    std::unique_ptr<BindingForm> bound;
    QString texts = payroll.file("Version/textos.ini");
};

TEST_F(BoundCommands, TheExportHasTheSameColumnsOnEveryLineAndAuditFieldsOnlyWithFullAccess) {
    for (const auto& [user, columns] : {std::pair("ADMIN", 33), std::pair("NOMINA", 30)}) {
        open(user);
        // Starting from the last record lets the check on currentIndex() show that the export
        // returns to where it began.
        bound->data.QryNmContr->last();
        const QStringList lines = exportedLines();
        // Tab, CR and LF each become one space, hence the two spaces before "break".
        ASSERT_THAT(lines,
                    ElementsAre(Has("1\t1\tAna\tTab and  break\tC1\t\t\t10\t\t\t1500,5\t"), Has("Muñoz <&>"), ""));
        EXPECT_EQ(lines[0].count('\t') + 1, columns);
        EXPECT_EQ(lines[1].count('\t') + 1, columns);
        EXPECT_EQ(lines[0].contains("AUDITOR"), columns == 33);
        EXPECT_EQ(bound->DBGFrm->currentIndex().row(), 1);
    }

    bound->data.QryNmContr->first();
    EXPECT_THAT(errorOf([&] { bound->ExportarTexto(1, payroll.file("missing/lista.txt")); }),
                Has("No se pudo escribir"));
    // A failed export has to restore things as well: the record and the mouse cursor are as
    // before, and the grid still follows the navigator from row 0 to row 1.
    EXPECT_EQ(bound->data.QryNmContr->recordIndex(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    click(*bound->navigator, "BtnSiguiente");
    EXPECT_EQ(bound->DBGFrm->currentIndex().row(), 1);
}

TEST_F(BoundCommands, CalculatedAndLookupFieldsAreNeverExported) {
    constexpr FieldDef kFields[] = {{"ind_acti", FieldType::Text},
                                    {.name = "edad", .type = FieldType::Integer, .kind = FieldKind::Calculated},
                                    {.name = "jefe", .type = FieldType::Text, .kind = FieldKind::Lookup},
                                    {"cod_empl", FieldType::Float}};
    open();
    bound->data.QryNmContr->defineFields(kFields);
    bound->data.QryNmContr->open();
    // Of the four fields two remain, ind_acti and cod_empl: an empty value, one tab, then the
    // number.
    EXPECT_THAT(exportedLines(), ElementsAre("\t1", "\t2", ""));
}

TEST_F(BoundCommands, KindTwoIsAnXmlPacket) {
    open();
    bound->ExportarTexto(2, payroll.file("lista.xml"));
    QXmlStreamReader xml(readFile(payroll.file("lista.xml")));
    QStringList fields;
    QStringList rows;
    while (!xml.atEnd()) {
        // Looks at the current token when called, so it must be used after readNext(), which
        // stands in the first condition alone; the second tests the same token.
        const auto attribute = [&](const char* name) { return xml.attributes().value(name).toString(); };
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"FIELD")
            fields << attribute("attrname") + ':' + attribute("fieldtype") + attribute("WIDTH");
        else if (xml.isStartElement() && xml.name() == u"ROW")
            rows << attribute("ape_empl") + '|' + attribute("sue_basi") + '|' + attribute("fec_ingr");
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_THAT(fields.first(3), ElementsAre("cod_empr:i2", "cod_empl:r8", "nom_empl:string25"));
    // An XML reader turns a raw tab or line break in an attribute into spaces, so these come back
    // whole only if written as character references. Unlike in the text export, numbers keep a
    // decimal point; dates are yyyymmdd.
    EXPECT_THAT(rows, ElementsAre("Tab\tand\r\nbreak|1500.5|20200131", "Muñoz <&>|1000000|"));
}

TEST_F(BoundCommands, ColoursArePaintedAndSavedOnlyAfterYes) {
    const QString question = "Desea Guardar La Nueva Configuración de Colores de La Grilla";
    writeAtomically(texts, "; suite\r\n[GRILLA]\r\nColorFoco=clRed\r\nAlto=3\r\n");
    open();
    const auto painted = [&](int row, int columnIndex) {
        const QRect cell = bound->DBGFrm->visualRect(bound->DBGFrm->model()->index(row, columnIndex));
        return bound->DBGFrm->viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(2, 2));
    };
    // A cancelled colour changes nothing, so this close asks no question; only the two closes
    // below do.
    chooseColor("ColorFilaA1", {});
    bound->close();

    open();
    chooseColor("ColorFilaB1", Qt::green);
    clerk::press(*bound, "DesactivarColores1");
    EXPECT_EQ(painted(1, 3), Qt::white);
    clerk::press(*bound, "ColoresDefault1");
    chooseColor("ColorFilaA1", Qt::yellow);
    chooseColor("ColorFilaB1", {0x12, 0x34, 0xAB});
    EXPECT_EQ(painted(0, 3), Qt::yellow);
    EXPECT_EQ(painted(1, 3), QColor(0x12, 0x34, 0xAB));
    answer(false);
    bound->close();
    EXPECT_THAT(QString(readFile(texts)), Has("clRed"));

    bound->show();
    answer(true);
    // Yes updates the section and leaves the comment and Alto in place. The colour 0x12, 0x34,
    // 0xAB is saved as $00AB3412, with blue first and red last.
    bound->close();
    EXPECT_EQ(readFile(texts),
              "; suite\r\n[GRILLA]\r\nColorFoco=clBlue\r\nAlto=3\r\nColorFilaA=clYellow\r\nColorFilaB=$00AB3412\r\n");
    EXPECT_THAT(messages(), ElementsAre(question, question));
    EXPECT_EQ(server.calls.count("ActualizarSalidas"), 3);
}

TEST_F(BoundCommands, AnErrorAtCloseIsShownAndTheModuleIsStillFreed) {
    open();
    bound.reset();
    velto::CrearFormas();
    const QPointer watched = velto::FrmPrincipal;
    velto::gBoColores = true;
    // With the folder gone, the save that follows the Yes must fail, and the QPointer turns null
    // only if the form is deleted all the same.
    QDir(payroll.file("Version")).removeRecursively();
    answer(true);
    velto::freeForms();
    EXPECT_THAT(messages(), ElementsAre(Has("Desea Guardar"), Has("No se pudo escribir el archivo " + texts)));
    EXPECT_FALSE(watched);
}

TEST_F(BoundCommands, HelpSaysWhatIsMissingOrOpensTheFile) {
    const QString index = payroll.file("Version/help.ini");
    QTextBrowser viewer;
    // File links now go to `viewer` instead of a desktop program. It is a local, so the handler is
    // removed before the test ends.
    QDesktopServices::setUrlHandler("file", &viewer, "setSource");
    open();
    click(*bound, "BitBtnAyuda");
    writeAtomically(index, "[AYUDAS]\nGN=otra.pdf\n");
    click(*bound, "BitBtnAyuda");
    // The semicolon, the space and $(x) belong to the file name and must reach the viewer
    // unaltered, neither cut as a comment nor expanded.
    writeAtomically(index, "[AYUDAS]\nNM=nómina; $(x).txt\n");
    writeAtomically(payroll.file("Version/nómina; $(x).txt"), "Manual");
    click(*bound, "BitBtnAyuda");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_THAT(messages(), ElementsAre("Archivo " + index + "\nNo Existe en el Disco Duro!!",
                                        "No Existe Seccion en Archivo " + index + "\nPara Modulo NM"));
    EXPECT_EQ(viewer.toPlainText(), "Manual");
}

TEST_F(BoundCommands, TheStartUpWiresWhateverADerivedFormHas) {
    open();
    EXPECT_THAT(bound->navigator->hints(), SizeIs(12));
    EXPECT_EQ(bound->lookupQuery->Programa + bound->lookupQuery->Usuario, "VNmVeltoADMIN");
    Value out;
    QString error;
    // The refusal comes back as the return value 1 with a text in `error`, not as an exception.
    EXPECT_EQ(
        bound->ExecRemoteFunction("ProgramLogin", Value(ValueList{"", "NADIE", "", "", 1, "", "", "DCOM"}), out, error),
        1);
    EXPECT_THAT(error, Has("no existe"));
}

} // namespace vortil::test
