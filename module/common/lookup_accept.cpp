/*
 * Takes the values of the chosen row when a lookup ends and, if a destination dataset is set,
 * writes value k into its field k. The button and the double click both go through collectValues,
 * which stops at the first bad entry and thereby keeps the dialog open.
 */
#include "common/DLLUFORM.h"

#include "ui/dialogs.h"

#include <QScopedValueRollback>

namespace vortil::velto {
namespace {

/// Puts the entry into capitals, or says that it is empty.
bool normalise(QString& entry, const char* list, qsizetype line) {
    // Changes the caller's list entry in place, so the cleaned name is the one used afterwards.
    entry = entry.trimmed().toUpper();
    if (entry.isEmpty())
        showMessage(QString("[Error en %1][Linea (%2) vacia ]").arg(list).arg(line + 1));
    return !entry.isEmpty();
}

} // namespace

void TCaptura::setDestination(DataSet* dataSet, const QStringList& fieldNames) {
    FDataSet = dataSet;
    FDestino = fieldNames;
}

// After a configuration error the dialog stays open, so that a caller never gets half of its values.
void TCaptura::BitBtnAceptarClick() {
    if (collectValues())
        accept();
}

void TCaptura::DBGrid1DblClick() {
    if (!CdsTmp->isEmpty() && collectValues()) {
        // This way out ends in reject, as a cancel does, so the flag is what tells the two apart.
        gBoDobleClick = true;
        reject();
    }
}

bool TCaptura::collectValues() {
    FValores.clear();
    for (qsizetype line = 0; line < FVariables.size(); ++line) {
        QString& name = FVariables[line];
        if (!normalise(name, "VARIABLES", line))
            return false;
        if (FDataSet && !CdsTmp->findField(name)) {
            showMessage("[Error en VARIABLES][no existe variable <" + name + "> en Query ]");
            return false;
        }
        FValores << CdsTmp->field(name).asString();
        if (FDataSet && !writeDestination(line))
            return false;
    }
    return true;
}

bool TCaptura::writeDestination(qsizetype line) {
    // A destination list that is too short is filled up with empty names. With two variables and
    // one destination, the second line is then reported as empty.
    FDestino.resize(std::max(FDestino.size(), line + 1));
    if (!normalise(FDestino[line], "DESTINO", line))
        return false;

    // A dataset that is already being edited needs no permission. If it cannot be put into an
    // editing state, nothing is written, but the value still counts as collected.
    if (!FDataSet->isEditing()) {
        if (FDataSet->isEmpty() && gStPermiteInsertar == "S")
            FDataSet->insert();
        else if (!FDataSet->isEmpty() && gStPermiteEditar == "S")
            FDataSet->edit();
    }
    if (FDataSet->isEditing()) {
        readLookUpField();
        // The raised tag tells the field's owner that the value comes from a lookup.
        Field& field = FDataSet->field(FDestino[line]);
        // A tag of 5 is 1005 during the assignment, and comes back even if that throws.
        const QScopedValueRollback raised(field.Tag, field.Tag + 1000);
        field.setValue(FValores[line]);
    }
    return true;
}

void TCaptura::readLookUpField() {
    if (!gFldCaptura)
        return;
    TVPField& button = *gFldCaptura;
    // Without a field name, the value of an earlier lookup must not remain.
    if (button.LookUpField.isEmpty())
        button.LookUpValue.clear();
    else if (const Field* field = CdsTmp->findField(button.LookUpField.trimmed()))
        button.LookUpValue = field->asString();
    else
        showError(" Error de parametrización de componente [" + button.objectName() + "] campo LookUpField [" +
                  button.LookUpField + "] no encontrado en query de consulta ");
}

} // namespace vortil::velto
