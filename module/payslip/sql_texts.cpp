#include "payslip/sql_texts.h"

namespace vortil::velto::sql_texts {
namespace {

// One line of SQL to a line of code.
// clang-format off

QStringList contractColumns() {
    return {
        "select a.cod_empr, a.cod_empl, b.nom_empl, b.ape_empl, a.nro_cont,",
        "       a.ind_acti, a.cod_tnom, a.cod_ccos, a.cod_cenp, a.cod_gpro,",
        "       a.sue_basi, a.con_fij1, a.con_fij2, a.con_fij3,",
        "       b.cod_inte, a.cod_carg, a.cod_niv1, a.cod_niv2, a.cod_niv3,",
        "       a.cod_niv4, a.cod_niv5, a.cod_niv6, a.cod_niv7, a.rmt_nive,",
        "       a.act_esta, a.act_usua, a.act_hora, a.fec_ingr, a.tip_rete,",
        "       b.tel_trab, b.dir_part, a.cod_arbo, a.ide_arbo"};
}

const QStringList& ofContractInPeriod() {
    static const QStringList kLines{
        "  and a.cod_empr = :codempr",
        "  and a.cod_empl = :codempl",
        "  and a.nro_cont = :nrocont",
        "  and a.fec_acum >=:fecinic",
        "  and a.fec_acum <=:fecfina"};
    return kLines;
}

QStringList fromEntries(const QString& table, const QString& payrollTypes) {
    return QStringList{
        "from " + table + " a, nm_conce b",
        "where a.cod_empr = b.cod_empr",
        "  and a.cod_conc = b.cod_conc"}
        << ofContractInPeriod()
        << "  and a.tip_nomi in (" + payrollTypes + ")";
}

QStringList fromAssignments() {
    return {
        "FROM NM_ENCAR",
        "WHERE COD_EMPR = :CODEMPR",
        "  AND COD_EMPL = :CODEMPL",
        "  AND NRO_CONT = :NROCONT"};
}

} // namespace

QStringList storedContracts() {
    return contractColumns()
        << "from      nm_contr a,bi_emple b"
        << "where  a.cod_empr = b.cod_empr"
        << "and      a.cod_empl = b.cod_Empl";
}

QStringList contracts(const QString& paymentForms) {
    return contractColumns()
        << "from   nm_contr a, bi_emple b" + QString(39, ' ')
        << "where  a.cod_empr = b.cod_empr" + QString(37, ' ')
        << "and    a.cod_empl = b.cod_Empl" + QString(37, ' ')
        << "and    for_pago in (" + paymentForms + ")";
}

QStringList accumulations(const QString& table, const QString& payrollTypes) {
    return QStringList{
        "select a.cod_conc, b.nom_conc, b.tip_conc, b.res_sald,",
        "       sum(a.num_dias) as num_dias,",
        "       sum(a.can_acum) as can_acum,",
        "       sum(a.val_acum) as val_acum"}
        << fromEntries(table, payrollTypes)
        << "group by a.cod_conc, b.nom_conc, b.tip_conc, b.res_sald";
}

QStringList sumsByType(const QString& table, const QString& payrollTypes) {
    return QStringList{
        "select b.tip_conc, ",
        "       sum(a.val_acum) as val_acum"}
        << fromEntries(table, payrollTypes)
        << "group by b.tip_conc";
}

QStringList withholding(const QString& table) {
    return QStringList{
        "select a.can_acum",
        "from " + table + " a, nm_parco b",
        "where a.cod_empr = b.cod_empr",
        "  and a.cod_conc = b.cod_rete"}
        << ofContractInPeriod();
}

const QStringList& noveltyBalance() {
    static const QStringList kLines{
        "select sum(sal_nove) as sal_nove",
        "from nm_noved",
        "where cod_empr = :codempr",
        "  and cod_empl = :codempl",
        "  and nro_cont = :nrocont",
        "  and cod_conc = :codconc"};
    return kLines;
}

const QStringList& currentAssignment() {
    static const QStringList kLines = QStringList{"SELECT *"}
        << fromAssignments()
        << "  AND FEC_IENC <=:FECFINA"
        << "  AND FEC_FENC >=:FECFINA"
        << "  AND IND_ESTA = 'A'";
    return kLines;
}

const QStringList& endedAssignments() {
    static const QStringList kLines = QStringList{
        "SELECT SUE_BASI, SUE_BASR, FEC_INIC, FEC_FINA, COD_CARR,",
        "COD_CARG, CON_FIJ1, CON_FIJ2, CON_FIJ3, ENC_ATRA"}
        << fromAssignments()
        << "  AND FEC_FENC >=:FECINIC"
        << "  AND FEC_FENC <=:FECFINA"
        << "ORDER BY FEC_FENC DESC";
    return kLines;
}

// clang-format on

} // namespace vortil::velto::sql_texts
