/*
 * Lays out the payslip as one master band that is repeated for the contract query. designPayslip
 * creates the band and passes it to four functions, which append the heading, the framed boxes,
 * the concept grid and the totals with the signature. Bracketed texts name dataset fields that the
 * report fills in; other memos are written by name while a block is composed. Those names
 * therefore have to match the ones in the composing code, and the positions are fixed, so moving
 * one part means checking its neighbours.
 */
#include "payslip/templates.h"

namespace vortil::velto {
namespace {

using namespace report;

constexpr Font kBold{.size = 8.25, .bold = true};
constexpr Font kSmall{.size = 6.75};
constexpr QRgb kGrey = qRgb(233, 233, 233);
// Twice the default gap of a totals cell; the concept lines use it too, so totals and amounts keep
// the same distance from their frames.
constexpr double kFigureGap = pixels(4);

struct HeadingText {
    const char* name;
    // Left, top, width and height within the band.
    QRectF box;
    const char* text;
    Fit fit = Fit::Wrap;
};

// Texts such as "Período de () al ()" are placeholders that setMemo replaces for each block, while
// "Comprobante de Nómina No." stays as it is.
constexpr HeadingText kHeading[] = {
    {"QryGnEmpreNOM_EMPR", {31, 0, 90, 7}, R"([QryGnEmpre."NOM_EMPR"])"},
    {"QryGnEmpreNIT_EMPR", {31, 7.26, 50, 4}, R"(NIT: [QryGnEmpre."NIT_EMPR"])", Fit::Shrink},
    {"MmEntidadSalud", {31, 11.61, 80, 4}, "Ent. Salud"},
    {"MmEntidadPension", {31, 16.35, 80, 4}, "Ent. Pensión"},
    {"MmProcedimiento", {31, 21, 30, 4}, R"(Procedimiento   [QryNmContr."tip_rete"])"},
    {"MmRetencion", {63, 20.99, 30, 4}, "Retención (%)", Fit::Shrink},
    {"Memo9", {121, 0, 50, 5}, "Comprobante de Nómina No."},
    {"MmPeriodo", {121, 8, 60, 4}, "Período de () al ()", Fit::Shrink},
    {"mmFechaImpresion", {121, 16, 60, 4}, "Fecha de Impresión ()", Fit::Shrink},
    {"MmUbicacion", {121, 20.79, 35, 4}, R"(Ubicacion [QryNmContr."dir_part"])"},
    {"MmExtension", {158, 20.79, 35, 4}, R"(Extensión [QryNmContr."tel_trab"])", Fit::Shrink},
};

/// A label above its value, in one frame. A value without a text is composed.
struct Box {
    // Top of the label. The value lies 5 below it and is also 5 high, so a box that starts at 27
    // ends at 37, where the next row begins.
    double top;
    double left;
    double width;
    const char* labelMemo;
    const char* label;
    const char* valueMemo;
    const char* value = "";
    Align align = Align::Center;
    Fit fit = Fit::Shrink;
    Format format = Format::Plain;
};

// Each row runs from 1 to 195 without gaps: in the first, 1 + 20 = 21, 21 + 144 = 165 and 165 + 30
// = 195. A changed width must be balanced by the cells to its right. The rows at 37 and 51 leave 4
// between them for the title that addBoxes puts at 47.
constexpr Box kBoxes[] = {
    {27, 1, 20, "Memo15", "Ingreso", "Memo16", R"([QryNmContr."fec_ingr"])", Align::Center, Fit::Shrink, Format::Date},
    {27, 21, 144, "Memo17", "Nombres", "Memo18", R"([QryNmContr."ape_empl"] [QryNmContr."nom_empl"])", Align::Center,
     Fit::Cut},
    {27, 165, 30, "Memo19", "Identificación", "Memo20", R"([QryNmContr."COD_EMPL"])"},
    {37, 1, 20, "Memo21", "Código", "mmCargoCodigo"},
    {37, 21, 62, "Memo23", "Cargo", "MmCargoNombre", "", Align::Left, Fit::Cut},
    {37, 83, 20, "Memo29", "Código", "MmCentroCostoCodigo"},
    {37, 103, 62, "MmCentroCostoTitulo", "Centro de Costos", "MmCentroCostoNombre", "", Align::Left, Fit::Cut},
    {37, 165, 30, "Memo25", "Sueldo Base", "MmSueldoBase", "", Align::Right},
    {51, 1, 20, "Memo32", "Encargado", "MmEncargado"},
    {51, 21, 20, "Memo40", "Código", "MmCargoEncCodigo"},
    {51, 41, 87, "Memo34", "Cargo", "MmCargoEncNombre", "", Align::Left, Fit::Cut},
    {51, 128, 27, "Memo38", "Fecha Inicio", "MmFechaInicioEnc"},
    {51, 155, 40, "Memo36", "Sueldo Base", "MmSueldoBaseEnc", "", Align::Right},
};

struct TotalsCell {
    const char* name;
    double left;
    double width;
    const char* text;
    Align align;
    double gap = pixels(2);
};

// The cells join from 1 to 195. "TOTALES" is never rewritten: composeTotals turns it white on a
// block that continues and black on the last one. "DEVENGADO" and "DEDUCIDO" are placeholders for
// the sums.
constexpr TotalsCell kTotalsRow[] = {
    {"Memo152", 1, 99, "Total Conceptos:", Align::Left},
    {"MmTOT_CANT", 100, 20, "TOTALES", Align::Center},
    {"MmTOT_DEVE", 120, 25, "DEVENGADO", Align::Right, kFigureGap},
    {"MmTOT_DEDU", 145, 25, "DEDUCIDO", Align::Right, kFigureGap},
    {"Memo156", 170, 25, "", Align::Left},
};

void addHeading(Band& band) {
    band.pictures.push_back({"Picture1", {1, 0, 29, 25}, "QryGnEmpre", "BMP_REPO"});
    for (const HeadingText& each : kHeading)
        band.memos.push_back({.name = each.name, .box = each.box, .text = each.text, .font = kBold, .fit = each.fit});
    // Kept out of the table because it needs a larger font and right alignment, which HeadingText
    // cannot express.
    band.memos.push_back({.name = "MmComprobanteNumero",
                          .box = {171.94, 0, 14, 5},
                          .font = {.size = 9.75, .bold = true},
                          .align = Align::Right,
                          .fit = Fit::Shrink});
}

// `sides` combines the frame edges to draw. A label omits its bottom edge and a value its top one,
// so the pair looks like a single box.
Memo greyCell(const char* name, const QRectF& box, const char* text, quint8 sides) {
    return {
        .name = name, .box = box, .text = text, .font = kBold, .align = Align::Center, .frame = {sides}, .fill = kGrey};
}

void addBoxes(Band& band) {
    constexpr double kHeight = 5;
    for (const Box& box : kBoxes) {
        const QRectF labelBox(box.left, box.top, box.width, kHeight);
        band.memos.push_back(greyCell(box.labelMemo, labelBox, box.label, Frame::Left | Frame::Right | Frame::Top));
        Memo value = greyCell(box.valueMemo, labelBox.translated(0, kHeight), box.value,
                              Frame::Left | Frame::Right | Frame::Bottom);
        value.align = box.align;
        value.fit = box.fit;
        value.format = box.format;
        band.memos.push_back(value);
    }
    band.memos.push_back(greyCell("Memo31", {1, 47, 194, 4}, "Información de Encargos", Frame::All));
}

void addConceptGrid(Band& band) {
    for (const GridColumn& column : kConceptColumns) {
        band.memos.push_back({.name = column.headingMemo,
                              .box = {column.left, 62.47, column.width, 4},
                              .text = column.heading,
                              .font = {.size = 6.75, .bold = true},
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .frame = {Frame::All}});
    }
    // Lines are numbered from 1, as in composeLines. Between 66.47 and the totals row at 117.47
    // there is room for 17 lines of height 3; more would run into the totals.
    for (int line = 1; line <= kConceptLines; ++line) {
        for (const GridColumn& column : kConceptColumns) {
            // The name is the column's memo name plus the line number, such as MmCOD_CONC1, and
            // has to equal what lineMemo builds. The text is a placeholder that composeLines
            // clears. The first column is recognised by its address, so the loop must take
            // `column` by reference.
            band.memos.push_back({.name = column.memo + QString::number(line),
                                  .box = {column.left, 66.47 + 3 * (line - 1), column.width, 3},
                                  .text = &column == kConceptColumns ? "" : column.heading,
                                  .font = kSmall,
                                  .align = column.align,
                                  .valign = VAlign::Center,
                                  .fit = column.fit,
                                  .frame = {Frame::Left | Frame::Right},
                                  .leftGap = kFigureGap,
                                  .rightGap = kFigureGap});
        }
    }
}

void addTotalsAndSignature(Band& band) {
    for (const TotalsCell& cell : kTotalsRow) {
        band.memos.push_back({.name = cell.name,
                              .box = {cell.left, 117.47, cell.width, 4},
                              .text = cell.text,
                              .font = kSmall,
                              .align = cell.align,
                              .valign = VAlign::Bottom,
                              .fit = Fit::Shrink,
                              .frame = {Frame::All},
                              .leftGap = cell.gap,
                              .rightGap = cell.gap});
    }

    // Starts as a bold, centred grey cell and is then adjusted; it ends at 155, where the net pay
    // cell begins.
    Memo signature = greyCell("Memo151", {1, 122.26, 154, 7}, "     FIRMA DEL FUNCIONARIO:", Frame::All);
    signature.font.bold = false;
    signature.align = Align::Left;
    signature.valign = VAlign::Center;
    Memo netPay = greyCell("MmTOT_NETO", {155, 122.26, 40, 7}, "Valor Neto", Frame::All);
    netPay.align = Align::Right;
    netPay.valign = VAlign::Center;
    netPay.fit = Fit::Shrink;
    // Lies inside the signature cell, ending at 154.29 of 155, and is listed after it because that
    // cell's grey fill covers the same area.
    const Memo product{
        .name = "Memo1", .box = {144.29, 125.74, 10, 3}, .text = "VortiL", .font = kSmall, .align = Align::Right};
    band.memos.insert(band.memos.end(), {signature, netPay, product});
}

} // namespace

void designPayslip(Template& report) {
    report.subject = "VortiL - Desprendible de Nómina";
    report.page = {.margins = {10, 5, 10, 5}};
    report.variables = {"gStCodUsua", "gStDateFormat", "gStNomProg", "gSmCodEmpr"};

    // QryNmContrAfterScroll finds the band by this name to hide contracts without entries. The
    // height has to hold the lowest cells, which end at 122.26 + 7 = 129.26.
    Band block{.name = "MasterData1",
               .kind = BandKind::Master,
               .height = 130,
               .frame = {Frame::All},
               .dataSet = "QryNmContr",
               .outlineMemo = "Memo18"};
    addHeading(block);
    addBoxes(block);
    addConceptGrid(block);
    addTotalsAndSignature(block);
    // The band is moved into the report, so everything has to be added to it before this line.
    report.addBand(std::move(block));
    report.addBand({.name = "Child1", .kind = BandKind::Child, .height = 3});
}

} // namespace vortil::velto
