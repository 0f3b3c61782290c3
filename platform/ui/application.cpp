/*
 * Runs event handlers, dialogs and waits on a common stack of frames, so that a handler can be
 * interrupted when its window goes away. run and hold push a frame with an owner; processMessages
 * and showModal push a wait. interrupt marks frames, and a marked wait throws Interrupted once its
 * events are done, which unwinds the handler up to run. Objects given to releaseWhenIdle are kept
 * until the stack is empty. The frames nest strictly, since each lives on the C++ stack of its
 * call.
 */
#include "ui/application.h"

#include "core/errors.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <algorithm>

namespace vortil {
namespace {

constexpr const char* kNoHint = "leftOutOfHint";

bool isUnder(const QObject* object, const QObject* root) {
    // False for a null object, such as a wait's owner or an owner already destroyed.
    while (object && object != root)
        object = object->parent();
    return object != nullptr;
}

} // namespace

/// An entry of the call stack: a running handler, which has an owner, or a wait for events.
class Application::Frame {
public:
    explicit Frame(QObject* handlerOwner, QDialog* openDialog = nullptr)
        : owner(handlerOwner), dialog(openDialog), waits(handlerOwner == nullptr) {
        std::vector<Frame*>& frames = instance().frames_;
        // An interrupted handler that was not unwound yet gets no further wait.
        interrupted = waits && !frames.empty() && !frames.back()->waits && frames.back()->interrupted;
        frames.push_back(this);
    }

    ~Frame() {
        Application& shared = instance();
        shared.frames_.pop_back();
        // Not at once: the caller may itself be code of what is to be released.
        if (shared.frames_.empty() && !shared.leftovers_.empty())
            QTimer::singleShot(0, &shared, &Application::releaseLeftovers);
    }

    Q_DISABLE_COPY_MOVE(Frame)

    void throwIfInterrupted() const {
        if (interrupted)
            throw Interrupted();
    }

    // The handler may destroy its own owner. The pointer is then null, and so is the sender that
    // showException gets.
    QPointer<QObject> owner;
    QDialog* dialog;
    bool waits;
    bool interrupted = false;
};

Application& Application::instance() {
    // The object is a child of qApp and dies with it. The QPointer notices, and a later
    // QApplication gets a new one.
    static QPointer<Application> shared;
    if (!shared) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            throw Error("El programa anfitrión no ha creado su QApplication.");
        shared = new Application;
    }
    return *shared;
}

Application::Application() : QObject(qApp), title("VortiL") {
    auto* spanish = new QTranslator(this);
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(spanish);
    qApp->installEventFilter(this);
    // Leftovers are widgets, which must go before the QApplication does.
    qAddPostRoutine([] { instance().releaseLeftovers(); });
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return false;
    const auto* control = qobject_cast<const QWidget*>(watched);
    if (control && !control->toolTip().isEmpty() && !control->property(kNoHint).toBool()) {
        const QString tip = event->type() == QEvent::Enter ? control->toolTip() : QString();
        // exchange stores the new tip and returns the old one, so OnHint runs only on a real
        // change. Leaving a control clears the hint.
        if (std::exchange(hint_, tip) != tip && OnHint)
            run(watched, OnHint);
    }
    return false;
}

void Application::leaveOutOfHint(QWidget& control) {
    control.setProperty(kNoHint, true);
}

void Application::showHelp() const {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile)))
        throw Error(QString("No se pudo abrir el archivo de ayuda %1.").arg(helpFile));
}

void Application::run(QObject* owner, const std::function<void()>& handler) noexcept {
    const Frame frame(owner);
    try {
        handler();
    } catch (const Interrupted&) {
        return;
    } catch (const std::exception& error) {
        // The frame is still on the stack here, so the handler counts as running while its error
        // is on show.
        showException(frame.owner, &error);
    } catch (...) {
        showException(frame.owner, nullptr);
    }
}

void Application::hold(QObject* owner, const std::function<void()>& job) {
    const Frame frame(owner);
    job();
}

void Application::showException(QObject* sender, const std::exception* error) noexcept {
    const auto showPlainly = [this](const QString& text) {
        MessageBox box(QMessageBox::Critical, title, text);
        showModal(box);
    };
    try {
        try {
            // A copy, since the handler may be replaced while its dialog is open.
            if (const auto handler = OnException)
                handler(sender, error);
            else
                showPlainly(describe(error));
        } catch (const std::exception& failure) {
            // The application's own handler failed, so its failure is shown in the plain box.
            showPlainly(messageOf(failure));
        }
    } catch (const Interrupted&) {
        return;
    } catch (...) {
        qWarning("An error could not be shown: %s", error ? error->what() : "unknown");
    }
}

void Application::processMessages() {
    const Frame frame(nullptr);
    QCoreApplication::processEvents();
    frame.throwIfInterrupted();
}

int Application::showModal(QDialog& dialog) {
    const Frame frame(nullptr, &dialog);
    int result = QDialog::Rejected;
    {
        const ModalScope modal;
        // Otherwise closing the dialog as the last visible window could make Qt end the program.
        dialog.setAttribute(Qt::WA_QuitOnClose, false);
        if (!frame.interrupted)
            result = dialog.exec();
    }
    frame.throwIfInterrupted();
    return result;
}

bool Application::interrupt(const QObject* root) {
    const auto first = std::ranges::find_if(frames_, [&](const Frame* frame) { return isUnder(frame->owner, root); });
    // The handlers above the last wait are the ones that ask for this, and they go on.
    const auto end = std::find_if(frames_.rbegin(), frames_.rend(), std::mem_fn(&Frame::waits)).base();
    const bool running = first != frames_.end();
    // A copy, since closing a dialog can run slots that push and pop frames. If the first match
    // lies above the last wait, max makes the range empty, yet the result is still true.
    for (Frame* frame : std::vector(first, std::max(first, end))) {
        frame->interrupted = true;
        if (frame->dialog)
            frame->dialog->done(QDialog::Rejected);
    }
    return running;
}

void Application::releaseWhenIdle(std::shared_ptr<void> objects, SharedLibrary code) {
    // Its destructor runs after the push below. If no other frame is left, it starts the timer;
    // otherwise the outermost frame does so when it ends.
    const Frame schedulesTheRelease(nullptr);
    leftovers_.push_back({std::move(code), std::move(objects)});
}

void Application::releaseLeftovers() {
    // The timer may fire inside the wait of a newer handler. Nothing is released then, and the end
    // of that handler's frame starts another timer.
    if (frames_.empty())
        leftovers_.clear();
}

Application::ModalScope::ModalScope() {
    // Only the outermost scope emits: the depth goes from 0 to 1 here and from 1 to 0 in the
    // destructor.
    if (instance().modalDepth_++ == 0)
        Q_EMIT instance().modalBegan();
}

Application::ModalScope::~ModalScope() {
    if (--instance().modalDepth_ == 0)
        Q_EMIT instance().modalEnded();
}

} // namespace vortil
