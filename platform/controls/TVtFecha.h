#pragma once

#include "controls/buttons.h"

#include <QLineEdit>

namespace vortil {

/// A button that opens a calendar. The form's click handler runs after the calendar has closed.
class TVtFecha : public SpeedButton {
    Q_OBJECT

public:
    static constexpr const char* kNothingPicked = "Unknown";

    explicit TVtFecha(QWidget* parent);

    /// The calendar opens on the date in that edit, and on today while there is none.
    void setEdit(const QLineEdit* edit) { edit_ = edit; }

    /// The day picked at the last click, in the short date format, or kNothingPicked.
    const QString& Fecha() const { return picked_; }

private:
    void pick();

    QString picked_ = kNothingPicked;
    QPointer<const QLineEdit> edit_;
};

} // namespace vortil
