/*
 * Finds the user type letter in a rights string and turns it into an access level.
 */
#include "shell/rights.h"

#include "core/errors.h"

#include <utility>

namespace vortil::velto {

qint16 typeLetterPosition(const QString& rights) {
    // The order of the letters decides, not their place: "12AC" gives 4, for the C, although the A
    // comes first.
    for (const QChar letter : {u'C', u'D', u'A'}) {
        const qsizetype position = rights.indexOf(letter) + 1;
        if (position > 0 && std::in_range<qint16>(position))
            return static_cast<qint16>(position);
    }
    throw Error("Tipo de Usuario Invalido");
}

Access accessAt(const QString& rights, int position) {
    // A place outside the string yields a null character, which matches no letter and so ends in
    // Denied.
    const auto letterAt = [&](int place) { return place >= 1 && place <= rights.size() ? rights[place - 1] : QChar(); };
    const QChar type = letterAt(position);
    if (type == 'A')
        return Access::Full;
    return type == 'D' || (type == 'C' && letterAt(position + 5) == 'S') ? Access::Granted : Access::Denied;
}

} // namespace vortil::velto
