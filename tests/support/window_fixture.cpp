/*
 * Drives windows through their named controls and reads their texts back. Dialogs are answered by
 * handlers that a test registers in dialogs before the step that opens them, and TearDown fails
 * the test if messages or awaited dialogs are left over.
 */
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>

namespace vortil::test {

void WindowTest::TearDown() {
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(dialogs.takeMissed(), IsEmpty());
}

void WindowTest::answer(bool yes) {
    // The handler runs after answer has returned, so it holds its own copy of yes.
    dialogs.expect("", [yes](QDialog& box) {
        dynamic_cast<QMessageBox&>(box).button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

void WindowTest::expectFile(const QString& dialogName, const QString& path) {
    dialogs.expect(dialogName, [path](QDialog& dialog) { clerk::chooseFile(dialog, path); });
}

void click(const QWidget& window, const QString& name) {
    auto& control = find<QWidget>(window, name);
    // Near the left edge, where a check box has its box.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
}

void type(const QWidget& window, const QString& name, const QString& text) {
    auto& edit = find<QLineEdit>(window, name);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    // The edit inserts the event's text, not its key, so Key_A serves for every letter, "ñ"
    // included.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_A, letter, {});
}

void choose(const QWidget& window, const QString& name, const QString& item) {
    auto& combo = find<QComboBox>(window, name);
    // Without this check, an index of -1 would silently clear the combo's choice.
    if (combo.findText(item) < 0)
        throw Error(name + " does not offer " + item);
    combo.setCurrentIndex(combo.findText(item));
}

QString textOf(const QWidget& window, const QString& name) {
    // Reading the property serves labels, buttons and edits alike; a control without it gives an
    // empty string.
    return find<QObject>(window, name).property("text").toString();
}

void activate(QWidget& window) {
    window.activateWindow();
    // Activation goes through the window system and takes effect later, so keys sent without this
    // wait could miss the window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QStringList column(const QWidget& window, const QString& grid, int index) {
    const QAbstractItemModel& model = *find<QTableView>(window, grid).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, index).data().toString();
    return texts;
}

} // namespace vortil::test
