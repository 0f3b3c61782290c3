#pragma once

#include "core/shared_library.h"
#include "menu/launch.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace vortil::suite {

inline constexpr const char* kPayslipModule = "CNmVelto.vrtx";

/// The host's container for a report module: it loads the library, embeds its form, forwards resizes, and unloads
/// when it is closed or destroyed.
class ModuleFrame : public QWidget {
public:
    ModuleFrame();
    ~ModuleFrame() override;

    /// Loads a library of the host's folder. Raises when it, or one of the exports, is missing.
    void load(const QString& fileName, const Launch& launch);
    /// Also closes the library. Does nothing outside a load.
    void unload();

    /// Null outside a load.
    QWidget* form() const { return form_; }

protected:
    bool event(QEvent* event) override;

private:
    void embed(QWidget& form);
    void fitForm();

    QLabel* footer_;
    SharedLibrary library_;
    void (*unload_)() = nullptr;
    void (*resize_)(int height, int width) = nullptr;
    QPointer<QWidget> form_;
};

} // namespace vortil::suite
