#pragma once

#include <string>

class TReportCellDraw;

// The first footnote row of the pages that divide by an area they name: "NB. Previous versions of this report used a
// different area definition.", its last two words a blue, underlined link to the help on the area definition (help
// page "area"; the page's footnote click opens it).

// The row's text, as exported and copied.
std::string AreaDefinitionNoteText();
// Draws the row's cell without its own text, then the sentence 7 pixels in and 2 down in black in the cell's font and
// the link after it.
void DrawAreaDefinitionNote(TReportCellDraw& ACell);
