#pragma once

#include <QIcon>

namespace vortil {

enum class Glyph {
    Accept,
    Add,
    Calendar,
    Cancel,
    Clock,
    Edit,
    Export,
    Filter,
    Find,
    First,
    Hand,
    Help,
    Last,
    Levels,
    Lookup,
    Map,
    Next,
    Notes,
    NotesPresent,
    Open,
    Outline,
    PageSetup,
    Preview,
    Print,
    Prior,
    Query,
    QuickExport,
    Save,
    ZoomIn,
    ZoomOut,
};

/// A picture of 25 by 25 pixels, drawn for any display scale up to 200 %. With two states it is 50 wide, and has the
/// disabled look beside the normal one.
QPixmap glyphBitmap(Glyph glyph, int states);

/// The icon of such a bitmap.
QIcon iconOfBitmap(const QPixmap& bitmap, int states);
QIcon glyphIcon(Glyph glyph);

} // namespace vortil
