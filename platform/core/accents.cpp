#include "core/accents.h"

namespace vortil {

QString withoutAccents(QString text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const QChar letter = text.at(at); letter.unicode() > 0x7f && kAccentedLetters.contains(letter))
            text[at] = letter.decomposition().front();
    }
    return text;
}

} // namespace vortil
