#pragma once

#include "data/dataset.h"
#include "report/memo.h"
#include "report/page_setup.h"

#include <QPointer>

#include <functional>
#include <unordered_map>
#include <vector>

namespace vortil::report {

/// Offers a dataset to the templates under a user name.
class ReportDataSet : public QObject {
public:
    ReportDataSet(const QString& name, QString user, DataSet* dataSet, QObject* parent);

    const QString userName;
    QPointer<DataSet> source;
};

/// The image in a blob field, scaled to its box and centred. It is read once, when its band first prints.
struct Picture {
    QString name;
    QRectF box;
    QString dataSet;
    QString field;
};

enum class BandKind : quint8 {
    PageHeader,
    ColumnHeader,
    GroupHeader, ///< listed outermost first
    Master,
    Child,       ///< follows every print of the master band, on the same page
    GroupFooter, ///< listed innermost first
    Summary,
    PageFooter,
};

/// A strip as wide as the printable area. It is never split between pages.
struct Band {
    QString name;
    BandKind kind = BandKind::Master;
    double height = 0;
    Frame frame;
    std::vector<Memo> memos;
    std::vector<Picture> pictures;
    /// Master band: the user name of the dataset that it walks.
    QString dataSet;
    /// Group header: the field of that dataset whose change starts a group.
    QString groupField;
    /// The memo whose text names this band in the preview's outline.
    QString outlineMemo;
    bool visible = true;
    /// Runs before the band's visibility and memos are read.
    std::function<void()> beforePrint;
    /// Master band: asked after each print. While it holds, the engine moves to the same record again, which runs the
    /// dataset's AfterScroll, and prints the band once more.
    std::function<bool()> repeatWhile;
};

/// The design of a report. Objects are found by name in any letter case; an unknown name raises.
class Template {
public:
    Template() = default;
    Q_DISABLE_COPY_MOVE(Template)

    void addBand(Band band);
    std::vector<Band>& bands() { return bands_; }
    Band& band(const Name& name);
    Memo& memo(const Name& name);
    /// Raises unless the dataset is open.
    DataSet& dataSet(const QString& userName) const;

    /// Names the report in its PDF.
    QString subject;
    PageSetup page;
    std::vector<const ReportDataSet*> dataSets;
    /// The variables that its texts may use, and what answers for them.
    QStringList variables;
    std::function<void(const QString& name, Value& value)> OnGetValue;

private:
    std::vector<Band> bands_;
    /// Band and position of every memo.
    std::unordered_map<std::string, std::pair<size_t, size_t>> memos_;
};

} // namespace vortil::report
