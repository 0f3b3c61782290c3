/*
 * Runs a job on the calling thread and keeps the interface alive from inside the job's own
 * progress calls. Each call may update the window and process waiting events; if the user
 * cancelled during them, an exception unwinds the job and becomes the result false. A job that
 * reports no progress therefore shows no window and can't be cancelled.
 */
#include "preview/long_task.h"

#include "ui/application.h"
#include "ui/widgets.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vortil {
namespace {

// No event gets through before the window is up, so nothing else can be started in between.
constexpr int kQuietMs = 250;
constexpr int kIntervalMs = 50;

// Not derived from std::exception, so a job that catches those lets it through.
struct Cancelled {};

class TaskWindow : public QDialog {
public:
    explicit TaskWindow(const QString& text) : bar_(named<QProgressBar>("BarAvance", this)) {
        setUpDialog(*this, "FrmAvance", application().title);
        setWindowModality(Qt::ApplicationModal);
        setAttribute(Qt::WA_QuitOnClose, false);
        bar_->setMinimumWidth(320);
        bar_->setFormat("%v de %m");
        auto* cancel = named<QDialogButtonBox>("Buttons", QDialogButtonBox::Cancel, this);
        useSuiteGlyphs(*cancel);
        connect(cancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The dialog's own signal covers the Cancel button, Escape and closing the window alike.
        connect(this, &QDialog::rejected, this, [this] { cancelled_ = true; });

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(plainLabel("LblAvance", text, this));
        layout->addWidget(bar_);
        layout->addWidget(cancel);
    }

    void step(int done, int total) {
        if (!nextUpdate_.hasExpired())
            return;
        // The maximum goes first, because QProgressBar ignores a value outside its range.
        bar_->setMaximum(total);
        bar_->setValue(done);
        show();
        application().processMessages();
        if (cancelled_)
            throw Cancelled();
        // Set after the events are handled, so the job gets its full 50 ms however long the
        // repaint took.
        nextUpdate_.setRemainingTime(kIntervalMs);
    }

private:
    QProgressBar* bar_;
    QDeadlineTimer nextUpdate_{kQuietMs};
    bool cancelled_ = false;
};

} // namespace

bool runLongTask(const QString& text, const std::function<void(const report::Progress&)>& job) {
    const Application::ModalScope modal;
    TaskWindow window(text);
    try {
        job([&window](int done, int total) { window.step(done, total); });
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}

} // namespace vortil
