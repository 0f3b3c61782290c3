/*
 * Declares a dialog whose facts arrive in a call after construction.
 */
#pragma once

#include <QDialog>

class QFormLayout;

namespace vortil {

/// The suite's About box.
class TFrmGnAcerc : public QDialog {
    Q_OBJECT

public:
    TFrmGnAcerc();

    void PGn_Acercade(const QString& title, const QString& program, const QString& hostDate, const QString& hostVersion,
                      const QString& serverDate, const QString& serverVersion);

private:
    // Belongs to the dialog's layout; PGn_Acercade adds its rows here.
    QFormLayout* facts_;
};

} // namespace vortil
