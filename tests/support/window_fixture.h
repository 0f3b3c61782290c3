#pragma once

#include "clerk/controls.h"
#include "clerk/dialog_script.h"
#include "support/checks.h"

#include <QTest>

namespace vortil::test {

using clerk::find;

/// For tests that open dialogs. A message that the test does not take, or a dialog that never came, fails it.
class WindowTest : public testing::Test {
protected:
    void TearDown() override;

    QStringList messages() { return dialogs.takeMessages(); }
    /// Answers the next message box with Yes or No.
    void answer(bool yes);
    void expectFile(const QString& dialogName, const QString& path);

    clerk::DialogScript dialogs;
};

/// With the mouse, so a disabled control ignores it.
void click(const QWidget& window, const QString& name);
/// Replaces an edit's text by keys.
void type(const QWidget& window, const QString& name, const QString& text);
/// Picks the item of a combo that reads so.
void choose(const QWidget& window, const QString& name, const QString& item);
/// The `text` property of a control.
QString textOf(const QWidget& window, const QString& name);
/// Makes the window the one that gets keys and shortcuts.
void activate(QWidget& window);
/// The texts of one column of a grid.
QStringList column(const QWidget& window, const QString& grid, int index);

} // namespace vortil::test
