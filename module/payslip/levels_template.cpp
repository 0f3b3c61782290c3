/*
 * Lays out the report of totals by level: nested groups for the levels, one line for each node,
 * and a total at the foot of each group and of the report. designLevelTotals adds the bands in
 * their nesting order, and the helpers above it each build one band. Band and memo names tie the
 * parts together, since the callbacks and the SUM expressions find their targets by name. While
 * printing, the callbacks read the current row to decide which headers show and how far a node's
 * name is indented.
 */
#include "payslip/templates.h"

namespace vortil::velto {
namespace {

using namespace report;

constexpr Font kPageFont{.family = Font::Family::Courier, .size = 9.75};
constexpr Font kTitleFont{.size = 8.25, .bold = true};
constexpr Font kCornerFont{.size = 6, .bold = true};
constexpr double kLineHeight = 5;

// Position and width of an amount, shared by the headings, the node lines and the totals, so that
// they stay aligned. Each column starts where the one before it ends: the names take 0 to 90, then
// come 90 to 125, 125 to 160 and 160 to 196.
struct AmountColumn {
    const char* field;
    const char* heading;
    double left;
    double width;
    bool boldSum = false;
};

constexpr AmountColumn kAmountColumns[] = {
    {"VAL_DEVE", "Devengado", 90, 35},
    {"VAL_DEDU", "Deducciones", 125, 35},
    {"VAL_NETO", "Valor Neto", 160, 36, true},
};

/// A node that is not in the tree has level 0.
double indentOf(int level) {
    // Each level moves the text 8 further in: level 1 gives 2, level 3 gives 18 and level 7 gives
    // 50. The clamp puts level 0 at the indent of level 1 instead of a negative one.
    return pixels(2 + 8 * (std::clamp(level, 1, kLevels) - 1));
}

QString levelName(int level) {
    return QString(R"([QryNiveles."NOM_NIV%1"])").arg(level);
}

void addAmounts(Band& band, double top) {
    // The node line prints the field itself; footers and the summary print its sum over the lines
    // of MasterData1. That name is the one nodeLine gives its band, so renaming the band would
    // break the totals.
    const bool sums = band.kind != BandKind::Master;
    for (const AmountColumn& column : kAmountColumns) {
        const QString field = QString(R"(QryNiveles."%1")").arg(column.field);
        // The band's name goes in front because the same three columns appear in many bands and
        // would otherwise share memo names.
        band.memos.push_back({.name = band.name + column.field,
                              .box = {column.left, top, column.width, kLineHeight},
                              .text = sums ? "[SUM(<" + field + ">,MasterData1)]" : '[' + field + ']',
                              .font = {kPageFont.family, kPageFont.size, sums && column.boldSum},
                              .align = Align::Right,
                              .fit = Fit::Shrink,
                              .format = Format::Amount});
    }
}

Memo title(const char* name, const QRectF& box, const char* text) {
    return {.name = name, .box = box, .text = text, .font = kTitleFont, .fit = Fit::Shrink, .growth = Growth::Shifts};
}

Memo smallPrint(const char* name, const QRectF& box, const char* text, Align align = Align::Left) {
    return {.name = name,
            .box = box,
            .text = text,
            .font = kCornerFont,
            .align = align,
            .valign = VAlign::Center,
            .fit = Fit::Shrink};
}

Band pageHeader() {
    return {.name = "PageHeader1",
            .kind = BandKind::PageHeader,
            .height = 25,
            .memos = {{.name = "MmEmpresa",
                       .box = {40, 3, 125, 5},
                       .text = R"([QryGnEmpre."NOM_EMPR"])",
                       .font = {.size = 9.75, .bold = true},
                       .fit = Fit::Wrap,
                       .growth = Growth::Grows},
                      title("MmNit", {135.1, 9, 30, 4}, R"(NIT: [QryGnEmpre."NIT_EMPR"])"),
                      title("MmTitulo1", {40, 9, 90, 4}, "Nómina - Despredible de Nómina"),
                      title("MmTitulo2", {40, 15, 100, 4}, "Total por Niveles"),
                      smallPrint("MmPagina", {169, 8, 26, 4}, "Página: [PAGE#]"),
                      smallPrint("MmFecha", {169, 12, 26, 4}, "Fecha: [DATE]"),
                      smallPrint("MmHora", {169, 16, 26, 4}, "Hora: [TIME]")},
            .pictures = {{"Picture1", {0, 0, 40, 25}, "QryGnEmpre", "BMP_REPO"}}};
}

Band columnHeader() {
    Band band{.name = "ColumnHeader1",
              .kind = BandKind::ColumnHeader,
              .height = 10,
              .frame = {Frame::Top | Frame::Bottom, pixels(2)},
              .memos = {{.name = "MmDependencia", .box = {0, 2, 90, kLineHeight}, .text = "Dependencia"}}};
    for (const AmountColumn& column : kAmountColumns) {
        band.memos.push_back({.name = band.name + column.field,
                              .box = {column.left, 2, column.width, kLineHeight},
                              .text = column.heading,
                              .align = Align::Center});
    }
    return band;
}

Band pageFooter() {
    // The two bracketed names are not fields. They must be listed in the report's variables, and
    // frxRptNivelesGetValue supplies their values by the same spelling.
    return {.name = "PageFooter1",
            .kind = BandKind::PageFooter,
            .height = 5,
            .memos = {smallPrint("MmPrograma", {0, 1, 90, 4}, "[gStNomProg]"),
                      smallPrint("MmUsuario", {105.9, 1, 90, 4}, "[gStCodUsua]", Align::Right)}};
}

QString headerName(int level) {
    return "GrpHdrNivel" + QString::number(level);
}

QString footerName(int level) {
    return "GrpFtrNivel" + QString::number(level);
}

/// A level shows only above deeper nodes; a node of its own level is named by its line. The footer keeps what was
/// decided here, at the row that starts the group.
void GrpHdrNivelOnBeforePrint(Template& report, int level) {
    DataSet& row = report.dataSet("QryNiveles");
    Band& header = report.band(headerName(level));
    // A node on level 3 with codes for levels 1 to 3 shows headers 1 and 2; header 3 stays hidden
    // because 3 is not greater than 3, and the deeper ones because their codes are 0.
    header.visible = row.field(header.groupField).asInteger() != 0 && row.field("NUM_NIVE").asInteger() > level;
    report.band(footerName(level)).visible = header.visible;
}

void MasterData1OnBeforePrint(Template& report) {
    // Set again for each row, since one memo serves nodes of every level.
    report.memo("MmNOM_NIVE").leftGap = indentOf(report.dataSet("QryNiveles").field("NUM_NIVE").asInteger());
}

Memo nameLine(const QString& name, const QRectF& box, const QString& text, int level) {
    return {.name = name, .box = box, .text = text, .font = kPageFont, .leftGap = indentOf(level)};
}

Band groupHeader(Template& report, int level) {
    // Level 1 is 7 high because its name starts 2 below the top of the band and takes a line of 5.
    constexpr double kHeights[kLevels] = {7, 5, 5, 5, 5, 5, 6};
    const QString memo = "MmNOM_NIV" + QString::number(level);
    // The callback holds a reference to the template that owns this band, so the template has to
    // stay at the same address for as long as it can print.
    return {.name = headerName(level),
            .kind = BandKind::GroupHeader,
            .height = kHeights[level - 1],
            .memos = {nameLine(memo, {0, level == 1 ? 2.0 : 0.0, 150, kLineHeight}, levelName(level), level)},
            .groupField = "cod_niv" + QString::number(level),
            .outlineMemo = memo,
            .beforePrint = [&report, level] { GrpHdrNivelOnBeforePrint(report, level); }};
}

Band nodeLine(Template& report) {
    // The indent for level 1 is only a starting value; MasterData1OnBeforePrint replaces it before
    // the line prints.
    Band band{.name = "MasterData1",
              .kind = BandKind::Master,
              .height = kLineHeight,
              .memos = {nameLine("MmNOM_NIVE", {0, 0, 90, kLineHeight}, R"([QryNiveles."NOM_NIVE"])", 1)},
              .dataSet = "QryNiveles",
              .outlineMemo = "MmNOM_NIVE",
              .beforePrint = [&report] { MasterData1OnBeforePrint(report); }};
    addAmounts(band, 0);
    return band;
}

Band groupFooter(int level) {
    // Created with the same number as its header, whose callback looks it up by footerName to hide
    // or show both together.
    Band band{.name = footerName(level), .kind = BandKind::GroupFooter, .height = 6};
    band.memos = {
        nameLine("MmTOT_NIV" + QString::number(level), {0, 0, 90, kLineHeight}, "TOTAL " + levelName(level), level)};
    addAmounts(band, 0);
    return band;
}

Band summary() {
    Band band{.name = "ReportSummary1", .kind = BandKind::Summary, .height = 7};
    // Two lower than in the other bands, which leaves a gap above the grand total: 2 and a line of
    // 5 make the height of 7.
    addAmounts(band, 2);
    return band;
}

} // namespace

void designLevelTotals(Template& report) {
    report.subject = "VortiL - Total por Niveles";
    report.page = {.margins = {10, 10, 10, 10}};
    report.variables = {"gStNomProg", "gStCodUsua"};

    report.addBand(pageHeader());
    report.addBand(columnHeader());
    // Headers go from the outermost level to the innermost.
    for (int level = 1; level <= kLevels; ++level)
        report.addBand(groupHeader(report, level));
    report.addBand(nodeLine(report));
    // Footers run the other way, so that the innermost group closes first and each total stands
    // below the totals it contains.
    for (int level = kLevels; level >= 1; --level)
        report.addBand(groupFooter(level));
    report.addBand(summary());
    report.addBand(pageFooter());
}

} // namespace vortil::velto
