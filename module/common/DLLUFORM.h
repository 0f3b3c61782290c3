#pragma once

#include "controls/TVTDBQbe.h"
#include "controls/TVortilDBgrid.h"
#include "controls/TVtCmbCodigo.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vortil::velto {

/// The lookup dialog: the user picks a row of a server query, and the caller gets some of its values as texts.
class TCaptura : public QDialog {
public:
    TCaptura();

    /// Runs the lookup that the button describes. On true, `button.Valores` holds one value for each of its
    /// `Variables`; on false it is untouched.
    bool CapturarCampo(TVPField& button);
    bool CapturarDatos(SDCOMConnection* connection, const QStringList& sqlLines, const QStringList& variables,
                       QStringList& values, const QStringList& titles, const QString& caption);

    /// Has the lookup that is running also write variable k into field k of the dataset's current record.
    void setDestination(DataSet* dataSet, const QStringList& fieldNames);

    /// "S" lets a lookup put its destination dataset into that state.
    QString gStPermiteInsertar;
    QString gStPermiteEditar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtonPanel();
    void buildLogoPanel();
    void buildSearchRow();
    void buildGrid();

    void prepareQuery(SDCOMConnection* connection, const QStringList& sqlLines);
    void FormShow();
    void CdsTmpAfterOpen();
    void Datos1DataChange();

    void BitBtnAceptarClick();
    void DBGrid1DblClick();
    bool collectValues();
    bool writeDestination(qsizetype line);
    void readLookUpField();

    void CmbCamposClick();
    void edtBusquedaKeyPress();
    void edtBusquedaChange();
    void SpeedButton1Click();

    SClientDataSet* CdsTmp;
    DataSource* Datos1;
    QPushButton* BitBtnAceptar = nullptr;
    TVTDBQbe* VTDBQbe1 = nullptr;
    QLabel* LblVersion = nullptr;
    TVtCmbCodigo* CmbCampos = nullptr;
    QLineEdit* edtBusqueda = nullptr;
    QLineEdit* edtValor = nullptr;
    TVortilDBgrid* DBGrid1 = nullptr;

    // The state of the lookup that is running.
    bool FBoAbrir = true; ///< list all rows at once, without asking for criteria
    QStringList FValores;
    QStringList FVariables;
    QStringList FDestino;
    QPointer<DataSet> FDataSet;
    bool gBoDobleClick = false;
    QStringList gSlTitulos;
    QPointer<TVPField> gFldCaptura;
    QString gStUltBusqueda;
};

/// The module's one lookup dialog, while the module is loaded.
extern QPointer<TCaptura> Captura;

} // namespace vortil::velto
