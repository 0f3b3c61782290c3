#pragma once

#include "sample/row_writer.h"

#include <array>

/// What the sample's contracts refer to: the same in both companies.
namespace vortil::suite::sample {

struct Position {
    const char* code;
    const char* name;
    double salary;
};

inline constexpr Position kPositions[] = {
    {"OP01", "Operario de planta", 1'423'500},       {"AX01", "Auxiliar de bodega", 1'560'000},
    {"AX02", "Auxiliar contable", 1'890'000},        {"CO01", "Conductor", 2'050'000},
    {"TE01", "Técnico de mantenimiento", 2'480'000}, {"AS01", "Asesor comercial", 2'750'000},
    {"AN01", "Analista de nómina", 3'600'000},       {"SU01", "Supervisor de turno", 4'200'000},
    {"IN01", "Ingeniero de procesos", 6'150'000},    {"JE01", "Jefe de departamento", 8'900'000},
    {"GE01", "Gerente de área", 14'500'000},
};

struct Concept {
    int code;
    const char* name;
    /// Of an hour's pay, for a concept that is paid by the hour.
    double rate = 0;
};

// The concepts that follow from the salary. Codes from 100 on are deductions.
inline constexpr Concept kSalary{1, "Sueldo básico"};
inline constexpr Concept kTransport{2, "Auxilio de transporte"};
inline constexpr Concept kHealth{101, "Aporte a salud"};
inline constexpr Concept kPension{102, "Aporte a pensión"};
inline constexpr Concept kSolidarity{103, "Fondo de solidaridad pensional"};
inline constexpr Concept kWithholding{104, "Retención en la fuente"};
/// Has the balance flag.
inline constexpr Concept kLoan{110, "Préstamo de la empresa"};
/// Belongs to prototype 1.
inline constexpr Concept kSavings{120, "Ahorro en el fondo de empleados"};

/// The concepts that some have and some do not.
inline constexpr Concept kOccasional[] = {
    {10, "Horas extras diurnas", 1.25},
    {11, "Horas extras nocturnas", 1.75},
    {12, "Recargo nocturno", 0.35},
    {13, "Dominicales y festivos", 1.8},
    {14, "Horas extras festivas", 2.05},
    {20, "Comisiones"},
    {21, "Bonificación por metas"},
    {22, "Auxilio de alimentación"},
    {23, "Auxilio de conectividad"},
    {24, "Auxilio educativo"},
    {25, "Viáticos"},
    {130, "Seguro de vida"},
    {131, "Plan exequial"},
    {132, "Restaurante de la planta"},
    {133, "Medicina prepagada"},
    {134, "Cuota sindical"},
};

inline constexpr int kEntitiesOfEachType = 3;

struct Unit {
    int id;
    int parent;
    /// Its codes at levels 1 to 3; 0 below its own level.
    std::array<int, 3> codes;
    const char* name;
};

/// The default tree. Each unit is also a cost centre, whose code is 100 more than its id.
inline constexpr Unit kUnits[] = {
    {1, 0, {1, 0, 0}, "Gerencia General"}, {2, 0, {2, 0, 0}, "Operaciones"},
    {3, 2, {2, 21, 0}, "Producción"},      {4, 3, {2, 21, 211}, "Planta Norte"},
    {5, 3, {2, 21, 212}, "Planta Sur"},    {6, 3, {2, 21, 213}, "Control de Calidad"},
    {7, 2, {2, 22, 0}, "Logística"},       {8, 7, {2, 22, 221}, "Bodega"},
    {9, 7, {2, 22, 222}, "Despachos"},     {10, 0, {3, 0, 0}, "Administración"},
    {11, 10, {3, 31, 0}, "Contabilidad"},  {12, 10, {3, 32, 0}, "Gestión Humana"},
    {13, 0, {4, 0, 0}, "Comercial"},       {14, 13, {4, 41, 0}, "Ventas Nacionales"},
    {15, 13, {4, 42, 0}, "Exportaciones"},
};

/// The units that have people; the others only hold further units.
inline constexpr int kStaffedUnits[] = {1, 4, 5, 6, 8, 9, 11, 12, 14, 15};

void addCatalogue(RowWriter& rows, int company);

} // namespace vortil::suite::sample
