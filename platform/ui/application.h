#pragma once

#include "core/shared_library.h"

#include <QDialog>
#include <QPointer>

#include <exception>
#include <functional>

namespace vortil {

/// Unwinds a handler whose window is going away; see Application::interrupt(). It is no error, and no std::exception,
/// so that only Application::run() catches it.
struct Interrupted {};

/// The one application object, which a host shares with the modules that it loads. It needs a QApplication.
class Application : public QObject {
    Q_OBJECT

public:
    static Application& instance();

    QString title;
    /// The code of the current company.
    int Tag = 0;
    QString helpFile;
    /// Runs when hint() changes.
    std::function<void()> OnHint;
    /// Shows an error in place of the plain message box. `error` is null for what is no std::exception.
    std::function<void(QObject* sender, const std::exception* error)> OnException;

    /// The tool tip of the control that the pointer is on.
    const QString& hint() const { return hint_; }
    /// That control's tool tip never becomes hint().
    static void leaveOutOfHint(QWidget& control);
    /// Opens `helpFile` in the desktop's viewer.
    void showHelp() const;

    /// Asks the host to end.
    void terminate() { Q_EMIT terminateRequested(); }

    /// Runs an event handler of `owner`. What it throws is shown, and never reaches Qt's event loop.
    void run(QObject* owner, const std::function<void()>& handler) noexcept;
    /// Runs `job` as a handler of `owner`, but lets its errors through.
    void hold(QObject* owner, const std::function<void()>& job);

    // The two ways to let events through. Both may throw Interrupted.
    void processMessages();
    /// Give the dialog no parent: forms disable themselves meanwhile, and Qt would disable it with them.
    int showModal(QDialog& dialog);

    /// Tells whether a handler of `root`, or of an object under it, is running. If so, whatever that handler waits in
    /// is closed and throws Interrupted.
    bool interrupt(const QObject* root);
    /// Destroys `objects` once no handler is running, and only then lets go of the library that holds their code.
    void releaseWhenIdle(std::shared_ptr<void> objects, SharedLibrary code);

    /// While one lives, the application counts as modal. They nest.
    class ModalScope {
    public:
        ModalScope();
        ~ModalScope();
        Q_DISABLE_COPY_MOVE(ModalScope)
    };

Q_SIGNALS:
    void terminateRequested();
    void modalBegan();
    void modalEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Frame;

    struct Leftover {
        SharedLibrary code;
        std::shared_ptr<void> objects; ///< destroyed first
    };

    Application();
    void showException(QObject* sender, const std::exception* error) noexcept;
    void releaseLeftovers();

    QString hint_;
    int modalDepth_ = 0;
    std::vector<Frame*> frames_;
    std::vector<Leftover> leftovers_;
};

inline Application& application() {
    return Application::instance();
}

/// Connects a signal to an event handler of `owner`, which may throw. The handler does not start while `owner` is a
/// disabled widget: Qt clicks a shortcut's button from a timer, even if its form has been disabled meanwhile.
template <class Sender, class Signal>
void onEvent(const Sender* sender, Signal signal, QObject* owner, std::function<void()> handler) {
    QObject::connect(sender, signal, owner, [owner, handler = std::move(handler)] {
        if (const auto* widget = qobject_cast<const QWidget*>(owner); !widget || widget->isEnabled())
            application().run(owner, handler);
    });
}

} // namespace vortil
