#pragma once
// The window is laid out for WenQuanYi Micro Hei (four five-star bets to a
// line, captions that fit). Windows has no such font, so the program ships it
// and registers it itself, on every system, so the window looks the same.
#include <QFont>
#include <QString>

namespace program_font {

// Registers the shipped font once; later calls return the first answer.
// False when no copy of it was found or it could not be read.
bool ensure_loaded();

// The window's font: the shipped family at 12 pixels, hinted across as well
// as down, as Windows draws it. Advances are then whole pixels, so captions
// measure as they do there, and each glyph is drawn once, not once for every
// fraction of a pixel it starts at; that is a good part of the first frame.
QFont window_font();

// Where the program looks for its font file, first match wins: beside the
// program, in the installed data folder, then the system's font folder.
QStringList candidate_paths(const QString &programDir);

} // namespace program_font
