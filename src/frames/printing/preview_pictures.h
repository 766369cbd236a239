#pragma once

#include <QImage>

#include <vector>

// The print preview's pictures, drawn by the program on a transparent ground.
// The queue list's seven icons of 16 × 16 by image index: 0 a plain sheet, 1 a table, 2 a plot, 3 and 4 a table and
// a plot starting a new page (a folded page corner), 5 and 6 a table and a plot starting a new column (a bar at the
// left).
std::vector<QImage> MakeQueueIcons();

// Button glyphs of 16 × 16.
enum TPreviewGlyph { pgProperties, pgDelete, pgPrevPage, pgNextPage, pgSmaller, pgLarger, pgHint };
QImage MakePreviewGlyph(TPreviewGlyph AGlyph);
