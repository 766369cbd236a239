#pragma once

#include <string>

#include "controls/grid/grid_events.h"

class TFrameDisplay;
class TQuorReportBand;
class TReportCellDraw;

// The first footnote row of the pages that divide by an area they name: "NB. Previous versions of this report used a
// different area definition.", its last two words a blue, underlined link to the help on the area definition (help
// page "area"; the page's footnote click opens it).

// The row's text, as exported and copied.
std::string AreaDefinitionNoteText();
// Draws the row's cell without its own text, then the sentence 7 pixels in and 2 down in black in the cell's font and
// the link after it.
void DrawAreaDefinitionNote(TReportCellDraw& ACell);
// Makes ABand a footnote of ARows rows in one column whose cells come from AGetCell (row 0 owner-drawn, with the
// note's text), row 0 drawn as above and a click on it calling AFrame's OnHelp with the help page "area".
void AttachAreaFootNote(TFrameDisplay& AFrame, TQuorReportBand& ABand, int ARows, TCellEvent AGetCell);
