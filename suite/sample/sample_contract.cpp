/*
 * Invents one contract and hands its rows to the RowWriter. The constructor draws a position and a
 * salary; write() then adds the employee, the contract, its affiliations, perhaps an assignment,
 * and the payroll entries, where the earnings give the base for the deductions. Every random
 * choice comes from one engine seeded with company and index, so adding, dropping or moving a draw
 * changes what follows it in that contract but leaves the other contracts alone. The special cases
 * depend on the index only.
 */
#include "sample/sample_contract.h"

#include "sample/sample_catalogue.h"
#include "sample/sample_period.h"

#include <cmath>
#include <random>

namespace vortil::suite::sample {
namespace {

constexpr const char* kNames[] = {"Ana María", "Andrés",     "Camila",      "Carlos Julio", "Diana",
                                  "Édgar",     "Fabián",     "Gloria Inés", "Héctor",       "Isabel",
                                  "Jairo",     "Juliana",    "Leonor",      "Luis Ángel",   "Marcela",
                                  "Nicolás",   "Olga Lucía", "Ramón",       "Sofía",        "Yolanda"};
constexpr const char* kSurnames[] = {"Acosta",   "Álvarez", "Barragán", "Cárdenas", "de la Cruz", "Díaz",   "Duque",
                                     "Escobar",  "Forero",  "Gómez",    "Guzmán",   "Henao",      "Ibáñez", "Jiménez",
                                     "Londoño",  "Muñoz",   "Muzo",     "Núñez",    "Ñañez",      "Ospina", "Peña",
                                     "Quintero", "Rincón",  "Suárez",   "Téllez",   "Valencia",   "Zapata"};
constexpr const char* kPlaces[] = {"Sede norte", "Sede sur", "Piso 2", "Piso 3", "Bodega 1"};
// Repeated values are weights: five draws in eight give "G".
constexpr const char* kPaymentForms[] = {"G", "G", "G", "G", "G", "E", "D", "C"};
constexpr double kMinimumWage = 1'423'500;

/// The special cases come round once in this many contracts, all but the one without entries.
constexpr int kCycle = 40;
// Remainders of the index, so contract 43 has an ended assignment like contract 3. kNoEntries is
// compared with the index itself: contract 44 does have entries.
enum Case { kActiveAssignment = 0, kManyLines = 2, kEndedAssignment = 3, kNoEntries = 4, kChangedEntity = 5 };

class Contract {
public:
    // The lower of two draws makes the first, worse paid positions more frequent. The second draw
    // stops one short of the table's end, so position_ is at most 9 of 0 to 10 and addAssignment()
    // can take the next position. The members are initialised in the order of their declaration:
    // random_ must come before position_, and position_ before salary_.
    Contract(RowWriter& rows, int company, int index)
        : rows_(rows), random_(company * 1'000'003U + index), company_(company), index_(index),
          id_(1'010'200'300.0 + index * 7'919.0),
          position_(std::min(below(std::size(kPositions)), below(std::size(kPositions) - 1))),
          salary_(kPositions[position_].salary + 10'000 * below(30)) {}

    void write() {
        addEmployee();
        addContractRow();
        addAffiliations();
        if (is(kActiveAssignment) || is(kEndedAssignment))
            addAssignment();
        if (index_ != kNoEntries)
            addDeductions(addEarnings());
    }

private:
    // The standard fixes this engine's numbers, but not those of its distributions.
    int below(size_t limit) { return static_cast<int>(random_() % limit); }
    // The draw comes first, so it is used up even where kManyLines makes the answer true
    // regardless.
    bool oneIn(int cases) { return below(cases) == 0 || is(kManyLines); }
    bool is(Case special) const { return index_ % kCycle == special; }

    template <class Item, size_t Count>
    const Item& anyOf(const Item (&items)[Count]) {
        return items[below(Count)];
    }

    // Puts the three key columns before the given ones, so `columns` and `values` must match in
    // order and leave the keys out.
    void add(const std::string& table, const std::string& columns, ValueList values) {
        values.insert(values.begin(), {company_, id_, QString::number(2'000 + index_)});
        rows_.add(table + " (cod_empr, cod_empl, nro_cont, " + columns + ")", values);
    }

    void addEmployee() {
        const QString firstSurname = anyOf(kSurnames);
        rows_.add("bi_emple (cod_empr, cod_empl, nom_empl, ape_empl, cod_inte, tel_trab, dir_part)",
                  {company_, id_, anyOf(kNames), firstSurname + ' ' + anyOf(kSurnames),
                   QString::number((index_ + 1) % 1'000'000), QString::number(100 + below(400)), anyOf(kPlaces)});
    }

    void addContractRow() {
        // A unit's id is its place in kUnits counted from 1, so unit 4 is kUnits[3]. This holds
        // while the table stays in order of id without gaps.
        const Unit& unit = kUnits[anyOf(kStaffedUnits) - 1];
        add("nm_contr",
            "ind_acti, cod_tnom, cod_ccos, cod_cenp, cod_gpro, sue_basi, con_fij1, con_fij2, con_fij3, cod_carg, "
            "cod_niv1, cod_niv2, cod_niv3, cod_niv4, cod_niv5, cod_niv6, cod_niv7, rmt_nive, "
            "act_esta, act_usua, act_hora, fec_ingr, tip_rete, cod_arbo, ide_arbo, for_pago",
            // clang-format off
            {"A", 1, 100 + unit.id, 1 + below(3), 1, salary_, oneIn(4) ? 150'000.0 : 0.0, 0.0, 0.0, kPositions[position_].code,
             unit.codes[0], unit.codes[1], unit.codes[2], 0, 0, 0, 0, unit.id,
             "M", "ADMIN", DateTime(kSampleStart.addDays(-5), QTime(9, 30)), DateTime(kSampleStart.addDays(-60 - below(5'000))),
             oneIn(5) ? "2" : "1", 1, "BI", anyOf(kPaymentForms)});
        // clang-format on
    }

    void addAffiliations() {
        for (const std::string_view type : {"EPS", "AFP", "BAN"}) {
            const int entity = 1 + below(kEntitiesOfEachType);
            // The changed entity starts on the day after the period, so the previous one still
            // applies within it. That one is entity % 3 + 1, which always differs from the new
            // one: 1 gives 2, and 3 gives 1.
            const bool changes = is(kChangedEntity) && type == "EPS";
            add("nm_cuent", "tip_enti, cod_enti, fec_inic, ant_enti, nro_cuen",
                {type.data(), entity, DateTime(changes ? kSampleEnd.addDays(1) : kSampleStart.addDays(-60)),
                 changes ? QString::number(entity % kEntitiesOfEachType + 1) : Value(),
                 type == "BAN" ? QString::number(400'000'000 + below(99'999'999)) : Value()});
        }
    }

    // Both kinds start on 15 August 2025. The active one runs to 30 November, past the period; the
    // ended one stops on 15 September, in the middle of it.
    void addAssignment() {
        const Position& higher = kPositions[position_ + 1];
        const DateTime start(kSampleStart.addDays(-17));
        const DateTime end(kSampleEnd.addDays(is(kActiveAssignment) ? 61 : -15));
        add("nm_encar",
            "sue_basi, sue_basr, fec_inic, fec_fina, fec_ienc, fec_fenc, cod_carr, cod_carg, enc_atra, ind_esta, ind_fina",
            {salary_, higher.salary + 300'000, start, end, start, end, higher.code, kPositions[position_].code, "N",
             is(kActiveAssignment) ? "A" : "I", is(kActiveAssignment) ? "N" : "S"});
    }

    double addEntry(const Concept& paid, double quantity, double amount) {
        // Rounded before use, so that both tables hold the same whole amount and the returned
        // value adds up to exactly what was stored.
        amount = std::round(amount);
        for (const char* table : {"nm_preno", "nm_acumu"}) {
            add(table, "cod_conc, fec_acum, tip_nomi, num_dias, can_acum, val_acum",
                {paid.code, DateTime(kSampleEnd), "N", 30.0, quantity, amount});
        }
        return amount;
    }

    /// Returns the pay on which contributions are due.
    double addEarnings() {
        double base = addEntry(kSalary, 30, salary_);
        if (salary_ <= 2 * kMinimumWage)
            addEntry(kTransport, 30, 200'000);
        // This list also holds deductions, from code 130 on. They are added here too, but never
        // count towards the base.
        for (const Concept& each : kOccasional) {
            if (!oneIn(3))
                continue;
            // An hour is worth 1/220 of the salary: with 2'200'000, four hours at 1.25 give 10'000
            // * 1.25 * 4 = 50'000. Only these hourly concepts raise the base. The hours are drawn
            // for the others as well, which then get a flat amount.
            if (const double hours = 2 + below(24) / 2.0; each.rate > 0)
                base += addEntry(each, hours, salary_ / 220 * each.rate * hours);
            else
                addEntry(each, 0, (each.code < 100 ? 20'000 : 3'500) * (3 + below(10)));
        }
        return base;
    }

    void addDeductions(double base) {
        addEntry(kHealth, 4, base * 0.04);
        addEntry(kPension, 4, base * 0.04);
        if (base >= 4 * kMinimumWage)
            addEntry(kSolidarity, 1, base * 0.01);
        if (base >= 3 * kMinimumWage) {
            // One percent for each million of the base, in steps of a quarter: 5'000'000 gives 20
            // / 4 = 5 percent, so 250'000.
            const double percentage = std::round(base / 250'000) / 4;
            addEntry(kWithholding, percentage, base * percentage / 100);
        }
        for (const Concept& withBalance : {kLoan, kSavings}) {
            if (oneIn(2) || is(kActiveAssignment)) {
                const double instalment = addEntry(withBalance, 0, 25'000 * (2 + below(5)));
                // The balance is a whole number of instalments, from 1 to 18, and so is never
                // below the one just entered.
                add("nm_noved", "cod_conc, sal_nove", {withBalance.code, instalment * (1 + below(18))});
            }
        }
    }

    RowWriter& rows_;
    std::mt19937 random_;
    int company_;
    int index_;
    double id_;
    int position_;
    double salary_;
};

} // namespace

void addContract(RowWriter& rows, int company, int index) {
    Contract(rows, company, index).write();
}

} // namespace vortil::suite::sample
