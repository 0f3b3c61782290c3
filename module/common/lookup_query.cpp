#include "common/DLLUFORM.h"

#include "core/format_settings.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QLineEdit>

namespace vortil::velto {

bool TCaptura::CapturarCampo(TVPField& button) {
    FBoAbrir = button.Tag == 0;
    gFldCaptura = &button;
    return CapturarDatos(button.servidor(), button.SQL, button.Variables, button.Valores, button.Titulos,
                         button.Titulo);
}

bool TCaptura::CapturarDatos(SDCOMConnection* connection, const QStringList& sqlLines, const QStringList& variables,
                             QStringList& values, const QStringList& titles, const QString& caption) {
    gBoDobleClick = false;
    FValores.clear();
    FVariables = variables;
    setDestination(nullptr, {});
    setWindowTitle(caption);
    gSlTitulos = titles;

    prepareQuery(connection, sqlLines);
    VTDBQbe1->Vquery(VTDBQbe1->Tag == 1 ? " AND 1=0" : " WHERE 1=0");
    DBGrid1->setEnabled(true);
    // Not from Qt's show event, out of which an error of the server could not reach our caller.
    FormShow();
    const bool accepted = application().showModal(*this) == Accepted || gBoDobleClick;

    if (accepted && !FValores.isEmpty())
        values = FValores;
    CdsTmp->close();
    return accepted;
}

void TCaptura::prepareQuery(SDCOMConnection* connection, const QStringList& sqlLines) {
    CdsTmp->close();
    CdsTmp->setRemoteServer(connection);
    CdsTmp->setSql(sqlLines);
    VTDBQbe1->SetDataset(CdsTmp);
    VTDBQbe1->Tag = CdsTmp->commandText().contains("WHERE", Qt::CaseInsensitive) ? 1 : 0;

    if (formatSettings().shortDateFormat.trimmed().isEmpty())
        formatSettings().shortDateFormat = "dd/MM/yyyy";
    VTDBQbe1->DateFormat = formatSettings().shortDateFormat;
    VTDBQbe1->Inicializar(false);
}

void TCaptura::FormShow() {
    VTDBQbe1->setFlat(false);
    LblVersion->setText(QDate::currentDate().toString("'Versión 'yy'.0 'yyyy"));
    if (FBoAbrir)
        VTDBQbe1->Vquery({});
    else
        VTDBQbe1->click();

    QStringList fieldNames;
    for (const Field& field : CdsTmp->fields())
        fieldNames << field.name();
    CmbCampos->setEntries(fieldNames, gSlTitulos.size() >= fieldNames.size() ? gSlTitulos : fieldNames);
    CmbCampos->select(0);
    edtBusqueda->clear();
    edtValor->clear();
    // The dialog is used again and again, and would keep the focus where the last lookup left it.
    BitBtnAceptar->setFocus();
}

void TCaptura::CdsTmpAfterOpen() {
    if (gSlTitulos.size() == std::ssize(CdsTmp->fields())) {
        for (Field& field : CdsTmp->fields())
            field.setDisplayLabel(gSlTitulos[field.index()]);
    } else if (!gSlTitulos.isEmpty()) {
        showMessage("[Error en TITULOS][Falta definicion de titulos]");
    }
}

void TCaptura::Datos1DataChange() {
    const bool wasDisabled = !BitBtnAceptar->isEnabled();
    BitBtnAceptar->setEnabled(!CdsTmp->isEmpty());
    // Disabled for the length of a query, it has lost the focus, and Enter with it, to "Cancelar".
    if (wasDisabled && BitBtnAceptar->isEnabled() && qobject_cast<QPushButton*>(focusWidget()))
        BitBtnAceptar->setFocus();
}

} // namespace vortil::velto
