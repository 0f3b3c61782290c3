/*
 * Creates the module's client data sets from one table of names, providers, fields and SQL texts,
 * and the in-memory table for the level totals. createDataSets walks the table once: it defines
 * the fields, sets the text, gives the parameters their types and stores the pointer in the
 * module's member. A new query therefore needs a row in storedQueries, a member in the module and,
 * for a new parameter name, a row in kParamTypes.
 */
#include "payslip/DNmVelto.h"

#include "payslip/field_tables.h"
#include "payslip/sql_texts.h"

namespace vortil::velto {
namespace {

/// A parameter's name gives its type in every stored text.
constexpr std::pair<const char*, FieldType> kParamTypes[] = {
    {"codempr", FieldType::SmallInt}, {"codempl", FieldType::Float},    {"nrocont", FieldType::Text},
    {"tipenti", FieldType::Text},     {"codenti", FieldType::SmallInt}, {"codconc", FieldType::SmallInt},
    {"codprot", FieldType::SmallInt}, {"codarbo", FieldType::SmallInt}, {"idearbo", FieldType::Text},
    {"numnive", FieldType::SmallInt}, {"codnive", FieldType::Integer},  {"rmtaniv", FieldType::Integer},
    {"fecinic", FieldType::DateTime}, {"fecfina", FieldType::DateTime}, {"fecini1", FieldType::DateTime},
    {"fecfin1", FieldType::DateTime}, {"fecini2", FieldType::DateTime}, {"fecfin2", FieldType::DateTime},
    {"fecini3", FieldType::DateTime}, {"fecfin3", FieldType::DateTime},
};

// One row of the table. The pointer to member says where the module keeps the finished data set,
// so that one loop can fill members of different names.
struct Query {
    const char* name;
    const char* provider;
    SClientDataSet* TDtmNmVelto::*member;
    /// None: the fields are the columns of each result.
    std::span<const FieldDef> fields;
    QStringList sql;
};

// One line of SQL to a line of code.
// clang-format off

QStringList treeNodes() {
    // The text ends inside its where clause and has no order by, so a caller can append further
    // conditions with <<, as the row of QryGnAnive does. The company parameter is called pCodEmpr
    // here, not codempr as in the other texts of the table.
    return {
        "select a.cod_empr,a.cod_arbo,rmt_aniv,nom_nive,a.num_nive,",
        "       a.cod_nive,rmt_ante",
        "from gn_anive a,gn_nivel  b",
        "where  a.ide_arbo    = 'BI' ",
        "and    a.cod_empr    = :pCodEmpr",
        "and    a.cod_arbo    = b.cod_arbo",
        "and    a.num_nive    = b.num_nive",
        "and    a.ide_arbo    = b.ide_arbo",
        "and    a.cod_empr    = b.cod_empr",
        "and    a.cod_nive    = b.cod_nive"};
}

// QryNmEncar finds the assignments that overlap a period, with one pair of parameters for each way
// to overlap: the start lies inside, the end lies inside, or the row spans the whole period. With
// 1 to 15 in all three pairs, a row from 10 to 20 matches by its start, one from day 5 of the
// month before to day 3 by its end, and one from that day to 20 only by the third test.
std::vector<Query> storedQueries() {
    using Module = TDtmNmVelto;
    // Callers pass bare values, in the order in which the parameters appear in the text:
    // BuscaNivelDependencia gives company, tree and node for pCodEmpr, codarbo and rmtaniv, and
    // AsignarNombreNivel gives company, tree, "BI", level and code to QryGnNivel. Moving a
    // condition within a text therefore means moving the value in its calls too. QryTemporal is
    // created with neither fields nor SQL, so it must be given a text before it is opened.
    return {
        {"QryNmContr", "DtsPNmContr", &Module::QryNmContr, fields::kNmContr, sql_texts::storedContracts()},
        {"QryNmEntid", "DtsPNmEntid", &Module::QryNmEntid, fields::kNmEntid, {
            "select cod_empr, cod_enti, nom_enti, tip_enti ",
            "from nm_entid ",
            "where cod_empr = :codempr",
            "  and tip_enti = :tipenti",
            "  and cod_enti = :codenti",
            "  and cod_sucu = 0"}},
        {"QryGnCcost", "DtsPGnCcost", &Module::QryGnCcost, fields::kGnCcost, {
            "select cod_ccos, nom_ccos",
            "from gn_ccost",
            "where cod_empr = :codempr"}},
        {"QryNmNoved", "DtsPNmNoved", &Module::QryNmNoved, fields::kNmNoved, {
            "select sum(sal_nove) as sal_nove",
            "from nm_noved",
            "where cod_empr = :codempr",
            "  and cod_empl  = :codempl",
            "  and nro_cont = :nrocont",
            "  and cod_conc = :codconc"}},
        {"QryNiveles", "DtsPNiveles", &Module::QryNiveles, {}, treeNodes() << ""},
        {"QryBiCargo", "DtsPBiCargo", &Module::QryBiCargo, fields::kBiCargo, {
            "select cod_carg, nom_carg",
            "from bi_cargo",
            "where cod_empr = :codempr"}},
        {"QryGnEmpre", "DtsPGnEmpre", &Module::QryGnEmpre, {}, {
            "select nom_empr, nit_empr, bmp_repo",
            "from gn_empre",
            "where cod_empr = :codempr"}},
        {"QryNmAcumu", "DtsPNmAcumu", &Module::QryNmAcumu, fields::kNmAcumu,
            sql_texts::accumulations("nm_acumu", "'N'")},
        {"QryNmCuent", "DtsPNmCuent", &Module::QryNmCuent, fields::kNmCuent, {
            "SELECT COD_ENTI, NRO_CUEN, TIP_ENTI",
            "FROM NM_CUENT",
            "WHERE COD_EMPR = :CODEMPR",
            "  AND COD_EMPL = :CODEMPL",
            "  AND NRO_CONT = :NROCONT",
            "  AND TIP_ENTI IN ('COR', 'BAN')"}},
        {"QryNmCuent2", "DtsPNmCuent2", &Module::QryNmCuent2, fields::kNmCuent2, {
            "SELECT COD_EMPR, COD_EMPL, NRO_CONT,COD_ENTI, TIP_ENTI,",
            "               FEC_INIC,ANT_ENTI ",
            "FROM    NM_CUENT ",
            "WHERE  COD_EMPR =:CODEMPR",
            "  AND COD_EMPL = :CODEMPL",
            "  AND NRO_CONT = :NROCONT",
            "  AND TIP_ENTI = :TIPENTI"}},
        {"QryNmEncar", "DtsPNmEncar", &Module::QryNmEncar, fields::kNmEncar, {
            "SELECT SUE_BASI, SUE_BASR, FEC_INIC, FEC_FINA, COD_CARR, COD_CARG,",
            "       CON_FIJ1, CON_FIJ2, CON_FIJ3, ENC_ATRA",
            "FROM NM_ENCAR",
            "WHERE COD_EMPR = :CODEMPR AND COD_EMPL = :CODEMPL AND NRO_CONT = :NROCONT",
            "  AND IND_ESTA = 'A' AND IND_FINA = 'N'",
            "  AND ((FEC_IENC >= :FECINI1 AND FEC_IENC <= :FECFIN1)",
            "    OR (FEC_FENC >= :FECINI2 AND FEC_FENC <= :FECFIN2)",
            "    OR (FEC_IENC <= :FECINI3 AND FEC_FENC >= :FECFIN3))",
            "ORDER BY ENC_ATRA ASC, FEC_FENC DESC"}},
        {"QryNmTProt", "DtsPNmTProt", &Module::QryNmTProt, fields::kNmTProt, {
            "select cod_prot, nom_prot from nm_tprot",
            "where cod_empr = :codempr",
            "and cod_prot = :codprot"}},
        {"QryNmProto", "DtsPNmProto", &Module::QryNmProto, fields::kNmProto, {
            "select cod_prot, cod_conc from nm_proto",
            "where cod_empr = :codempr",
            "  and cod_prot = :codprot"}},
        {"QryNmParco", "DtsPNmParco", &Module::QryNmParco, fields::kNmParco, {
            "select cod_salu, cod_pens, cod_fons",
            "from nm_parco",
            "where cod_empr = :codempr"}},
        {"QryGnNivel", "DtsPGnNivel", &Module::QryGnNivel, fields::kGnNivel, {
            "select nom_nive from gn_nivel",
            "where cod_empr = :codempr",
            "  and cod_arbo = :codarbo",
            "  and ide_arbo = :idearbo",
            "  and num_nive = :numnive",
            "  and cod_nive = :codnive"}},
        {"QryNomNivel", "DtsPNomNivel", &Module::QryNomNivel, fields::kNomNivel, {
            "select cod_arbo, ide_arbo, num_nive, nom_nive",
            "from gn_nivel",
            "where cod_empr = :codempr",
            "  and cod_nive = 0"}},
        {"QryGnAnive", "DtsPGnAnive", &Module::QryGnAnive, {}, treeNodes()
            << "and a.cod_arbo = :codarbo"
            << "and a.rmt_aniv = :rmtaniv"},
        {"QryGnArbol", "DtsPGnArbol", &Module::QryGnArbol, {}, {
            "select cod_arbo",
            "from gn_arbol",
            "where cod_empr = :codempr",
            "  and ide_arbo = 'BI'",
            "  and cap_fija = 'S'"}},
        {"QryGnANivel", "DtsPGnANivel", &Module::QryGnANivel, fields::kGnANivel, {
            "select num_nive, cod_nive, nom_nive",
            "from gn_nivel",
            "where cod_empr = :codempr",
            "  and cod_arbo = :codarbo",
            "  and ide_arbo = :idearbo"}},
        {"QryGnAAnive", "DtsPGnAAnive", &Module::QryGnAAnive, fields::kGnAAnive, {
            "select rmt_aniv, num_nive, cod_nive, rmt_ante",
            "from gn_anive",
            "where cod_empr = :codempr",
            "  and cod_arbo = :codarbo",
            "  and ide_arbo = :idearbo",
            "order by rmt_ante"}},
        {"QryTemporal", "DtsPTemporal", &Module::QryTemporal, {}, {}},
    };
}

// clang-format on

void declareParamTypes(SClientDataSet& dataSet) {
    // Only parameters that the data set already holds are visited, which is why createDataSets
    // calls this after setSql. A name that is not in the table keeps the type it had.
    for (Param& param : dataSet.params()) {
        for (const auto& [name, type] : kParamTypes) {
            if (param.name == name)
                param.type = type;
        }
    }
}

} // namespace

void TDtmNmVelto::createDataSets() {
    // The vector is a temporary that lives until the loop ends, and nothing keeps a reference to
    // its rows afterwards.
    for (const Query& query : storedQueries()) {
        // The module is passed as parent, which lets linkTo find the data set among its children
        // and give it the connection.
        auto* dataSet = new SClientDataSet(query.name, query.provider, this);
        dataSet->defineFields(query.fields);
        dataSet->setSql(query.sql);
        declareParamTypes(*dataSet);
        this->*query.member = dataSet;
    }
    // kParamTypes has no entry for this name, so declareParamTypes passes it over and the type is
    // set by hand.
    QryGnAnive->declareParam("pCodEmpr", FieldType::SmallInt);
    // The list names the same seven fields on which the level report groups its rows; a change to
    // one has to be made in the other.
    CdsNiveles = new MemoryDataSet("CdsNiveles", fields::kCdsNiveles,
                                   "COD_NIV1;COD_NIV2; COD_NIV3;COD_NIV4;COD_NIV5;COD_NIV6;COD_NIV7", this);
}

} // namespace vortil::velto
