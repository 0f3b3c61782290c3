/*
 * Wraps dlopen() in a shared handle: copies share it, and the last one to go closes it, after
 * which entries taken from it may dangle.
 */
#include "core/shared_library.h"

#include <QFile>

#include <dlfcn.h>

namespace vortil {

SharedLibrary::SharedLibrary(const QString& path)
    : SharedLibrary(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL) {}

SharedLibrary::SharedLibrary(const char* path, int flags) {
    if (void* handle = dlopen(path, flags))
        handle_.reset(handle, dlclose);
    else
        errorText_ = QString::fromLocal8Bit(dlerror());
}

SharedLibrary SharedLibrary::containing(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return {};
    // RTLD_NOLOAD only adds a reference to what is already loaded.
    return {info.dli_fname, RTLD_NOW | RTLD_NOLOAD};
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

} // namespace vortil
