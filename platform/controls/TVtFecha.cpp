/*
 * A click opens a calendar in a modal dialog and keeps the chosen day as text, which Fecha()
 * returns.
 */
#include "controls/TVtFecha.h"

#include "core/date_text.h"
#include "ui/application.h"
#include "ui/widgets.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace vortil {

TVtFecha::TVtFecha(QWidget* parent) : SpeedButton(parent) {
    onEvent(this, &QPushButton::clicked, this, [this] { pick(); });
}

void TVtFecha::pick() {
    // Reset first, so that a cancelled dialog does not leave the day of an earlier click.
    picked_ = kNothingPicked;
    QDialog dialog;
    setUpDialog(dialog, "FrmCalendario", "Fecha");
    auto* calendar = named<QCalendarWidget>("Calendario", &dialog);
    calendar->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // With no edit, or with text that is not a date, the calendar stays on today.
    if (const std::optional<DateTime> typed = edit_ ? parseDate(edit_->text()) : std::nullopt)
        calendar->setSelectedDate(typed->date());
    // A double click or Enter on a day accepts at once, without the button.
    connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(acceptOrCancel(dialog));
    calendar->setFocus();
    if (application().showModal(dialog) == QDialog::Accepted)
        picked_ = formatDate(DateTime(calendar->selectedDate()));
}

} // namespace vortil
