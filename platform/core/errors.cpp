#include "core/errors.h"

namespace vortil {

QString messageOf(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "Memoria insuficiente.";
    return QString::fromUtf8(error.what());
}

QString describe(const std::exception* error) {
    return error ? messageOf(*error) : "Se produjo un error desconocido.";
}

QString quoted(QStringView text) {
    constexpr qsizetype kLongest = 60;
    return "'" + text.left(kLongest).toString().replace(QChar::Null, ' ') + (text.size() > kLongest ? "…'" : "'");
}

} // namespace vortil
