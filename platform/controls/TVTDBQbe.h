#pragma once

#include "controls/buttons.h"
#include "data/SClientDataSet.h"
#include "data/selection.h"

namespace vortil {

/// The query-by-example button. A click asks for criteria and opens the dataset with them.
class TVTDBQbe : public SpeedButton {
    Q_OBJECT

public:
    explicit TVTDBQbe(QWidget* parent);

    void SetDataset(SClientDataSet* dataSet);
    /// Takes the dataset's present text as the base from which every selection starts. The audit fields are offered
    /// only with full access.
    void Inicializar(bool fullAccess);
    /// Reopens the dataset with a condition of the program's own, such as " AND 1=0 ", or with none.
    void Vquery(const QString& condition);
    /// Reopens the dataset with the criteria that the user last accepted.
    void repeatSelection() { select(last_); }

    /// Restricts every selection to that company. With an empty code there is no company, and every selection is
    /// refused. A button that is never given a code restricts nothing.
    void setCompany(const QString& code) { company_ = code; }

    /// 1 where the base text has a WHERE clause.
    int Tag = 0;
    /// The pattern in which the user types dates; empty for the process's.
    QString DateFormat;
    /// Field names are written in capitals.
    bool SQLUpperCase = false;
    /// The dialog starts without the criteria of the last selection.
    bool Refrescar = false;

private:
    SClientDataSet& dataSet() const;
    void askAndSelect();
    void select(Selection selection);

    QPointer<SClientDataSet> dataSet_;
    QString baseText_;
    QString selectedText_;
    bool fullAccess_ = false;
    std::optional<QString> company_;
    Selection last_;
};

} // namespace vortil
