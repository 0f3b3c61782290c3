/*
 * Builds the About dialog in two steps: the constructor lays out the logo, an empty form and the
 * close button, and PGn_Acercade then fills the form with captions and values.
 */
#include "controls/TFrmGnAcerc.h"

#include "controls/logo.h"
#include "ui/widgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>

namespace vortil {

TFrmGnAcerc::TFrmGnAcerc() : facts_(new QFormLayout) {
    setUpDialog(*this, "FrmGnAcerc", "Acerca de VortiL");
    auto* layout = new QVBoxLayout(this);
    // The dialog keeps to the size of its contents, so it grows with the rows that PGn_Acercade
    // adds.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(named<Logo>("ImgVortil", this), 0, Qt::AlignHCenter);
    layout->addLayout(facts_);
    layout->addWidget(closeButton(*this));
    facts_->setVerticalSpacing(5);
}

void TFrmGnAcerc::PGn_Acercade(const QString& title, const QString& program, const QString& hostDate,
                               const QString& hostVersion, const QString& serverDate, const QString& serverVersion) {
    // Rows are appended, so a second call on the same dialog would show the facts twice.
    const auto add = [this](const char* caption, const char* name, const QString& text) {
        QLabel* label = plainLabel(name, text, this);
        label->setFont(suiteFont(QFont::Bold));
        facts_->addRow(caption, label);
    };
    // The parameters give each date before its version, while the rows show the version first.
    add("Reporte:", "LblTitulo", title);
    add("Programa:", "LblPrograma", program);
    add("Versión del cliente:", "LblVersion", hostVersion);
    add("Fecha del cliente:", "LblFecha", hostDate);
    add("Versión del servidor:", "LblSvrVersion", serverVersion);
    add("Fecha del servidor:", "LblSvrFecha", serverDate);
}

} // namespace vortil
