/*
 * Draws the suite's button pictures from a table of short path descriptions. glyphBitmap looks a
 * glyph up, has pathOf turn its step strings into painter paths and strokes them once for each
 * state, side by side. iconOfBitmap cuts such a strip into the normal and the disabled picture of
 * an icon, and glyphIcon chains the two with two states.
 */
#include "ui/glyphs.h"

#include "ui/colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>

namespace vortil {
namespace {

// The steps' coordinates lie on a grid of this side, whatever the display scale; only the pixmap's
// real size grows with kDisplayScale.
constexpr int kSide = 25;
constexpr int kDisplayScale = 2;

constexpr QColor kGreen{30, 135, 70};
constexpr QColor kRed{195, 50, 45};
constexpr QColor kAmber{225, 140, 15};

/// Two strokes, written as steps: M and L move and draw to a point, Z closes, R is a rectangle and O a circle.
struct Outline {
    Glyph glyph;
    const char* main;
    const char* accent = "";
    QColor accentColor = kAmber;
};

constexpr const char* kSheet = "M 6 3 L 15 3 L 20 8 L 20 22 L 6 22 Z";
constexpr const char* kLens = "O 10.5 10.5 6.5 M 15.5 15.5 L 21.5 21.5";
constexpr const char* kNote = "M 4 4 L 21 4 L 21 16 L 16 21 L 4 21 Z M 21 16 L 16 16 L 16 21";

// Each value of Glyph needs a row here, because glyphBitmap uses the row it finds without testing
// for the end of the table.
constexpr Outline kOutlines[] = {
    {Glyph::Accept, "", "M 5 13 L 10 18 L 20 7", kGreen},
    {Glyph::Add, "", "M 12.5 6 L 12.5 19 M 6 12.5 L 19 12.5", kGreen},
    {Glyph::Calendar, "R 4 6 17 15 M 4 10 L 21 10 M 8 3 L 8 7 M 17 3 L 17 7", "R 14 14 3 3", kRed},
    {Glyph::Cancel, "", "M 7 7 L 18 18 M 18 7 L 7 18", kRed},
    {Glyph::Clock, "O 12.5 12.5 9", "M 12.5 7 L 12.5 13 L 16 15"},
    {Glyph::Edit, "M 4 21 L 5 16 L 17 4 L 21 8 L 9 20 Z", "M 15 7 L 18 10"},
    {Glyph::Export, "M 18 8 L 18 3 L 4 3 L 4 22 L 18 22 L 18 18", "M 10 13 L 22 13 M 19 10 L 22 13 L 19 16", kRed},
    {Glyph::Filter, "M 3 5 L 22 5 L 15 13 L 15 21 L 10 18 L 10 13 Z"},
    {Glyph::Find, "M 3 5 L 21 5 M 3 10 L 8 10 M 3 15 L 6 15 M 3 20 L 9 20", "O 15 14 4.2 M 18.2 17.2 L 22 21"},
    {Glyph::First, "M 7 6 L 7 19 M 18 6 L 11 12.5 L 18 19"},
    {Glyph::Hand,
     "M 8 15 L 8 5 L 11 5 L 11 3 L 14 3 L 14 4 L 17 4 L 17 7 L 20 7 L 20 17 L 17 22 L 9 22 L 3 14 L 5 12 Z "
     "M 11 5 L 11 11 M 14 4 L 14 11 M 17 7 L 17 12"},
    {Glyph::Help, "O 12.5 12.5 9.5", "M 9.5 10 L 10.5 7.5 L 14.5 7.5 L 15.5 10.5 L 12.5 13 L 12.5 14 O 12.5 17.5 0.3"},
    {Glyph::Last, "M 18 6 L 18 19 M 7 6 L 14 12.5 L 7 19"},
    {Glyph::Levels, "R 9 3 7 5 M 12.5 8 L 12.5 12 M 6 16 L 6 12 L 19 12 L 19 16", "R 3 16 7 5 R 15 16 7 5"},
    {Glyph::Lookup, kLens},
    {Glyph::Map, "M 3 6 L 9 4 L 16 6 L 22 4 L 22 19 L 16 21 L 9 19 L 3 21 Z", "M 9 6 L 9 17 M 16 8 L 16 19", kGreen},
    {Glyph::Next, "M 9 6 L 16 12.5 L 9 19"},
    {Glyph::Notes, kNote},
    {Glyph::NotesPresent, kNote, "M 8 8.5 L 17 8.5 M 8 12.5 L 17 12.5 M 8 16.5 L 12 16.5"},
    {Glyph::Open, "M 3 20 L 3 5 L 9 5 L 11 8 L 19 8 L 19 11", "M 3 20 L 7 11 L 23 11 L 19 20 Z"},
    {Glyph::Outline, "R 3 4 19 17 M 11 4 L 11 21", "M 6 9 L 8 9 M 6 12.5 L 8 12.5 M 6 16 L 8 16"},
    {Glyph::PageSetup, "R 5 3 15 19", "R 9 7 7 11"},
    {Glyph::Preview, kSheet, "O 12 13 3.2 M 14.5 15.5 L 17 18.5"},
    {Glyph::Print, "M 7 18 L 3 18 L 3 9 L 22 9 L 22 18 L 18 18 M 7 9 L 7 3 L 18 3 L 18 9", "R 7 14 11 8"},
    {Glyph::Prior, "M 16 6 L 9 12.5 L 16 19"},
    {Glyph::Query, "R 3 4 19 16 M 3 9 L 22 9 M 10 4 L 10 20", "M 14 14.5 L 18 14.5"},
    {Glyph::QuickExport, kSheet, "M 13 9 L 13 18 M 10 15 L 13 18 L 16 15", kRed},
    {Glyph::Save, "M 4 4 L 18 4 L 21 7 L 21 21 L 4 21 Z M 8 4 L 8 9 L 16 9 L 16 4", "R 8 14 9 7"},
    {Glyph::ZoomIn, kLens, "M 7.5 10.5 L 13.5 10.5 M 10.5 7.5 L 10.5 13.5", kGreen},
    {Glyph::ZoomOut, kLens, "M 7.5 10.5 L 13.5 10.5", kRed},
};

// Words are split at white space, so letters and numbers must stand apart. A text without steps
// gives an empty path, which strokes nothing.
QPainterPath pathOf(const char* steps) {
    QPainterPath path;
    QTextStream reader{QByteArray(steps)};
    const auto number = [&reader] {
        double value = 0;
        reader >> value;
        return value;
    };
    // The word is read inside the condition: at the end of the text the stream yields an empty
    // one, which ends the loop.
    for (QString step; !(reader >> step, step.isEmpty());) {
        if (step == "Z") {
            path.closeSubpath();
            continue;
        }
        // Braces fix the order of evaluation from left to right, so x is read before y;
        // parentheses would leave it open. The size of a rectangle relies on the same rule: "R 4 6
        // 17 15" is the point (4, 6) and then 17 by 15.
        const QPointF point{number(), number()};
        if (step == "M") {
            path.moveTo(point);
        } else if (step == "L") {
            path.lineTo(point);
        } else if (step == "R") {
            path.addRect({point, QSizeF{number(), number()}});
        } else {
            // Any letter other than Z, M, L and R arrives here and is taken for a circle.
            const double radius = number();
            path.addEllipse(point, radius, radius);
        }
    }
    return path;
}

} // namespace

QPixmap glyphBitmap(Glyph glyph, int states) {
    const Outline& outline = *std::ranges::find(kOutlines, glyph, &Outline::glyph);
    // Two states make 50 by 25 units, which is 100 by 50 real pixels.
    QPixmap bitmap(QSize(kSide * states, kSide) * kDisplayScale);
    // Set before the painter starts, so that it draws in grid units and the steps need no scaling
    // of their own.
    bitmap.setDevicePixelRatio(kDisplayScale);
    // A new pixmap has undefined contents.
    bitmap.fill(Qt::transparent);

    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int state = 0; state < states; ++state) {
        const auto stroke = [&](const char* steps, const QColor& color) {
            const QColor shown = state == 0 ? color : QColor(175, 175, 175);
            painter.strokePath(pathOf(steps), QPen(shown, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };
        // The accent comes second and so lies on top where the two strokes cross.
        stroke(outline.main, colors::kBrand);
        stroke(outline.accent, outline.accentColor);
        // The shifts add up: each further state is drawn one side to the right of the last.
        painter.translate(kSide, 0);
    }
    return bitmap;
}

// Works in real pixels. A strip of 100 by 50 with two states gives a width of 50 and a second
// picture; a square of 50 by 50 gives max(25, 50) = 50, nothing is left over, and Qt derives the
// disabled look itself. The number of states must not be 0.
QIcon iconOfBitmap(const QPixmap& bitmap, int states) {
    // A square bitmap is a single picture, whatever is said of it.
    const int width = std::max(bitmap.width() / states, bitmap.height());
    QIcon icon(bitmap.copy(0, 0, width, bitmap.height()));
    if (width < bitmap.width())
        icon.addPixmap(bitmap.copy(width, 0, width, bitmap.height()), QIcon::Disabled);
    return icon;
}

QIcon glyphIcon(Glyph glyph) {
    return iconOfBitmap(glyphBitmap(glyph, 2), 2);
}

} // namespace vortil
