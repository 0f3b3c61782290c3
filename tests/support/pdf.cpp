/*
 * Runs outside programs to their end and turns a PDF into words with boxes in millimetres. The
 * constructor has qpdf check the file and pdftotext list its words, and fills the pages and the
 * paper size; the queries only read these. Pages count from 0.
 */
#include "support/pdf.h"

#include "support/checks.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>

namespace vortil::test {

Finished runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, crashes or takes over five minutes throws; a non-zero exit code
    // is handed back for the caller to judge.
    if (!process.waitForFinished(300'000) || process.exitStatus() != QProcess::NormalExit)
        throw Error(program + ": " + process.errorString());
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Pdf::Pdf(const QString& path) {
    const Finished check = runProgram("qpdf", {"--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.errors.toStdString();

    QXmlStreamReader xml(runProgram("pdftotext", {"-bbox", path, "-"}).output);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages_.emplace_back();
            paper_ = QSizeF(xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble())
                         .toSize();
        } else if (xml.name() == u"word") {
            // pdftotext gives points, 72 to the inch: 595 points become 595 * 25.4 / 72 = 209.9
            // mm.
            const auto mm = [&](const char* name) { return xml.attributes().value(name).toDouble() * 25.4 / 72; };
            const QRectF box(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
            // The box must be made before readElementText, which moves the reader on to the end
            // tag, where the attributes are gone.
            pages_.back().push_back({xml.readElementText(), box});
        }
    }
}

QStringList Pdf::lines(int page, const QRectF& area) const {
    std::vector<Word> words = pages_.at(page);
    std::erase_if(words, [&](const Word& word) { return !area.contains(word.box.center()); });
    std::ranges::sort(words, {}, [](const Word& word) { return word.box.center().y(); });

    QStringList found;
    for (auto first = words.begin(); first != words.end();) {
        // Measured from the line's topmost word, not the previous one: centres at 50.0 and 51.2
        // share a line, while 51.5 starts the next.
        const double below = first->box.center().y() + 1.4;
        const auto end =
            std::find_if(first, words.end(), [&](const Word& word) { return word.box.center().y() > below; });
        std::sort(first, end, [](const Word& left, const Word& right) { return left.box.x() < right.box.x(); });
        QStringList line;
        for (; first != end; ++first)
            line << first->text;
        found << line.join(' ');
    }
    return found;
}

QRectF Pdf::boxOf(int page, const QString& word) const {
    const auto found = std::ranges::find(pages_.at(page), word, &Word::text);
    if (found == pages_.at(page).end())
        throw Error("The page does not have the word " + word);
    return found->box;
}

} // namespace vortil::test
