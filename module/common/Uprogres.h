#pragma once

#include <QBasicTimer>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace vortil::velto {

/// The modeless progress window of a long loop: one Inicializar, then Siguiente and a look at gBoCancel for each step,
/// then Finalizar. Every update lets events through.
class TFrmProgress : public QWidget {
public:
    TFrmProgress();

    void Inicializar(const QString& pStProcNomb, const QString& pStTitulo, int pInMaximo);
    void Inicializar(const QString& pStTitulo, int pInMaximo);
    void Inicializar(int pInMaximo);
    void Finalizar();

    void Titulo(const QString& pStTitulo);
    void Siguiente(const QString& pStMensage);
    /// A total of 0 leaves the maximum as it is.
    void Estado(const QString& pStMensage, int pSmConteo, int pSmTotal = 0);
    void Estado(const QString& pStMensage);
    /// The window has no animation.
    void CopiarArchivoAVI() { gBoActiveAvi = false; }

    int ProgressBarPosition() const { return FProgressBarPosition; }
    int ProgressBarMax() const { return FProgressBarMax; }
    const QString& TituloProgreso() const { return FTituloProgreso; }
    const QString& MensajeProgreso() const { return FMensajeProgreso; }
    void setProgressBarPosition(int position);
    void setProgressBarMax(int maximum);
    void setTituloProgreso(const QString& text);
    void setMensajeProgreso(const QString& text);

    /// The user confirmed Cancel.
    bool gBoCancel = false;
    bool gBoActiveAvi = false;

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void BtnCancelClick();
    void showPosition(int position);

    QProgressBar* ProgressBar1;
    QLabel* lblSubMensaje;
    QLabel* lblMensaje;
    QLabel* LblRelacion;

    int FProgressBarPosition = 0;
    int FProgressBarMax = 0;
    QString FTituloProgreso;
    QString FMensajeProgreso;

    QDeadlineTimer nextPaint_;
    QBasicTimer latePaint_;
};

/// The window of the walk that is running, if any.
extern QPointer<TFrmProgress> FrmProgress;

} // namespace vortil::velto
