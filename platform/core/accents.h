#pragma once

#include <QString>

/// The accents that a search ignores. The ñ is a letter of its own.
namespace vortil {

inline constexpr QStringView kAccentedLetters = u"áàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ";

QString withoutAccents(QString text);

} // namespace vortil
