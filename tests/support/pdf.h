#pragma once

#include <QRectF>
#include <QStringList>

namespace vortil::test {

struct Finished {
    int exitCode = -1;
    QString output;
    QString errors;
};

Finished runProgram(const QString& program, const QStringList& arguments);

/// A PDF as Poppler reads it back. Lengths are millimetres from the corner of the paper.
class Pdf {
public:
    struct Word {
        QString text;
        QRectF box;
    };

    /// Also fails the test when `qpdf --check` complains.
    explicit Pdf(const QString& path);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    QSize paperInPoints() const { return paper_; }
    /// The words whose centre lies in `area`, line by line, with one blank between two words.
    QStringList lines(int page, const QRectF& area = {0, 0, 1000, 1000}) const;
    QString text(int page, const QRectF& area) const { return lines(page, area).join(' '); }
    /// The first word that reads so.
    QRectF boxOf(int page, const QString& word) const;

private:
    std::vector<std::vector<Word>> pages_;
    QSize paper_;
};

} // namespace vortil::test
