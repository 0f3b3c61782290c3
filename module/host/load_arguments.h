#pragma once

#include <QString>

namespace vortil::velto {

/// The host's arguments 2 to 9.
struct LoadArguments {
    QString protocol;
    QString hostValue;
    QString serverComputer;
    QString userCode;
    QString userValue;
    QString rights;
    QString condition;
    QString versionAndDate;
};

/// Writes them, and the built-in server identities, into the login context.
void storeLoadArguments(const LoadArguments& arguments);

/// Splits `condition` at blanks, outside double quotes. It becomes its first token that begins with "AND", or empty;
/// the tokens that do not begin so go to `gSlCondiciones`.
void ParsearCondicion(QString& condition);

} // namespace vortil::velto
