#pragma once

#include "controls/buttons.h"
#include "data/data_source.h"

namespace vortil {

/// The default hints of the suite's navigators, one for each button that any of them has.
const QStringList& BtnHintOpcion();

class NavButton : public SpeedButton {
    Q_OBJECT

public:
    using SpeedButton::SpeedButton;
};

/// The buttons first, prior, next and last over a data source.
class TVNavegador : public QWidget {
    Q_OBJECT

public:
    TVNavegador(DataSource& source, QWidget* parent);

    const QStringList& hints() const { return hints_; }
    /// Hint k goes to button k.
    void setHints(const QStringList& hints);

private:
    QList<NavButton*> buttons_;
    QStringList hints_;
};

} // namespace vortil
