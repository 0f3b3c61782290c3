#include "support/payslip_reader.h"

namespace vortil::test {
namespace {

constexpr std::pair<const char*, QRectF> kHeader[] = {
    {"company", {31, 0, 90, 7}},       {"nit", {31, 7.26, 50, 4}},     {"health", {31, 11.61, 80, 4}},
    {"pension", {31, 16.35, 80, 4}},   {"procedure", {31, 21, 30, 4}}, {"withholding", {63, 21, 30, 4}},
    {"period", {121, 8, 60, 4}},       {"printed", {121, 16, 60, 4}},  {"place", {121, 20.79, 35, 4}},
    {"phone", {158, 20.79, 35, 4}},    {"joined", {1, 32, 20, 5}},     {"position", {1, 42, 82, 5}},
    {"centreTitle", {103, 37, 62, 5}}, {"centre", {83, 42, 82, 5}},    {"salary", {165, 42, 30, 5}},
    {"assignment", {1, 56, 194, 5}},
};

constexpr double kColumnEdges[] = {1, 19, 100, 120, 145, 170, 195};

Payslip readBlock(const Pdf& pdf, int page, QPointF origin) {
    const auto text = [&](const QRectF& box) { return pdf.text(page, box.translated(origin)); };
    const auto cells = [&](double top, double height, int first, int last) {
        QStringList row;
        for (int column = first; column <= last; ++column)
            row << text({kColumnEdges[column], top, kColumnEdges[column + 1] - kColumnEdges[column], height});
        return row.join('|');
    };

    Payslip payslip{.number = text({171.94, 0, 14, 5}),
                    .employee = text({165, 32, 30, 5}) + ' ' + text({21, 32, 144, 5})};
    for (const auto& [name, box] : kHeader)
        payslip.header[name] = text(box);
    for (int line = 0; line < 17; ++line)
        payslip.lines << cells(66.47 + 3 * line, 3, 0, 5);
    payslip.lines.removeAll("|||||");
    payslip.totals = cells(117.47, 4, 2, 4) + '|' + text({155, 122.26, 40, 7});
    return payslip;
}

} // namespace

std::vector<Payslip> readPayslips(const Pdf& pdf) {
    std::vector<Payslip> payslips;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        for (const QPointF origin : {QPointF(10, 5), QPointF(10, 138)}) {
            if (!pdf.lines(page, {origin, QSizeF(196, 130)}).isEmpty())
                payslips.push_back(readBlock(pdf, page, origin));
        }
    }
    return payslips;
}

QStringList summaries(const std::vector<Payslip>& payslips) {
    QStringList texts;
    for (const Payslip& payslip : payslips)
        texts << (payslip.number + ' ' + payslip.employee + ' ' + payslip.net()).trimmed();
    return texts;
}

} // namespace vortil::test
