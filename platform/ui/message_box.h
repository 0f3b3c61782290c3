#pragma once

#include <QMessageBox>

namespace vortil {

/// A message box in the suite's look, whose text is never read as markup.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& caption, QString text, StandardButtons buttons = Ok);
};

} // namespace vortil
