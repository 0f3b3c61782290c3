/*
 * Turns what the user entered in the form into the settings of the data module, and raises an
 * Error with a message for the user at the first value it cannot accept. ValidarParametros leads,
 * with checkEntity and checkPrototype asking the database through hasRow. A failure leaves the
 * settings before it already replaced and those after it as they were, so they form a consistent
 * set only once the method has returned.
 */
#include "payslip/UNmVelto.h"

#include "common/UGnLibre.h"
#include "core/date_text.h"
#include "core/errors.h"
#include "core/number_text.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace vortil::velto {
namespace {

/// From here on, adding 1 would not show in a number's 15 digits, and payslips would share their number.
constexpr double kFirstNumberLimit = 1e15;

void require(bool accepted, const char* message) {
    if (!accepted)
        throw Error(message);
}

// An absent value is refused, but a parsed zero passes.
template <class Type>
Type required(const std::optional<Type>& value, const char* message) {
    if (!value)
        throw Error(message);
    return *value;
}

QString requiredList(QString codes, const char* message) {
    require(!codes.isEmpty(), message);
    return codes;
}

} // namespace

/// Each value goes to the data module as soon as it is accepted; the first check that fails raises.
void TFrmNmVelto::ValidarParametros() {
    data_.gDtFecInic = required(parseDate(EdtFecInic->text()), "Formato de Fecha de Inicial No Válido");
    data_.gDtFecFina = required(parseDate(EdtFecTerm->text()), "Formato de Fecha de Final No Válido");
    data_.gDtFecImpr = required(parseDate(EdtFecImpr->text()), "Formato de Fecha de Impresión No Válido");
    data_.gBoIncFijo = CBIncluirFijos->isChecked();

    const int source = RdGrpTablas->itemIndex();
    // Anything but the two known items is refused, so the choice of table below has no third case.
    require(source == 0 || source == 1, "Fuente de Datos No Válida");
    data_.gStNomTabl = source == 0 ? "nm_preno" : "nm_acumu";
    data_.gStForPago = requiredList(FormasPago(), "No Ha Seleccionado Forma de Pago de Nómina");
    data_.gStTipNomi = requiredList(TiposNomina(), "No Ha Seleccionado Tipos de Nómina");

    // Text that is no number becomes the limit itself, so the next check refuses it with the same
    // message as a number that is too large. The largest whole number accepted is 999999999999999.
    const double firstNumber = parseNumber(EdtSecuencial->text()).value_or(kFirstNumberLimit);
    require(std::abs(firstNumber) < kFirstNumberLimit, "Secuencial Inicial No Válido");
    data_.gExSecuenc = firstNumber;

    checkEntity();
    data_.gSmNoOrden = static_cast<qint16>(RdGrpOrden->itemIndex());
    checkPrototype();
    data_.gBoMosSald = ChkSaldos->isChecked();
}

void TFrmNmVelto::checkEntity() {
    data_.gStTipEnti = EdtTipEnti->text();
    data_.gSmCodEnti = required(parseSmallInt(EdtCodEnti->text()), "Código de Entidad No Válida");
    // Code 0 with an empty type means that no entity was chosen. Code 0 with a type still goes
    // through both checks.
    if (data_.gSmCodEnti == 0 && data_.gStTipEnti.isEmpty())
        return;
    require(isBankOrCorporation(data_.gStTipEnti), "Tipo de Entidad No Válida");
    require(hasRow(*data_.QryNmEntid, {application().Tag, data_.gStTipEnti, data_.gSmCodEnti}),
            "Entidad No Existe en la Base de Datos");
}

void TFrmNmVelto::checkPrototype() {
    data_.gSmCodProt = required(parseSmallInt(EdtCodProt->text()), "Código de Prototipo No Válido");
    const bool exists = hasRow(*data_.QryNmTProt, {application().Tag, data_.gSmCodProt});
    // Written before the check, so that the name box is refreshed even when the prototype is
    // refused.
    EdtNomProt->setText(data_.QryNmTProt->field("nom_prot").asString());
    require(exists, "Prototipo No Exite en la Base de Datos");
}

/// An empty answer is never reused: the row may have been added since.
bool TFrmNmVelto::hasRow(SClientDataSet& query, const ValueList& key) {
    if (query.isEmpty())
        query.close();
    AbrirConsulta(query, key);
    return !query.isEmpty();
}

QString TFrmNmVelto::codeList(const std::vector<CodeBox>& boxes, std::string_view order) {
    QString list;
    // The result follows order and not the sequence of the boxes. Each character in order must
    // have its box.
    for (const char code : order) {
        if (std::ranges::find(boxes, code, &CodeBox::code)->box->isChecked())
            AgregarCodigo(code, list);
    }
    return list;
}

void TFrmNmVelto::AgregarCodigo(char code, QString& list) {
    // Codes A and B give 'A', 'B': the first goes in bare, and later ones bring their comma.
    list += QString(list.isEmpty() ? "'%1'" : ", '%1'").arg(code);
}

} // namespace vortil::velto
