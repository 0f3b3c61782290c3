/*
 * Runs a report module from a shared library inside the menu's window. load looks up the module's
 * entries, starts it and turns the window number it returns into a widget, which embed makes a
 * child of the frame. From then on event has fitForm place the form and the footer whenever the
 * size changes. unload ends the module, and is reached from closing, from the destructor and from
 * the next load.
 */
#include "menu/module_frame.h"

#include "core/errors.h"
#include "core/paths.h"
#include "core/wide_text.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QScreen>

namespace vortil::suite {
namespace {

using Text = const char16_t*;
using LoadEntry = std::uintptr_t(Text, Text, Text, Text, Text, Text, Text, Text, Text);

// What a module expects its container to keep for itself.
constexpr int kFooterHeight = 18;
constexpr int kBorder = 1;

/// The screen, less what a window manager may put around the window.
QSize roomFor(const QWidget& window) {
    // Margins count from the left, top, right and bottom: 1920 by 1080 leaves 1912 by 1044.
    return window.screen()->availableSize().shrunkBy({4, 32, 4, 4});
}

template <class Entry>
Entry* requireExport(const SharedLibrary& library, const QString& fileName, const char* name) {
    if (auto* entry = library.entry<Entry>(name))
        return entry;
    throw Error(QString("El módulo %1 no tiene la función %2.").arg(fileName, name));
}

} // namespace

ModuleFrame::ModuleFrame() : footer_(plainLabel("LblMenu", {}, this)) {
    setObjectName("FrmMenu");
    setWindowTitle("Menú VORTIL HCM");
    footer_->setFont(suiteFont());
    footer_->setIndent(6);
    resize(QSize(940, 680).boundedTo(roomFor(*this)));
}

ModuleFrame::~ModuleFrame() {
    unload();
}

void ModuleFrame::load(const QString& fileName, const Launch& launch) {
    unload();
    const SharedLibrary library(hostFile(fileName));
    if (!library.isLoaded())
        throw Error(QString("No se pudo cargar el módulo %1: %2").arg(fileName, library.errorText()));
    auto* const loadModule = requireExport<LoadEntry>(library, fileName, "VMvLoadDllW");
    auto* const resizeModule = requireExport<void(int, int)>(library, fileName, "CambiarTamano");
    // The last lookup that can throw. A missing export therefore leaves the members as unload left
    // them, with nothing half loaded.
    unload_ = requireExport<void()>(library, fileName, "VMvUnLoadDll");
    resize_ = resizeModule;
    // Kept before the module runs, so that an unload during its start finds what it has to end.
    library_ = library;

    const std::uintptr_t window =
        loadModule(u"", wide(launch.protocol), wide(launch.sessionMark), wide(launch.serverComputer), wide(launch.user),
                   wide(launch.userValue), wide(launch.rights), wide(launch.condition), wide(launch.versionAndDate));
    // The number must belong to a widget of this process, or the search gives null. An empty
    // unload_ then means that the frame was unloaded while the module was starting, which is no
    // error.
    if (QWidget* form = QWidget::find(window))
        embed(*form);
    else if (unload_)
        throw Error(QString("El módulo %1 no entregó su ventana.").arg(fileName));
}

void ModuleFrame::embed(QWidget& form) {
    form_ = &form;
    footer_->setText(form.windowTitle());
    form.setParent(this);
    // Needs form_ and the new parent, and comes before show so that the form appears at its final
    // size.
    fitForm();
    form.show();
    form.setFocus();
}

void ModuleFrame::unload() {
    form_ = nullptr;
    resize_ = nullptr;
    // Taken first: the module may show a dialog, and the frame be asked to unload once more meanwhile.
    const SharedLibrary library = std::exchange(library_, {});
    // A nested call finds null here and does nothing. The local library lasts until the function
    // returns, after the module's own code has finished.
    if (const auto unloadModule = std::exchange(unload_, nullptr))
        unloadModule();
}

/// Not by a layout, which would place the form before the module has been told its new limits.
void ModuleFrame::fitForm() {
    const QMargins kept(kBorder, 0, kBorder, kFooterHeight);
    footer_->setGeometry(0, height() - kFooterHeight, width(), kFooterHeight);
    if (!form_)
        return;
    // A hint of 600 by 400 asks for a frame of 602 by 418. This may enlarge the frame, so its size
    // is read only afterwards.
    setMinimumSize(form_->minimumSizeHint().grownBy(kept).boundedTo(roomFor(*this)));
    // Height comes first, and both are the frame's full measures, not the form's.
    resize_(height(), width());
    // In a frame of 940 by 680 the form gets 938 by 662, starting at x = 1.
    form_->setGeometry(rect() - kept);
}

bool ModuleFrame::event(QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        fitForm();
    else if (event->type() == QEvent::Close)
        unload();
    return QWidget::event(event);
}

} // namespace vortil::suite
