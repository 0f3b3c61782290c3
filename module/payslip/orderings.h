#pragma once

namespace vortil::velto {

struct EmployeeOrdering {
    const char* caption;
    const char* sqlLine;
    /// The same order, carried on until no two contracts tie.
    const char* fields;
};

/// By the item index of `RdGrpOrden`.
inline constexpr EmployeeOrdering kOrderings[] = {
    {"Identificación", "order by a.cod_empl, b.ape_empl, b.nom_empl", "cod_empl;nro_cont"},
    {"Alfabetico", "order by b.ape_empl, b.nom_empl", "ape_empl;nom_empl;cod_empl;nro_cont"},
    {"Centro de Pago", "order by a.cod_cenp, b.ape_empl, b.nom_empl", "cod_cenp;ape_empl;nom_empl;cod_empl;nro_cont"},
    {"Centro Costo", "order by a.cod_ccos, b.ape_empl, b.nom_empl", "cod_ccos;ape_empl;nom_empl;cod_empl;nro_cont"},
    {"Dependencia",
     "order by a.cod_niv1, a.cod_niv2, a.cod_niv3,          a.cod_niv4, a.cod_niv5, a.cod_niv6,"
     "          a.cod_niv7, a.rmt_nive, b.ape_empl, b.nom_empl",
     "cod_niv1;cod_niv2;cod_niv3;cod_niv4;cod_niv5;cod_niv6;cod_niv7;rmt_nive;ape_empl;nom_empl;cod_empl;nro_cont"},
};

/// With this one, a payslip names the dependency in place of the cost centre.
inline constexpr int kOrderByDependency = 4;

} // namespace vortil::velto
