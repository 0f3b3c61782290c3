/*
 * Changes the grid's colours from its popup menu and stores them in textos.ini. The menu handlers
 * pass a change to DBGFrm at once and set gBoColores. FormClose tests that flag and, if the user
 * agrees, calls GuardarColores, which reads the colours back from the grid.
 */
#include "shell/UPARAREP.h"

#include "core/ini_file.h"
#include "core/paths.h"
#include "ui/widgets.h"

#include <QAction>
#include <QColorDialog>

namespace vortil::velto {
namespace {

/// The colours that the suite's ini files write by name.
constexpr std::pair<QRgb, const char*> kColorNames[] = {
    {0x000000, "clBlack"},      {0x800000, "clMaroon"},  {0x008000, "clGreen"}, {0x808000, "clOlive"},
    {0x000080, "clNavy"},       {0x800080, "clPurple"},  {0x008080, "clTeal"},  {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},     {0xFF0000, "clRed"},     {0x00FF00, "clLime"},  {0xFFFF00, "clYellow"},
    {0x0000FF, "clBlue"},       {0xFF00FF, "clFuchsia"}, {0x00FFFF, "clAqua"},  {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xA6CAF0, "clSkyBlue"}, {0xFFFBF0, "clCream"}, {0xA0A0A4, "clMedGray"},
};

QString colorText(const QColor& color) {
    for (const auto& [rgb, name] : kColorNames) {
        // rgb() has an opaque alpha and the table's values have none. Going through QColor adds
        // it; compared directly, they would never match.
        if (color.rgb() == QColor(rgb).rgb())
            return name;
    }
    // Blue comes first: red 0x12, green 0x34, blue 0x56 gives $00563412.
    return QString::asprintf("$00%02X%02X%02X", color.blue(), color.green(), color.red());
}

} // namespace

void TfrmFormaReporte::ColoresDefault1Click() {
    DBGFrm->EstablecerColores(false, 'G', {});
    gBoColores = true;
}

void TfrmFormaReporte::DesactivarColores1Click() {
    DBGFrm->EstablecerColores(true, 'G', {});
    gBoColores = true;
}

void TfrmFormaReporte::CustomColor(const QObject* Sender) {
    QColorDialog ColorGrilla(lastChosenColor_);
    setUpDialog(ColorGrilla, "ColorGrilla", "Color");
    if (application().showModal(ColorGrilla) != QDialog::Accepted)
        return;
    // Kept so that the next dialog opens on this colour. A cancelled dialog has returned above,
    // with the grid and the flag untouched.
    lastChosenColor_ = ColorGrilla.selectedColor();

    const std::pair<const QObject*, QChar> letters[] = {{ColorFoco1, 'F'}, {ColorFilaA1, 'A'}, {ColorFilaB1, 'B'}};
    // The mask drops the alpha byte, so the grid gets a plain 0xRRGGBB number.
    for (const auto& [item, letter] : letters) {
        if (Sender == item)
            DBGFrm->EstablecerColores(false, letter, static_cast<int>(lastChosenColor_.rgb() & RGB_MASK));
    }
    gBoColores = true;
}

void TfrmFormaReporte::GuardarColores() {
    IniFile texts(versionFile("textos.ini"));
    texts.setValue("GRILLA", "ColorFilaA", colorText(DBGFrm->colors().ColorFilaA));
    texts.setValue("GRILLA", "ColorFilaB", colorText(DBGFrm->colors().ColorFilaB));
    texts.setValue("GRILLA", "ColorFoco", colorText(DBGFrm->colors().ColorFoco));
    texts.save();
}

} // namespace vortil::velto
