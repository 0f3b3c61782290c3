#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>

class QDialogButtonBox;

/// Small helpers for building the suite's windows.
namespace vortil {

/// Makes a component with its name; its Qt parent owns it.
template <class Component, class... Arguments>
Component* named(const QString& name, Arguments&&... arguments) {
    auto* component = new Component(std::forward<Arguments>(arguments)...);
    component->setObjectName(name);
    return component;
}

/// Arial, 11 pixels high.
QFont suiteFont(QFont::Weight weight = QFont::Normal);

/// A label whose text is never read as markup.
QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent);

/// The colour behind a panel, or behind the text of an edit.
void setBackground(QWidget& widget, const QColor& color);

/// Gives a dialog its name, caption and the suite's font.
void setUpDialog(QDialog& dialog, const QString& name, const QString& caption);

/// From now on, no signal of the window's controls reaches the window's handlers.
void disconnectControls(QWidget& window);

void useSuiteGlyphs(QDialogButtonBox& buttons);
/// "Aceptar" and "Cancelar", which accept and reject the dialog.
QDialogButtonBox* acceptOrCancel(QDialog& dialog);
/// "Cerrar".
QDialogButtonBox* closeButton(QDialog& dialog);

} // namespace vortil
