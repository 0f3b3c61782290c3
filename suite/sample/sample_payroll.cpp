/*
 * Fills an empty payroll through a single RowWriter: companies, users and a note first, then for
 * each company its catalogue and its contracts. The rows are flushed at the end, before the
 * database gathers its statistics. Nothing here draws random numbers; the variety comes from the
 * index given to each contract.
 */
#include "sample/sample_payroll.h"

#include "sample/sample_catalogue.h"
#include "sample/sample_contract.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace vortil::suite {
namespace {

// At least six, so that the second company shows each special case too.
constexpr int kSecondCompanyContracts = 8;

/// Two mountains under a sun, in the company's colour.
QByteArray logo(const QColor& color) {
    QImage image(300, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 175, 50));
    painter.drawEllipse(QPoint(200, 85), 48, 48);
    painter.setBrush(color.lighter(165));
    painter.drawPolygon(QPolygon({{120, 190}, {205, 95}, {275, 190}}));
    // Painted after the lighter mountain, which it partly covers.
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({{25, 190}, {115, 50}, {205, 190}}));
    painter.drawRect(25, 198, 250, 12);
    painter.end();

    // The buffer needs no opening: Qt's image writer opens a closed device itself.
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

void addCompanies(RowWriter& rows) {
    constexpr const char* kCompany = "gn_empre (cod_empr, ini_empr, nom_empr, nit_empr, pai_empr, bmp_repo)";
    rows.add(kCompany, {1, "ALBORADA", "Hilados Alborada Andina S.A.S.", 9'004'812'735.0, 57, logo({25, 105, 85})});
    rows.add(kCompany, {2, "CUMBRE", "Empaques Cumbre Añil Ltda.", 8'300'659'142.0, 57, logo({55, 65, 150})});
}

void addUsers(RowWriter& rows) {
    constexpr const char* kUser = "gn_usuar (cod_usua, der_usua, ind_bloq, men_bloq)";
    rows.add(kUser, {"NOMINA", "1DSSSSS", "N", {}});
    rows.add(kUser, {"CONSULTA", "1CNNNNN", "N", {}});
    rows.add(kUser, {"BLOQUEO", "1DSSSSS", "S", "Su usuario está bloqueado. Consulte al administrador."});

    constexpr const char* kGrant = "gn_uempr (cod_usua, cod_empr)";
    for (const char* user : {"ADMIN", "NOMINA", "CONSULTA", "BLOQUEO"})
        rows.add(kGrant, {user, 1});
    // ADMIN alone is granted both companies, which gives a login with a choice to make; the other
    // users have company 1 only.
    rows.add(kGrant, {"ADMIN", 2});
}

} // namespace

void fillWithSample(Database& database, int contracts) {
    RowWriter rows(database);
    addCompanies(rows);
    addUsers(rows);
    rows.add("gn_notas (nom_form, num_nota, tex_nota)",
             {"FrmNmVelto", 1, "La nómina de muestra tiene datos del 01/09/2025 al 30/09/2025, con el prototipo 1."});
    for (const int company : {1, 2}) {
        sample::addCatalogue(rows, company);
        // `contracts` sizes company 1 alone. Indexes start at 0 in both companies, so the second
        // one repeats the first one's employee ids with other data.
        for (int index = 0; index < (company == 1 ? contracts : kSecondCompanyContracts); ++index)
            sample::addContract(rows, company, index);
    }
    rows.flush();
    // Has to follow the flush, since the statistics describe the rows present when it runs.
    database.execute("analyze");
}

} // namespace vortil::suite
