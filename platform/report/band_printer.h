#pragma once

#include "report/document.h"
#include "report/expression.h"

#include <optional>

namespace vortil::report {

/// Turns the prints of one band into blocks of a document.
class BandPrinter {
public:
    BandPrinter(Band& band, const Template& report, DateTime now);

    const Band& band() const { return *band_; }
    void declareSums(Sums& sums) const;
    /// Runs the band's rule and, unless the band is then hidden, adds a block. Tells whether it did.
    bool print(Document::Content& content, const Sums& sums);

private:
    BandLayout layOut(const Sums& sums) const;
    std::vector<MemoState> memoStates(const Sums& sums) const;

    Band* band_;
    const Template* report_;
    std::vector<Expression> expressions_;
    std::optional<quint32> layout_;
};

} // namespace vortil::report
