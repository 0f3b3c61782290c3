#include "core/accents.h"

namespace vortil {

QString withoutAccents(QString text) {
    for (QChar& letter : text) {
        if (letter.unicode() > 0x7f && kAccentedLetters.contains(letter))
            letter = letter.decomposition().front();
    }
    return text;
}

} // namespace vortil
