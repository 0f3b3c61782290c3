/*
 * Turns the host's load arguments into the login context that the rest of the module reads. The
 * condition is split into tokens, the first "AND" token staying in gStCondicion, and the server
 * identities are filled in from constants. This has to run before CrearFormas, which starts the
 * login.
 */
#include "host/load_arguments.h"

#include "core/wide_text.h"
#include "host/server_identity.h"
#include "shell/login_context.h"

#include <algorithm>

namespace vortil::velto {
namespace {

/// Without blanks and control characters at either end.
QStringView trimmed(QStringView text) {
    while (!text.isEmpty() && text.front() <= ' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() <= ' ')
        text.chop(1);
    return text;
}

/// Always shortens `rest`. A quote that is never closed takes all of it.
QString takeToken(QStringView& rest) {
    qsizetype end = std::ranges::find_if(rest, [](QChar each) { return each == ' ' || each == '"'; }) - rest.begin();
    if (end < rest.size() && rest[end] == '"') {
        rest = rest.mid(1);
        end = std::ranges::find(rest, QChar('"')) - rest.begin();
    }
    // The exchange returns the old view for left(end) while `rest` moves past the delimiter. From
    // `"AND a = 1" X`, the opening quote is dropped, `end` is 9, the token is `AND a = 1` and
    // `rest` becomes `X`.
    return trimmed(std::exchange(rest, trimmed(rest.mid(end + 1))).left(end)).toString();
}

} // namespace

void ParsearCondicion(QString& condition) {
    QStringList clauses;
    QStringList others;
    for (QStringView rest = condition; !trimmed(rest).isEmpty();) {
        const QString token = takeToken(rest);
        (token.startsWith("AND", Qt::CaseInsensitive) ? clauses : others) << token;
    }
    // value(0) gives an empty text when no token begins with "AND".
    condition = clauses.value(0);
    gSlCondiciones = others;
}

void storeLoadArguments(const LoadArguments& arguments) {
    gStServidor = arguments.serverComputer;
    gStUsuaCarga = arguments.userCode;
    gStDatoCarga = arguments.userValue;
    gStDerechos = arguments.rights;
    gStCondicion = arguments.condition;
    gStDatoHost = arguments.hostValue;
    if (!trimmed(gStCondicion).isEmpty())
        ParsearCondicion(gStCondicion);
    gStProtocolo = arguments.protocol;

    gStGuidDcom = fromWide(kDcomClassId);
    gStNomDcom = fromWide(kDcomProgramId);
    gStGuidNet = fromWide(kBridgeClassId);
    gStNomNet = fromWide(kBridgeProgramId);
    gStPublicT = fromWide(kBridgePublicKeyToken);

    // "A;B" gives version "A" and date "B"; without a ";" the whole text is the version and the
    // date is empty.
    gStVersion = arguments.versionAndDate.section(';', 0, 0);
    gStFecha = arguments.versionAndDate.section(';', 1, 1);
}

} // namespace vortil::velto
