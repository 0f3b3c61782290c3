/*
 * Shows how far a long loop has come and lets the user cancel it while the loop keeps control.
 * Steps update the controls and let pending events through, which is how a click on Cancel gets
 * in; it only sets gBoCancel, and the loop has to act on that. Painting runs at a limited pace,
 * apart from the updates. The position and maximum are remembered as given, while the bar shows
 * them bounded.
 */
#include "common/Uprogres.h"

#include "controls/logo.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/glyphs.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace vortil::velto {
namespace {

// At most one paint in 80 ms, about 12 a second.
constexpr int kPaintIntervalMs = 80;

} // namespace

QPointer<TFrmProgress> FrmProgress;

TFrmProgress::TFrmProgress()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ProgressBar1(named<QProgressBar>("ProgressBar1", this)), lblSubMensaje(plainLabel("lblSubMensaje", {}, this)),
      lblMensaje(plainLabel("lblMensaje", {}, this)), LblRelacion(plainLabel("LblRelacion", {}, this)) {
    setObjectName("FrmProgress");
    setWindowTitle("Estado de proceso: ");
    setFont(suiteFont());
    // Closing this window must not end the application, even if it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(585, 98);
    move(screen()->availableGeometry().center() - rect().center());

    ProgressBar1->setGeometry(160, 40, 417, 14);
    ProgressBar1->setTextVisible(false);
    lblSubMensaje->setGeometry(160, 24, 417, 14);
    lblMensaje->setGeometry(160, 8, 310, 14);
    LblRelacion->setGeometry(476, 8, 100, 14);
    LblRelacion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    named<Logo>("ImgLogo", this)->setGeometry(8, 24, 138, 48);

    auto* BtnCancel = named<QPushButton>("BtnCancel", glyphIcon(Glyph::Cancel), "Cancelar", this);
    BtnCancel->setGeometry(328, 64, 89, 28);
    onEvent(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    FormCreate();
}

void TFrmProgress::FormCreate() {
    gBoCancel = false;
    CopiarArchivoAVI();
    setProgressBarMax(0);
}

void TFrmProgress::FormShow() {
    gBoCancel = false;
    setWindowTitle(FTituloProgreso.isEmpty() ? application().title : FTituloProgreso);
}

void TFrmProgress::Inicializar(const QString& pStProcNomb, const QString& pStTitulo, int pInMaximo) {
    // Set first, because the call below may show the window, and FormShow reads the title.
    setTituloProgreso(pStProcNomb);
    Inicializar(pStTitulo, pInMaximo);
}

void TFrmProgress::Inicializar(const QString& pStTitulo, int pInMaximo) {
    lblMensaje->setText(pStTitulo.trimmed());
    lblSubMensaje->clear();
    setProgressBarMax(std::max(pInMaximo, 0));
    setProgressBarPosition(0);
    application().processMessages();
    // Cleared after the events went through, so that a late Cancel from an earlier walk does not
    // stop this one. If that hid the window, the test below shows it again.
    gBoCancel = false;
    if (!isVisible()) {
        FormShow();
        show();
    }
}

void TFrmProgress::Inicializar(int pInMaximo) {
    Inicializar("Procesando Información ...", pInMaximo);
}

void TFrmProgress::Finalizar() {
    hide();
}

void TFrmProgress::Titulo(const QString& pStTitulo) {
    lblMensaje->setText(pStTitulo);
}

void TFrmProgress::Siguiente(const QString& pStMensage) {
    setMensajeProgreso(pStMensage);
    // Counts from the bounded value on the bar: at 10 of 10 another step asks for 11, and the bar
    // stays at 10.
    setProgressBarPosition(ProgressBar1->value() + 1);
    application().processMessages();
}

void TFrmProgress::Estado(const QString& pStMensage, int pSmConteo, int pSmTotal) {
    setMensajeProgreso(pStMensage);
    // The total goes first, since the position is bounded by it. Going from a maximum of 10 to 30
    // of 50, the other order would leave 10 on the bar.
    if (pSmTotal != 0)
        setProgressBarMax(pSmTotal);
    setProgressBarPosition(pSmConteo);
}

void TFrmProgress::Estado(const QString& pStMensage) {
    setMensajeProgreso(pStMensage);
}

void TFrmProgress::setMensajeProgreso(const QString& text) {
    FMensajeProgreso = text.trimmed();
    lblSubMensaje->setText(FMensajeProgreso);
    application().processMessages();
}

void TFrmProgress::setTituloProgreso(const QString& text) {
    FTituloProgreso = text.trimmed();
    setWindowTitle(FTituloProgreso);
}

void TFrmProgress::setProgressBarMax(int maximum) {
    // Read before the change, because Qt resets a bar whose value lies beyond its new maximum.
    // Going from 8 of 10 to a maximum of 5 thus shows 5/5.
    const int position = ProgressBar1->value();
    FProgressBarMax = maximum;
    // With a maximum of 0, Qt's bar would turn into a busy indicator.
    ProgressBar1->setMaximum(std::max(maximum, 1));
    showPosition(position);
}

void TFrmProgress::setProgressBarPosition(int position) {
    FProgressBarPosition = position;
    showPosition(position);
}

void TFrmProgress::showPosition(int position) {
    // Uses the remembered maximum, not the bar's, which is at least 1. With a maximum of 0 the
    // label therefore reads 0/0.
    const int maximum = std::max(FProgressBarMax, 0);
    ProgressBar1->setValue(std::clamp(position, 0, maximum));
    LblRelacion->setText(QString::number(ProgressBar1->value()) + '/' + QString::number(maximum) + ' ');
}

void TFrmProgress::BtnCancelClick() {
    if (confirm("Esta seguro de cancelar el proceso?")) {
        gBoCancel = true;
        hide();
    }
}

bool TFrmProgress::event(QEvent* event) {
    // A close from the window system is swallowed; one from the program goes through.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    // The controls always hold the present state, but painting it at every step would set the pace of the loop.
    if (event->type() == QEvent::UpdateRequest) {
        // The deadline starts out expired, so the first paint is immediate. A request 30 ms after
        // a paint starts a timer of about 51 ms, and further requests until then are covered by
        // that one timer.
        if (!nextPaint_.hasExpired()) {
            if (!latePaint_.isActive())
                latePaint_.start(static_cast<int>(nextPaint_.remainingTime()) + 1, this);
            return true;
        }
        nextPaint_.setRemainingTime(kPaintIntervalMs);
    }
    return QWidget::event(event);
}

void TFrmProgress::timerEvent(QTimerEvent* /*event*/) {
    // A QBasicTimer repeats until it is stopped, and one late paint is enough.
    latePaint_.stop();
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

} // namespace vortil::velto
