#include "host/life_cycle.h"

#include "common/DLLUFORM.h"
#include "payslip/UNmVelto.h"
#include "ui/widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPixmapCache>

namespace vortil::velto {
namespace {

/// The objects of one load. The form is only watched, since the host becomes its Qt parent and may destroy it.
struct Forms {
    std::unique_ptr<TDtmNmVelto> dataModule;
    QPointer<TFrmNmVelto> mainForm;
    std::unique_ptr<TCaptura> lookup;

    Forms() = default;
    ~Forms() {
        delete mainForm;
        // Qt keeps its drawings of the form's controls by their palettes, which no later form will have.
        QPixmapCache::clear();
    }
    Q_DISABLE_COPY_MOVE(Forms)
};

/// Not a smart pointer: a host that ends without unloading has no QApplication left by the time that one would run.
Forms* loaded = nullptr;

} // namespace

QPointer<TfrmFormaReporte> FrmPrincipal;

void CrearFormas() {
    Application::instance(); // raises when the host has no QApplication, where a widget would abort
    Forms* const forms = loaded = new Forms;
    forms->dataModule = std::make_unique<TDtmNmVelto>();
    DtmNmVelto = forms->dataModule.get();
    FrmNmVelto = forms->mainForm = new TFrmNmVelto(*forms->dataModule);

    // Not by showing it: a window that the window manager has begun to adopt can't safely be embedded any more.
    forms->mainForm->startUp();
    // The host may have unloaded while the login showed a message.
    if (loaded != forms)
        return;
    forms->lookup = std::make_unique<TCaptura>();
    Captura = forms->lookup.get();
    FrmPrincipal = FrmNmVelto;
}

void freeForms() {
    std::shared_ptr<Forms> forms(std::exchange(loaded, nullptr));
    if (!forms)
        return;
    FrmPrincipal = nullptr;
    FrmNmVelto = nullptr;
    Captura = nullptr;
    DtmNmVelto = nullptr;
    TFrmNmVelto* const form = forms->mainForm;
    if (!form)
        return;

    // Taken from the host first, which may destroy its container as soon as it is given a chance.
    form->setParent(nullptr);
    QCloseEvent closing;
    QCoreApplication::sendEvent(form, &closing);
    form->restoreApplicationEvents();
    // The lookup dialog runs only inside a handler of the form.
    if (application().interrupt(form)) {
        // The signal that is being delivered may have further handlers.
        disconnectControls(*form);
        application().releaseWhenIdle(std::move(forms), SharedLibrary::containing(&loaded));
    }
}

} // namespace vortil::velto
