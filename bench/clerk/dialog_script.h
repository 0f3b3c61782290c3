#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <list>

namespace vortil::clerk {

/// Answers the application's modal dialogs, so that nothing ever waits for a click.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    DialogScript();

    /// Has `step` work the next dialog of that object name; a message box has the name "". A dialog that the step
    /// leaves open is cancelled.
    void expect(const QString& name, Step step) { steps_.emplace_back(name, std::move(step)); }
    /// The names of the dialogs that were expected and did not come. They are expected no more.
    QStringList takeMissed();

    /// The texts of the message boxes since the last call, among them one for each dialog that was not expected and
    /// each step that failed.
    QStringList takeMessages() { return std::exchange(messages_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QDialog& dialog);

    std::list<std::pair<QString, Step>> steps_;
    QStringList messages_;
};

} // namespace vortil::clerk
