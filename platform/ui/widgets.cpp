/*
 * Gives windows their common look and wiring: font, names, plain-text labels, background colours
 * and button pictures. acceptOrCancel and closeButton differ only in the buttons they ask of
 * buttonsOf, which ties the box to its dialog.
 */
#include "ui/widgets.h"

#include "ui/glyphs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>

namespace vortil {
namespace {

// The dialog becomes the parent and so owns the box. A Close button has the reject role, so it
// ends the dialog through rejected, just as Cancel does.
QDialogButtonBox* buttonsOf(QDialog& dialog, QDialogButtonBox::StandardButtons kinds) {
    auto* buttons = named<QDialogButtonBox>("Buttons", kinds, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    useSuiteGlyphs(*buttons);
    return buttons;
}

} // namespace

QFont suiteFont(QFont::Weight weight) {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setWeight(weight);
    return font;
}

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = named<QLabel>(name, parent);
    // Set before the text, so that Qt never has to guess whether that text is markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void setBackground(QWidget& widget, const QColor& color) {
    // A line edit paints its field with the Base colour; other widgets show their Window colour
    // only when they fill their own background.
    const bool edit = qobject_cast<QLineEdit*>(&widget) != nullptr;
    QPalette palette = widget.palette();
    palette.setColor(edit ? QPalette::Base : QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(!edit);
}

void setUpDialog(QDialog& dialog, const QString& name, const QString& caption) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    dialog.setFont(suiteFont());
}

void disconnectControls(QWidget& window) {
    // The search is recursive, so nested controls are cut off too. Their connections to other
    // receivers stay.
    for (const QObject* control : window.findChildren<QObject*>())
        control->disconnect(&window);
}

void useSuiteGlyphs(QDialogButtonBox& buttons) {
    for (QAbstractButton* button : buttons.buttons()) {
        const QDialogButtonBox::ButtonRole role = buttons.buttonRole(button);
        const bool agrees = role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole;
        button->setIcon(glyphIcon(agrees ? Glyph::Accept : Glyph::Cancel));
    }
}

QDialogButtonBox* acceptOrCancel(QDialog& dialog) {
    return buttonsOf(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

QDialogButtonBox* closeButton(QDialog& dialog) {
    return buttonsOf(dialog, QDialogButtonBox::Close);
}

} // namespace vortil
