#include "common/DLLUFORM.h"

#include "core/errors.h"

#include <QEvent>
#include <QLineEdit>

namespace vortil::velto {
namespace {

/// The type of the field's present value, which tells more than a database may of its column.
FieldType searchTypeOf(const Field& field) {
    switch (field.value().kind()) {
    case Value::Kind::Integer: return FieldType::Integer;
    case Value::Kind::Real: return FieldType::Float;
    case Value::Kind::Date: return FieldType::DateTime;
    case Value::Kind::Text: return FieldType::Text;
    default: return field.type();
    }
}

} // namespace

bool TCaptura::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtBusqueda && event->type() == QEvent::KeyPress)
        edtBusquedaKeyPress();
    return QDialog::eventFilter(watched, event);
}

void TCaptura::CmbCamposClick() {
    edtBusqueda->clear();
    edtValor->clear();
}

void TCaptura::edtBusquedaKeyPress() {
    gStUltBusqueda = edtBusqueda->text();
}

void TCaptura::edtBusquedaChange() {
    if (edtBusqueda->text().isEmpty() || CmbCampos->currentIndex() < 0)
        return;
    const Field& field = CdsTmp->field(CmbCampos->currentCode());
    Value wanted;
    try {
        wanted = criterionValue(searchTypeOf(field), edtBusqueda->text(), VTDBQbe1->DateFormat);
    } catch (const ConvertError&) {
        // An earlier text that does not suit either would come back for ever.
        edtBusqueda->setText(edtBusqueda->text() == gStUltBusqueda ? QString() : gStUltBusqueda);
        edtValor->clear();
        return;
    }
    CdsTmp->locate(field.key().key(), {wanted}, Match::Leading);
}

void TCaptura::SpeedButton1Click() {
    gStUltBusqueda = edtBusqueda->text();
    // Emptied first, so that the same value can be searched again after moving away from its row.
    edtBusqueda->clear();
    edtBusqueda->setText(edtValor->text());
}

} // namespace vortil::velto
