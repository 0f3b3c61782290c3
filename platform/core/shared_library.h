#pragma once

#include <QString>

#include <memory>

namespace vortil {

/// A reference to a loaded library, which stays mapped while any reference lives.
class SharedLibrary {
public:
    SharedLibrary() = default;
    /// Check isLoaded() afterwards.
    explicit SharedLibrary(const QString& path);

    /// One more reference to the library that holds `address`.
    static SharedLibrary containing(const void* address);

    bool isLoaded() const { return handle_ != nullptr; }
    /// Why it did not load.
    const QString& errorText() const { return errorText_; }

    /// Null when the library is not loaded or has no such entry.
    template <class Function>
    Function* entry(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    SharedLibrary(const char* path, int flags);
    void* symbol(const char* name) const;

    std::shared_ptr<void> handle_;
    QString errorText_;
};

} // namespace vortil
