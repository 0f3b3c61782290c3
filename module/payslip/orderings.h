#pragma once

#include "data/dataset.h"

#include <QRegularExpression>

namespace vortil::velto {

struct EmployeeOrdering {
    const char* caption;
    const char* sqlLine;

    /// The fields that the line names, in its order.
    std::vector<Ordering> keys() const {
        std::vector<Ordering> found;
        for (const QString& field : QString(sqlLine).remove(QRegularExpression(R"(order by|\w+\.|\s)")).split(','))
            found.push_back({field});
        return found;
    }
};

/// By the item index of `RdGrpOrden`.
inline constexpr EmployeeOrdering kOrderings[] = {
    {"Identificación", "order by a.cod_empl, b.ape_empl, b.nom_empl"},
    {"Alfabetico", "order by b.ape_empl, b.nom_empl"},
    {"Centro de Pago", "order by a.cod_cenp, b.ape_empl, b.nom_empl"},
    {"Centro Costo", "order by a.cod_ccos, b.ape_empl, b.nom_empl"},
    {"Dependencia", "order by a.cod_niv1, a.cod_niv2, a.cod_niv3,          a.cod_niv4, a.cod_niv5, a.cod_niv6,"
                    "          a.cod_niv7, a.rmt_nive, b.ape_empl, b.nom_empl"},
};

/// With this one, a payslip names the dependency in place of the cost centre.
inline constexpr int kOrderByDependency = 4;

} // namespace vortil::velto
