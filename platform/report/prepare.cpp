/*
 * Walks the master dataset and has the band printers append their blocks to the content, from
 * which the document then breaks its pages. Page and column bands print once before the walk and
 * the summary after it. For each record, the group headers that are due come first, then the
 * master and child bands, then the footers of the groups that end there. Totals are updated after
 * a record's bands have printed.
 */
#include "report/prepare.h"

#include "report/band_printer.h"

#include <algorithm>

namespace vortil::report {
namespace {

struct Group {
    BandPrinter* header;
    BandPrinter* footer;
    const Field* key;
    Sums sums;
};

class Walk {
public:
    Walk(Template& report, const QString& title);
    Document::Content run(const Progress& progress);

private:
    std::vector<BandPrinter*> printersOf(BandKind kind);
    void printAll(BandKind kind);
    void printRecord();
    size_t groupsThatGoOn() const;

    // The master, the groups and printersOf point into this vector, so it must not grow once the
    // constructor has filled it.
    std::vector<BandPrinter> printers_;
    BandPrinter* master_ = nullptr;
    DataSet* data_ = nullptr;
    std::vector<Group> groups_;
    // Each summed field of the template at zero: the start of the totals and of a group's sums.
    Sums noSums_;
    Sums totals_;
    Document::Content content_;
};

Walk::Walk(Template& report, const QString& title) : content_{.title = title, .subject = report.subject} {
    const DateTime now = DateTime::now();
    for (Band& band : report.bands())
        printers_.emplace_back(band, report, now).declareSums(noSums_);
    totals_ = noSums_;

    master_ = printersOf(BandKind::Master).at(0);
    data_ = &report.dataSet(master_->band().dataSet);
    std::vector<BandPrinter*> footers = printersOf(BandKind::GroupFooter);
    // Headers are listed from the outermost group and footers from the innermost. Reversed, the
    // footers pair up with the headers by index; with too few of them, at() throws.
    std::ranges::reverse(footers);
    for (BandPrinter* header : printersOf(BandKind::GroupHeader))
        groups_.push_back({header, footers.at(groups_.size()), &data_->field(header->band().groupField), noSums_});
}

Document::Content Walk::run(const Progress& progress) {
    const DataSet::Detached detached(*data_);
    for (const BandKind kind : {BandKind::PageHeader, BandKind::ColumnHeader, BandKind::PageFooter})
        printAll(kind);

    const int total = data_->recordCount();
    int done = 0;
    size_t open = 0;
    for (data_->first(); !data_->eof(); data_->next()) {
        // Groups below `open` are already running. With region and city, a change of city alone
        // leaves `open` at 1, so only the city's header prints again and its sums restart.
        for (; open < groups_.size(); ++open) {
            groups_[open].sums = noSums_;
            groups_[open].header->print(content_, noSums_);
        }
        printRecord();
        // Footers print from the innermost outwards and before the dataset moves on, so their
        // fields still show the group's last record.
        for (const size_t kept = groupsThatGoOn(); open > kept; --open)
            groups_[open - 1].footer->print(content_, groups_[open - 1].sums);

        data_->holdStill([&] { progress(++done, total); });
    }
    printAll(BandKind::Summary);
    return std::move(content_);
}

std::vector<BandPrinter*> Walk::printersOf(BandKind kind) {
    std::vector<BandPrinter*> found;
    for (BandPrinter& printer : printers_) {
        if (printer.band().kind == kind)
            found.push_back(&printer);
    }
    return found;
}

void Walk::printAll(BandKind kind) {
    for (BandPrinter* printer : printersOf(kind))
        printer->print(content_, totals_);
}

void Walk::printRecord() {
    // A record whose master band does not print is neither counted nor added up, and its child
    // bands are left out.
    if (!master_->print(content_, totals_))
        return;
    printAll(BandKind::Child);
    while (master_->band().repeatWhile && master_->band().repeatWhile()) {
        data_->moveTo(data_->recordIndex());
        if (master_->print(content_, totals_)) {
            content_.blocks.back().setContinues();
            printAll(BandKind::Child);
        }
    }

    ++content_.recordCount;
    // Runs once for a record however often its band repeats. Group sums start with the same keys
    // as the totals, so no new entry appears here.
    for (auto& [field, total] : totals_) {
        total += field->asFloat();
        for (Group& group : groups_)
            group.sums[field] += field->asFloat();
    }
}

/// How many groups, from the outermost, the next record still belongs to.
size_t Walk::groupsThatGoOn() const {
    const int next = data_->recordIndex() + 1;
    // After the last record every open group ends.
    if (next == data_->recordCount())
        return 0;
    // The first key that differs ends its group and all inner ones, even if their own keys stay
    // equal: a new region also closes a city of the same name.
    const auto ended = std::ranges::find_if(
        groups_, [&](const Group& group) { return group.key->value() != data_->valueAt(next, group.key->index()); });
    return ended - groups_.begin();
}

} // namespace

Document prepare(Template& report, const QString& title, const Progress& progress) {
    // The walk hands over its content by moving it, so a Walk is good for one run.
    return {Walk(report, title).run(progress), report.page};
}

} // namespace vortil::report
