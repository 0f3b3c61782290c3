#include "ui/message_box.h"

#include "ui/widgets.h"

#include <QDialogButtonBox>

namespace vortil {

MessageBox::MessageBox(Icon icon, const QString& caption, QString text, StandardButtons buttons)
    : QMessageBox(icon, caption, {}, buttons) {
    setTextFormat(Qt::PlainText);
    // The suite's messages break their lines with a carriage return.
    setText(text.replace("\r\n", "\n").replace('\r', '\n'));
    setFont(suiteFont());
    auto& row = *findChild<QDialogButtonBox*>();
    useSuiteGlyphs(row);
    // Wide enough for its caption, which a short message would cut.
    row.setMinimumWidth(360);
}

} // namespace vortil
