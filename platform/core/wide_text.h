#pragma once

#include <QString>

#include <cstdlib>
#include <cstring>

/// NUL-terminated UTF-16, as texts travel between the suite's libraries.
namespace vortil {

/// A null pointer reads as an empty text.
inline QString fromWide(const char16_t* text) {
    return QStringView(text).toString();
}

/// Valid while `text` lives unchanged.
inline const char16_t* wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

/// A copy that its receiver releases with free(); null when there is no memory.
inline char16_t* newWide(QStringView text) {
    auto* copy = static_cast<char16_t*>(std::calloc(text.size() + 1, sizeof(char16_t)));
    if (copy && !text.isEmpty())
        std::memcpy(copy, text.utf16(), text.size() * sizeof(char16_t));
    return copy;
}

/// Reads and releases a text made by newWide().
inline QString takeWide(char16_t* text) {
    QString result = fromWide(text);
    std::free(text);
    return result;
}

} // namespace vortil
