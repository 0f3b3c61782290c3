#pragma once

#include "report/template.h"

#include <map>

namespace vortil::report {

/// Stays in a prepared text, since only the page that it is drawn on knows its number.
inline constexpr QStringView kPageNumber = u"[PAGE#]";

/// The totals of some fields over the master rows of a group.
using Sums = std::map<const Field*, long double>;

/// A memo's text, read once. Besides plain text it may hold `[DataSet."field"]`, `[SUM(<DataSet."field">,Band)]`,
/// `[PAGE#]`, `[DATE]`, `[TIME]` and `[variable]`. What an expression gives is never read as an expression again.
class Expression {
public:
    /// Date, time and variables are taken now. Raises for a name that the template does not have.
    Expression(const Memo& memo, const Template& report, DateTime now);

    bool hasPageNumber() const { return hasPageNumber_; }
    /// Gives `sums` an entry for each field that this text adds up.
    void declareSums(Sums& sums) const;
    QString evaluate(const Sums& sums) const;

private:
    struct Segment {
        QString text;
        const Field* field = nullptr;
        bool summed = false;
    };

    Segment read(const QString& expression, const Template& report, DateTime now);
    QString format(const Value& value) const;

    std::vector<Segment> segments_;
    Format format_;
    bool hasPageNumber_ = false;
};

} // namespace vortil::report
