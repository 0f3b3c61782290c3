#pragma once

#include <QMessageBox>

/// Modal message boxes. Their text is never read as markup, and an empty caption is the application's title.
namespace vortil {

void showMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon, const QString& caption = {});
void showError(const QString& text, const QString& caption = {});
void showInformation(const QString& text);
/// Whether the user answered Yes rather than No.
bool confirm(const QString& question, const QString& caption = {});

} // namespace vortil
