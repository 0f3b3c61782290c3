/*
 * Lets the user build a Selection from rows of field, comparison and value, followed by ordering
 * rows. The constructor fills the rows from an initial selection. After that, signals keep each
 * row consistent: the field decides which comparisons are offered, and both decide whether a value
 * can be typed. Accepting turns the rows back into a Selection through read(), and a value that
 * does not convert is reported and keeps the dialog open.
 */
#include "controls/criteria_dialog.h"

#include "core/date_text.h"
#include "core/errors.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/glyphs.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vortil {
namespace {

constexpr size_t kFirstRows = 3;
constexpr size_t kMostRows = 12;
constexpr size_t kOrderingRows = 3;

struct ComparisonText {
    Comparison comparison;
    const char* text;
    // Offered for text fields only; offerComparisons leaves these entries out for other types.
    bool textsOnly = false;
};

// The first entry is the fallback when a row's earlier comparison is no longer offered.
constexpr ComparisonText kComparisons[] = {
    {Comparison::Equal, "es igual a"},
    {Comparison::NotEqual, "es distinto de"},
    {Comparison::StartsWith, "empieza por", true},
    {Comparison::Contains, "contiene", true},
    {Comparison::Less, "es menor que"},
    {Comparison::LessOrEqual, "es menor o igual que"},
    {Comparison::Greater, "es mayor que"},
    {Comparison::GreaterOrEqual, "es mayor o igual que"},
    {Comparison::IsEmpty, "está vacío"},
    {Comparison::IsNotEmpty, "no está vacío"},
};

Comparison comparisonOf(const QComboBox& combo) {
    // While the list is being refilled it can be empty; the data is then invalid and reads as 0
    // instead of failing.
    return static_cast<Comparison>(combo.currentData().toInt());
}

bool takesValue(Comparison comparison) {
    return comparison != Comparison::IsEmpty && comparison != Comparison::IsNotEmpty;
}

} // namespace

CriteriaDialog::CriteriaDialog(std::vector<Choice> choices, QString datePattern, const Selection& initial)
    : choices_(std::move(choices)), datePattern_(std::move(datePattern)) {
    setUpDialog(*this, "FrmQbe", "Selección y ordenamientos");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(plainLabel("LblAyuda", "Sin criterios se seleccionan todos los registros.", this));
    layout->addWidget(buildCriteria(initial));
    layout->addWidget(buildOrderings(initial));

    QDialogButtonBox* buttons = acceptOrCancel(*this);
    QPushButton* clear = buttons->addButton("&Limpiar", QDialogButtonBox::ResetRole);
    clear->setObjectName("BtnLimpiar");
    connect(clear, &QPushButton::clicked, this, &CriteriaDialog::clearAll);
    layout->addWidget(buttons);
    // buildCriteria has made at least kFirstRows rows, so there is a front row.
    criteria_.front().field->setFocus();
}

QWidget* CriteriaDialog::buildCriteria(const Selection& initial) {
    auto* box = new QGroupBox("Criterios (se deben cumplir todos)", this);
    auto* layout = new QVBoxLayout(box);
    criteriaLayout_ = new QVBoxLayout;
    layout->addLayout(criteriaLayout_);
    for (const Criterion& criterion : initial.criteria)
        addCriterion(criterion);
    // Five earlier criteria give five rows, while one earlier criterion is filled up to three.
    while (criteria_.size() < kFirstRows)
        addCriterion({});

    auto* add = named<QPushButton>("BtnAgregar", glyphIcon(Glyph::Add), "&Otro criterio", box);
    add->setAutoDefault(false);
    layout->addWidget(add, 0, Qt::AlignLeft);
    connect(add, &QPushButton::clicked, this, [this, add] {
        // New widgets join the end of the tab order, behind the dialog's buttons. Chaining them
        // after the last value field makes Tab follow the rows.
        QWidget* previous = criteria_.back().value;
        addCriterion({});
        const CriterionRow& row = criteria_.back();
        // exchange() returns the earlier control and stores the new one, so the pairs are old
        // value and field, field and comparison, comparison and value.
        for (QWidget* control : std::initializer_list<QWidget*>{row.field, row.comparison, row.value})
            setTabOrder(std::exchange(previous, control), control);
        row.field->setFocus();
        add->setEnabled(criteria_.size() < kMostRows);
    });
    return box;
}

QWidget* CriteriaDialog::buildOrderings(const Selection& initial) {
    auto* box = new QGroupBox("Ordenamiento", this);
    auto* layout = new QFormLayout(box);
    for (size_t at = 0; at < kOrderingRows; ++at) {
        const Ordering ordering = at < initial.orderings.size() ? initial.orderings[at] : Ordering();
        const QString number = QString::number(at + 1);
        const OrderingRow row{fieldCombo("CmbOrden" + number, ordering.field), named<QComboBox>("CmbSentido" + number)};
        row.direction->addItems({"Ascendente", "Descendente"});
        row.direction->setCurrentIndex(ordering.descending ? 1 : 0);
        auto* line = new QHBoxLayout;
        line->addWidget(row.field, 1);
        line->addWidget(row.direction);
        layout->addRow(at == 0 ? "Ordenar por" : "Luego por", line);
        orderings_.push_back(row);
    }
    return box;
}

