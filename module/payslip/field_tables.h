/*
 * Lists name, type, width and label of the fields that createDataSets gives to the data sets, one
 * array for each query that fixes its fields. Queries without an array here pass an empty span and
 * take their columns from the result. The names have to match the columns or aliases of the SQL
 * texts. In kCdsNiveles the order matters as well: insertLevelRow writes the key by position, so a
 * row moved among the first ten would receive another field's value.
 */
#pragma once

#include "data/field.h"

/// The persistent fields of the data module's datasets.
namespace vortil::velto::fields {

using enum FieldType;

// The width is 0 for the types that have none, and is given only so that the label can follow it.
// addContract builds the names cod_niv1 to cod_niv7 from a number, so they must stay in step with
// kLevels.
inline constexpr FieldDef kNmContr[] = {
    {"cod_empr", SmallInt},
    {"cod_empl", Float, 0, "Identificación"},
    {"nom_empl", Text, 25, "Nombres"},
    {"ape_empl", Text, 25, "Apellidos"},
    {"nro_cont", Text, 12, "Contrato"},
    {"ind_acti", Text, 1, "Indicador Actividad"},
    {"cod_tnom", SmallInt, 0, "Clase de Nómina"},
    {"cod_ccos", SmallInt, 0, "Centro de Costo"},
    {"cod_cenp", SmallInt, 0, "Centro de Pago"},
    {"cod_gpro", SmallInt, 0, "Grupo Prototipos"},
    {"sue_basi", Float, 0, "Sueldo Basico"},
    {"con_fij1", Float, 0, "Concepto Fijo 1"},
    {"con_fij2", Float, 0, "Concepto Fijo 2"},
    {"con_fij3", Float, 0, "Concepto Fijo 3"},
    {"cod_inte", Text, 6, "Codigo Interno"},
    {"cod_carg", Text, 6, "Cargo"},
    {"cod_niv1", Integer, 0, "Nivel 1"},
    {"cod_niv2", Integer, 0, "Nivel 2"},
    {"cod_niv3", Integer, 0, "Nivel 3"},
    {"cod_niv4", Integer, 0, "Nivel 4"},
    {"cod_niv5", Integer, 0, "Nivel 5"},
    {"cod_niv6", Integer, 0, "Nivel 6"},
    {"cod_niv7", Integer, 0, "Nivel 7"},
    {"rmt_nive", Integer, 0, "Dependencia"},
    {"act_esta", Text, 1, "Estado"},
    {"act_usua", Text, 8, "Usuario"},
    {"act_hora", DateTime, 0, "Hora"},
    {"fec_ingr", DateTime, 0, "Fecha Ingreso"},
    {"tip_rete", FixedText, 1, "Tipo Retención"},
    {"tel_trab", FixedText, 20, "Teléfono Trabajo"},
    {"dir_part", FixedText, 50, "Otra Dirección"},
    {"cod_arbo", SmallInt, 0, "Arbol"},
    {"ide_arbo", FixedText, 2, "Identificador de Arbol"},
};

inline constexpr FieldDef kNmEntid[] = {
    {"cod_empr", SmallInt}, {"cod_enti", SmallInt}, {"nom_enti", Text, 40}, {"tip_enti", Text, 3}};

inline constexpr FieldDef kGnCcost[] = {{"cod_ccos", SmallInt}, {"nom_ccos", FixedText, 90}};

// The name is the alias of the sum in the text of QryNmNoved. A sum without grouping gives one row
// even when nothing matches, and its value is then null.
inline constexpr FieldDef kNmNoved[] = {{"sal_nove", Float}};

// The code is text of width 6, as cod_carg is in kNmContr, so the two are compared as text and not
// as numbers.
inline constexpr FieldDef kBiCargo[] = {{"cod_carg", FixedText, 6}, {"nom_carg", FixedText, 40}};

inline constexpr FieldDef kNmAcumu[] = {
    {"cod_conc", SmallInt}, {"nom_conc", FixedText, 40}, {"tip_conc", FixedText, 1}, {"res_sald", FixedText, 1},
    {"num_dias", Float},    {"can_acum", Float},         {"val_acum", Float}};

inline constexpr FieldDef kNmCuent[] = {
    {"COD_ENTI", SmallInt}, {"NRO_CUEN", FixedText, 20}, {"TIP_ENTI", FixedText, 3}};

// The order differs from that of the select list in QryNmCuent2, so read these fields by name and
// not by the column's position.
inline constexpr FieldDef kNmCuent2[] = {{"cod_empr", SmallInt},    {"cod_empl", Float},    {"cod_enti", SmallInt},
                                         {"tip_enti", Text, 3},     {"NRO_CONT", Text, 12}, {"FEC_INIC", DateTime},
                                         {"ANT_ENTI", FixedText, 5}};

inline constexpr FieldDef kNmEncar[] = {{"SUE_BASI", Float},    {"SUE_BASR", Float},        {"FEC_INIC", DateTime},
                                        {"FEC_FINA", DateTime}, {"COD_CARR", FixedText, 6}, {"COD_CARG", FixedText, 6},
                                        {"CON_FIJ1", Float},    {"CON_FIJ2", Float},        {"CON_FIJ3", Float}};

inline constexpr FieldDef kNmTProt[] = {{"cod_prot", SmallInt}, {"nom_prot", FixedText, 40}};

inline constexpr FieldDef kNmProto[] = {{"cod_prot", SmallInt}, {"cod_conc", SmallInt}};

inline constexpr FieldDef kNmParco[] = {{"cod_salu", SmallInt}, {"cod_pens", SmallInt}, {"cod_fons", SmallInt}};

// The width of 40 equals that of NOM_NIVE and NOM_NIV1 to NOM_NIV7 in kCdsNiveles, into which
// AsignarNombreNivel copies this value. Widen them together.
inline constexpr FieldDef kGnNivel[] = {{"nom_nive", FixedText, 40}};

// These are the title rows of the levels, those with cod_nive 0. The first three fields are the
// key by which AsignarNombreNivel looks up a level's title.
inline constexpr FieldDef kNomNivel[] = {
    {"cod_arbo", SmallInt}, {"ide_arbo", FixedText, 2}, {"num_nive", SmallInt}, {"nom_nive", FixedText, 40}};

inline constexpr FieldDef kGnANivel[] = {{"num_nive", SmallInt}, {"cod_nive", SmallInt}, {"nom_nive", FixedText, 40}};

inline constexpr FieldDef kGnAAnive[] = {
    {"rmt_aniv", Integer}, {"num_nive", SmallInt}, {"cod_nive", SmallInt}, {"rmt_ante", Integer}};

/// The first ten are the key of a level row.
inline constexpr FieldDef kCdsNiveles[] = {{"COD_ARBO", SmallInt}, {"NUM_NIVE", SmallInt}, {"COD_NIVE", SmallInt},
                                           {"COD_NIV1", Integer},  {"COD_NIV2", Integer},  {"COD_NIV3", Integer},
                                           {"COD_NIV4", Integer},  {"COD_NIV5", Integer},  {"COD_NIV6", Integer},
                                           {"COD_NIV7", Integer},  {"VAL_DEDU", Float},    {"VAL_DEVE", Float},
                                           {"VAL_NETO", Float},    {"NOM_NIVE", Text, 40}, {"NOM_NIV1", Text, 40},
                                           {"NOM_NIV2", Text, 40}, {"NOM_NIV3", Text, 40}, {"NOM_NIV4", Text, 40},
                                           {"NOM_NIV5", Text, 40}, {"NOM_NIV6", Text, 40}, {"NOM_NIV7", Text, 40}};

} // namespace vortil::velto::fields
