/*
 * Holds the paper size and its margins in millimetres, and derives the printable size from them.
 */
#pragma once

#include <QMarginsF>
#include <QSizeF>

namespace vortil::report {

struct PageSetup {
    static constexpr QSizeF kLetter{215.9, 279.4};

    QSizeF paper = kLetter;
    QMarginsF margins;

    QSizeF printable() const { return paper.shrunkBy(margins); }
};

} // namespace vortil::report
