/*
 * Sets up a button that leaves the focus where it is and does not become a dialog's automatic
 * default.
 */
#include "controls/buttons.h"

#include "ui/glyphs.h"

namespace vortil {

SpeedButton::SpeedButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setIconSize({18, 18});
}

void SpeedButton::setGlyph(const QPixmap& bitmap, int states) {
    setIcon(iconOfBitmap(bitmap, states));
}

} // namespace vortil
