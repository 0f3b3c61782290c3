#pragma once

#include <QRectF>
#include <QRgb>
#include <QString>

/// The report engine. Lengths are millimetres and font sizes points.
namespace vortil::report {

/// A length given in pixels at 96 to the inch.
constexpr double pixels(double count) {
    return count * 25.4 / 96;
}

inline constexpr double kMmPerPoint = 25.4 / 72;
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kNoFill = 0;

struct Font {
    enum class Family : quint8 { Arial, Courier };

    Family family = Family::Arial;
    double size = 9.75;
    bool bold = false;
};

enum class Align : quint8 { Left, Center, Right };
enum class VAlign : quint8 { Top, Center, Bottom };

/// What becomes of a text that is wider than its memo.
enum class Fit : quint8 {
    Cut,
    Wrap,   ///< by words; the last line that fits is cut
    Shrink, ///< for figures, which would read as other figures if they were cut
};

/// How the values of a memo's expressions are written.
enum class Format : quint8 { Plain, Amount, Date };

/// For a band that prints the same texts every time, such as a page header.
enum class Growth : quint8 {
    None,
    Grows,  ///< takes the lines that its text needs, down to the foot of the band
    Shifts, ///< moves down when a memo above it grows
};

struct Frame {
    enum Side : quint8 { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, All = 15 };

    quint8 sides = None;
    double width = 0.2;
};

/// A box with a text.
struct Memo {
    QString name;
    QRectF box;
    /// May hold expressions in square brackets; see Expression.
    QString text;
    Font font;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Fit fit = Fit::Cut;
    Format format = Format::Plain;
    Growth growth = Growth::None;
    Frame frame;
    QRgb fill = kNoFill;
    QRgb color = kBlack;
    double leftGap = pixels(2);
    double rightGap = pixels(2);
    /// The text is data, so brackets in it mean nothing.
    bool literal = false;

    /// Gives the memo a text that prints as it stands.
    void setText(QString value) {
        text = std::move(value);
        literal = true;
    }
};

} // namespace vortil::report
