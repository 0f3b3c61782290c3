/*
 * Adds the reference data of one company to the sample: payroll concepts, the tree of units with
 * their cost centres, positions, and outside entities. addCatalogue calls the helpers in turn, and
 * everything goes through the caller's RowWriter, which this code never flushes. Codes are fixed
 * or counted from 1, so each company gets the same ones under its own number.
 */
#include "sample/sample_catalogue.h"

#include <algorithm>

namespace vortil::suite::sample {
namespace {

constexpr std::pair<const char*, std::array<const char*, kEntitiesOfEachType>> kEntities[] = {
    {"EPS", {"Cordillera Viva EPS", "Bienestar del Llano EPS", "Vida Serena EPS"}},
    {"AFP", {"Buen Puerto AFP", "Fondo Mañana Segura", "Cosecha Pensiones y Cesantías"}},
    {"BAN", {"Banco del Altiplano", "Banco Ceiba Mayor", "Banco Tres Ríos"}},
    {"COR", {"Corporación Techo Firme", "Corporación La Alcancía", "Corporación Guadual"}},
};

// The concepts come first, because the parameter and prototype rows below name them by code.
void addConcepts(RowWriter& rows, int company) {
    std::vector<Concept> concepts{kSalary, kTransport, kHealth, kPension, kSolidarity, kWithholding, kLoan, kSavings};
    concepts.insert(concepts.end(), std::begin(kOccasional), std::end(kOccasional));
    for (const Concept& each : concepts) {
        rows.add("nm_conce (cod_empr, cod_conc, nom_conc, tip_conc, res_sald)",
                 {company, each.code, each.name, each.code < 100 ? "I" : "D", each.code == kLoan.code ? "S" : "N"});
    }
    rows.add("nm_parco (cod_empr, cod_salu, cod_pens, cod_fons, cod_rete)",
             {company, kHealth.code, kPension.code, kSolidarity.code, kWithholding.code});

    // The writer groups rows by this exact text, so sharing it puts both prototypes into one
    // statement.
    constexpr const char* kPrototype = "nm_tprot (cod_empr, cod_prot, nom_prot, tip_prot)";
    rows.add(kPrototype, {company, 1, "Ahorros de los empleados", "A"});
    rows.add(kPrototype, {company, 2, "Sin conceptos acumulables", "N"});
    rows.add("nm_proto (cod_empr, cod_prot, cod_conc)", {company, 1, kSavings.code});
}

void addTree(RowWriter& rows, int company) {
    constexpr const char* kName = "gn_nivel (cod_empr, cod_arbo, ide_arbo, num_nive, cod_nive, nom_nive)";
    rows.add("gn_arbol (cod_empr, cod_arbo, ide_arbo, cap_fija)", {company, 1, "BI", "S"});
    // Titles take levels 1 to 3 with code 0, which sets them apart from the units stored in the
    // same table.
    int titled = 0;
    for (const char* title : {"Dirección", "Área", "Sección"})
        rows.add(kName, {company, 1, "BI", ++titled, 0, title});

    for (const Unit& unit : kUnits) {
        // The level is the number of codes before the first 0, or all of them if there is none.
        // Codes 2, 3, 0 mean level 2, and the unit's own code is the last one in use, 3. The first
        // code must not be 0, or the index below would fall before the array.
        const auto level = static_cast<int>(std::ranges::find(unit.codes, 0) - unit.codes.begin());
        rows.add(kName, {company, 1, "BI", level, unit.codes[level - 1], unit.name});
        rows.add("gn_anive (cod_empr, cod_arbo, ide_arbo, rmt_aniv, num_nive, cod_nive, rmt_ante)",
                 {company, 1, "BI", unit.id, level, unit.codes[level - 1], unit.parent});
        // Each unit is also a cost centre: unit 7 gets number 107.
        rows.add("gn_ccost (cod_empr, cod_ccos, nom_ccos)", {company, 100 + unit.id, unit.name});
    }
}

} // namespace

void addCatalogue(RowWriter& rows, int company) {
    addConcepts(rows, company);
    addTree(rows, company);
    for (const Position& position : kPositions)
        rows.add("bi_cargo (cod_empr, cod_carg, nom_carg)", {company, position.code, position.name});
    for (const auto& [type, names] : kEntities) {
        // Codes start again at 1 within each type, so "Banco Ceiba Mayor", at index 1, is entity 2
        // of BAN.
        for (int at = 0; at < kEntitiesOfEachType; ++at)
            rows.add("nm_entid (cod_empr, tip_enti, cod_enti, cod_sucu, nom_enti)",
                     {company, type, at + 1, 0, names[at]});
    }
}

} // namespace vortil::suite::sample
