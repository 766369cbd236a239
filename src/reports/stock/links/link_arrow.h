#pragma once

#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace mob_links {

// The arrow between two mobs on the diagram, in pixels: the line from Start to Tip (each end moved a tenth of the
// way towards the other, by whole pixels per axis) and the head, a triangle through Tip, Left and Right with its base
// S pixels back from the tip. HasHead is false for an arrow of no length.
struct TArrow {
  TPoint Start, Tip, Left, Right;
  bool HasHead = false;
};
TArrow ArrowBetween(TPoint AFrom, TPoint ATo, int AHeadSize);

// A row of the diagram's legend column: the caption, its swatch's colour (none for the feedback note) and whether it
// is the italic, left-aligned feedback note. An empty caption leaves the cell plain.
struct TLegendRow {
  std::string Caption;
  TColour Color = 0;
  bool Swatch = false;
  bool Italic = false;
};
// Row ARow of the legend: "Ageing" (only on a long-term farm, which otherwise starts one row later), "Transfers",
// "Weaning", then "Feedback paths shown bold" while any link is on a feedback path.
TLegendRow LegendRow(int ARow, bool ALongTerm, bool AAnyLoop);

}  // namespace mob_links