QComboBox* CriteriaDialog::fieldCombo(const QString& name, const QString& field) {
    // Made without a parent; it gets one when the line that holds it joins the box's layout.
    auto* combo = named<QComboBox>(name);
    combo->addItem("(ninguno)", QString());
    for (const Choice& choice : choices_)
        combo->addItem(choice.label, choice.field);
    // A field that is no longer offered gives -1, which becomes "(ninguno)".
    combo->setCurrentIndex(std::max(combo->findData(field), 0));
    combo->setMinimumWidth(160);
    return combo;
}

const CriteriaDialog::Choice* CriteriaDialog::choiceOf(const QComboBox& combo) const {
    // "(ninguno)" takes entry 0, so entry 3 is choices_[2]. The pointer stays good because
    // choices_ does not change after construction.
    return combo.currentIndex() > 0 ? &choices_[combo.currentIndex() - 1] : nullptr;
}

void CriteriaDialog::addCriterion(const Criterion& criterion) {
    const QString number = QString::number(criteria_.size() + 1);
    const CriterionRow row{fieldCombo("CmbCampo" + number, criterion.field),
                           named<QComboBox>("CmbComparacion" + number),
                           named<QLineEdit>("EdtValor" + number, criterion.value.toText())};
    row.comparison->setMinimumWidth(150);
    row.value->setMinimumWidth(190);
    auto* line = new QHBoxLayout;
    criteriaLayout_->addLayout(line);
    line->addWidget(row.field);
    line->addWidget(row.comparison);
    line->addWidget(row.value);
    criteria_.push_back(row);

    // The row is captured by value: a reference into criteria_ would dangle once the vector grows.
    connect(row.field, &QComboBox::currentIndexChanged, this, [this, row] { offerComparisons(row); });
    connect(row.comparison, &QComboBox::currentIndexChanged, this,
            [this, row] { row.value->setEnabled(choiceOf(*row.field) && takesValue(comparisonOf(*row.comparison))); });
    // The field was set before the signals were connected, so the first fill is made by hand. It
    // must come before the next line, which looks for the comparison among the entries.
    offerComparisons(row);
    row.comparison->setCurrentIndex(row.comparison->findData(static_cast<int>(criterion.comparison)));
}

void CriteriaDialog::offerComparisons(const CriterionRow& row) const {
    const Choice* choice = choiceOf(*row.field);
    const QVariant before = row.comparison->currentData();
    // The refill makes the comparison's index change, and that signal also updates whether the
    // value field is enabled for the new field.
    row.comparison->clear();
    for (const ComparisonText& each : kComparisons) {
        if (!each.textsOnly || (choice && isText(choice->type)))
            row.comparison->addItem(each.text, static_cast<int>(each.comparison));
    }
    // "contiene" survives a change from one text field to another, but on a number it gives way to
    // "es igual a".
    row.comparison->setCurrentIndex(std::max(row.comparison->findData(before), 0));
    row.comparison->setEnabled(choice != nullptr);
    const bool date = choice && isDate(choice->type);
    row.value->setPlaceholderText(date ? "por ejemplo " + formatDate(DateTime::now(), datePattern_) : QString());
}

void CriteriaDialog::clearAll() {
    for (const CriterionRow& row : criteria_) {
        // This is enough to drop a criterion, since read() skips rows without a field. Added rows
        // stay in place.
        row.field->setCurrentIndex(0);
        row.value->clear();
    }
    for (const OrderingRow& row : orderings_)
        row.field->setCurrentIndex(0);
}

Selection CriteriaDialog::read() const {
    Selection selection;
    for (const CriterionRow& row : criteria_) {
        const Choice* choice = choiceOf(*row.field);
        if (!choice)
            continue;
        // The reference holds through this pass, since nothing else is added to the vector until
        // the next row.
        Criterion& criterion = selection.criteria.emplace_back(Criterion{choice->field, comparisonOf(*row.comparison)});
        try {
            // The two tests for emptiness ignore any text left in the disabled value field.
            if (takesValue(criterion.comparison))
                criterion.value = criterionValue(choice->type, row.value->text(), datePattern_);
        } catch (const ConvertError& error) {
            // The user lands on the value that failed, already selected for typing over, and the
            // label in the message tells which field it is.
            row.value->setFocus();
            row.value->selectAll();
            throw ConvertError(choice->label + ": " + messageOf(error));
        }
    }
    for (const OrderingRow& row : orderings_) {
        // Rows left at "(ninguno)" close up: filling only the first and third gives two orderings.
        if (const Choice* choice = choiceOf(*row.field))
            selection.orderings.push_back({choice->field, row.direction->currentIndex() == 1});
    }
    return selection;
}

void CriteriaDialog::accept() {
    application().run(this, [this] {
        try {
            // selection_ changes only when every row converts. On an error QDialog::accept is not
            // reached, so the dialog stays open with the user's input.
            selection_ = read();
            QDialog::accept();
        } catch (const ConvertError& error) {
            showError(messageOf(error));
        }
    });
}

} // namespace vortil
