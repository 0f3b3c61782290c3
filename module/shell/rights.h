#pragma once

#include <QString>

/// The rights string: the digits of the user's home company, the user type letter, then flag letters.
namespace vortil::velto {

enum class Access { Denied, Granted, Full };

/// Where the first "C" is, else the first "D", else the first "A", counted from 1. Raises when there is none.
qint16 typeLetterPosition(const QString& rights);

/// What the letter at that position grants. Type C needs an "S" five places further on.
Access accessAt(const QString& rights, int position);

} // namespace vortil::velto
