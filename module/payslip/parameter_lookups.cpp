#include "payslip/UNmVelto.h"

#include "common/DLLUFORM.h"
#include "common/UGnLibre.h"
#include "core/number_text.h"

#include <QLineEdit>

namespace vortil::velto {
namespace {

QString ofCurrentCompany() {
    return "where cod_empr = " + QString::number(application().Tag);
}

/// Each edit gets the value at its position, and its change handler runs before the next one does.
void lookUpInto(TVPField& button, std::initializer_list<QLineEdit*> edits) {
    if (!Captura->CapturarCampo(button) || button.Valores.isEmpty())
        return;
    qsizetype at = 0;
    for (QLineEdit* edit : edits)
        edit->setText(button.Valores.value(at++));
}

/// The name of the row whose key is `key` followed by the typed code: empty when there is no such row, and none when
/// the code is no 16-bit number or the server fails.
std::optional<QString> nameOf(SClientDataSet& query, ValueList key, const QString& typedCode, const char* nameField) {
    const std::optional<qint16> code = parseSmallInt(typedCode);
    if (!code)
        return std::nullopt;
    key.emplace_back(*code);
    try {
        AbrirConsulta(query, key);
        return query.field(nameField).asString();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void TFrmNmVelto::copyPickedDate(const TVtFecha& button, QLineEdit& edit) {
    if (button.Fecha() != TVtFecha::kNothingPicked)
        edit.setText(button.Fecha());
}

void TFrmNmVelto::VPField1Click() {
    VPField1->SQL = {
        "select tip_enti, cod_enti, nom_enti", "from nm_entid",     ofCurrentCompany(), "  and ((tip_enti = 'COR') or ",
        "       (tip_enti = 'BAN'))",          "  and cod_sucu = 0"};
    lookUpInto(*VPField1, {EdtTipEnti, EdtCodEnti, EdtNomEnti});
}

void TFrmNmVelto::VPFldCodProtClick() {
    VPFldCodProt->SQL = {"select cod_prot, nom_prot, tip_prot from nm_tprot", ofCurrentCompany()};
    lookUpInto(*VPFldCodProt, {EdtCodProt, EdtNomProt});
}

void TFrmNmVelto::EdtTipEntiChange() {
    EdtCodEnti->clear();
    EdtNomEnti->clear();
}

void TFrmNmVelto::EdtCodEntiChange() {
    const QString type = EdtTipEnti->text();
    const QString code = EdtCodEnti->text();
    if (code == "0" && type.isEmpty())
        EdtNomEnti->setText("TODAS");
    else if (isBankOrCorporation(type))
        EdtNomEnti->setText(nameOf(*data_.QryNmEntid, {application().Tag, type}, code, "nom_enti").value_or(QString()));
    else
        EdtNomEnti->clear();
}

/// Unlike the entity's echo, it keeps the last name while the code is not valid.
void TFrmNmVelto::EdtCodProtChange() {
    if (const auto name = nameOf(*data_.QryNmTProt, {application().Tag}, EdtCodProt->text(), "nom_prot"))
        EdtNomProt->setText(*name);
}

} // namespace vortil::velto
