#pragma once

#include "data/selection.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace vortil {

/// Asks for criteria and an ordering. It closes as accepted only when every value suits its field.
class CriteriaDialog : public QDialog {
    Q_OBJECT

public:
    struct Choice {
        QString field;
        QString label;
        FieldType type;
    };

    CriteriaDialog(std::vector<Choice> choices, QString datePattern, const Selection& initial);

    /// What the user accepted.
    const Selection& selection() const { return selection_; }
    void accept() override;

private:
    struct CriterionRow {
        QComboBox* field;
        QComboBox* comparison;
        QLineEdit* value;
    };

    struct OrderingRow {
        QComboBox* field;
        QComboBox* direction;
    };

    QWidget* buildCriteria(const Selection& initial);
    QWidget* buildOrderings(const Selection& initial);
    QComboBox* fieldCombo(const QString& name, const QString& field);
    const Choice* choiceOf(const QComboBox& combo) const;
    void addCriterion(const Criterion& criterion);
    void offerComparisons(const CriterionRow& row) const;
    void clearAll();
    Selection read() const;

    std::vector<Choice> choices_;
    QString datePattern_;
    QVBoxLayout* criteriaLayout_ = nullptr;
    std::vector<CriterionRow> criteria_;
    std::vector<OrderingRow> orderings_;
    Selection selection_;
};

} // namespace vortil
