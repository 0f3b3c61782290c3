/*
 * Looks a user up by code and works out which companies to offer. The block is read first, then
 * the rights, and the companies are queried only when both allow it. An unknown code gives no user
 * at all.
 */
#include "server/users.h"

#include <QRegularExpression>

namespace vortil::suite {
namespace {

/// Types A and D may run reports, and type C only with "S" as its fifth flag.
bool mayRunReports(const QString& rights) {
    // The digits before the type letter may be several: "12CNNNNS" passes on its fifth flag, while
    // "1CSSSSN" fails.
    static const QRegularExpression kGranting(R"(^\d+([AD]|C.{4}S))");
    return kGranting.match(rights).hasMatch();
}

} // namespace

std::optional<User> User::find(Database& database, const QString& code) {
    const Param user[] = {{"user", code}};
    const ResultSet found =
        database.query("select der_usua, ind_bloq, men_bloq from gn_usuar where cod_usua = :user", user);
    if (found.rows.empty())
        return std::nullopt;

    const ValueList& row = found.rows.front();
    User result{.rights = row[0].toText()};
    // A block wins over the rights, and only the exact text "S" counts as one.
    if (row[1].toText() == "S") {
        result.blockMessage = row[2].toText().isEmpty() ? "El usuario está bloqueado." : row[2].toText();
    } else if (mayRunReports(result.rights)) {
        const ResultSet companies = database.query("select b.cod_empr, b.nom_empr from gn_uempr a, gn_empre b "
                                                   "where a.cod_empr = b.cod_empr and a.cod_usua = :user "
                                                   "order by b.cod_empr",
                                                   user);
        for (const ValueList& company : companies.rows)
            result.companies.push_back({company[0].toInt(), company[1].toText()});
    }
    return result;
}

} // namespace vortil::suite
