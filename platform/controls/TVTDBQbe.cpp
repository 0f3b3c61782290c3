/*
 * Turns a base query into selections. Each one closes the dataset, builds new SQL from baseText_
 * and the criteria, binds the parameters and opens it again. A click goes through the criteria
 * dialog first, while Vquery and repeatSelection go straight to select. Because baseText_ is kept
 * apart from the generated text, a new selection replaces the last one instead of adding to it.
 */
#include "controls/TVTDBQbe.h"

#include "controls/criteria_dialog.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "core/number_text.h"
#include "ui/application.h"

#include <algorithm>

namespace vortil {

TVTDBQbe::TVTDBQbe(QWidget* parent) : SpeedButton(parent) {
    onEvent(this, &QPushButton::clicked, this, [this] { askAndSelect(); });
}

void TVTDBQbe::SetDataset(SClientDataSet* dataSet) {
    dataSet_ = dataSet;
    baseText_ = dataSet ? dataSet->commandText() : QString();
}

void TVTDBQbe::Inicializar(bool fullAccess) {
    fullAccess_ = fullAccess;
    last_ = {};
    // The dataset may still hold the text that select wrote. Taking that as the base would carry
    // the old criteria into every later selection.
    if (dataSet_ && dataSet_->commandText() != selectedText_)
        baseText_ = dataSet_->commandText();
}

SClientDataSet& TVTDBQbe::dataSet() const {
    if (!dataSet_)
        throw DatabaseError(objectName() + ": el botón no tiene una consulta asignada.");
    return *dataSet_;
}

void TVTDBQbe::Vquery(const QString& condition) {
    if (dataSet_)
        select({.condition = condition});
}

void TVTDBQbe::askAndSelect() {
    // Without fields there is nothing to offer, so the dataset is opened with a condition that no
    // row meets.
    if (dataSet().fields().empty())
        Vquery("1=0");
    std::vector<CriteriaDialog::Choice> offered;
    for (const Field& field : dataSet().fields()) {
        const bool audit = std::ranges::any_of(kAuditFields, [&](const char* name) { return field.key() == name; });
        // A company set by the program is added in select, so the user is not offered that field.
        const bool fixed = company_ && field.key() == kCompanyField;
        if (field.kind() == FieldKind::Data && field.type() != FieldType::Blob && !fixed && (fullAccess_ || !audit))
            offered.push_back({field.name(), field.displayLabel(), field.type()});
    }

    CriteriaDialog dialog(std::move(offered), DateFormat.isEmpty() ? formatSettings().shortDateFormat : DateFormat,
                          Refrescar ? Selection() : last_);
    if (application().showModal(dialog) == QDialog::Accepted) {
        last_ = dialog.selection();
        repeatSelection();
    }
}

void TVTDBQbe::select(Selection selection) {
    SClientDataSet& records = dataSet();
    // Closed before the company check, so a refused selection leaves the dataset closed rather
    // than showing earlier rows.
    records.close();
    if (company_) {
        if (company_->isEmpty())
            throw Error("No hay una empresa activa. Seleccione una empresa.");
        selection.company = toInteger(*company_);
    }
    selection.upperCaseNames = SQLUpperCase;

    const SelectionQuery query = buildSelection(baseText_, selection);
    records.setSql(query.lines);
    // Read back from the dataset, because Inicializar compares it with commandText() and not with
    // the lines passed in.
    selectedText_ = records.commandText();
    for (const Param& param : query.params)
        records.param(param.name).value = param.value;
    records.open();
    // No database orders names as Spanish does, nor as the other one.
    if (!selection.orderings.empty())
        records.sortBy(selection.orderings);
}

} // namespace vortil
