#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TReportCell;
class TReportCompare;
class TReportFarm;

// The cells of the physical summary pages: the single page (columns: category, caption, "Total") and the comparison
// (category, caption, then one column per compared set). The frame gives each cell its standard look first
// (first-level header; second-level header in columns 0 and 1, data after them) and hands it here.
namespace plan_summ_cells {

inline constexpr TColour kDiagnosticTextColor = 0xFF00FF;  // magenta
inline constexpr TColour kLinkColor = 0xFF0000;            // blue (red in the lowest byte)

// The single page's header: an empty heading over the two caption columns and "Total".
void SingleHeaderCell(TReportCell& ACell);
// The comparison's header (row 0 only): an empty heading over the captions spanning both rows, then each set's
// heading lines in its colour; the last column (ALastCol) heavy on its right.
void CompareHeaderCell(TReportCell& ACell, const TReportCompare& AData, int ALastCol);
// A data cell of row ACell.Row(): the captions and categories come from ACaptions, the value from AValues (nullptr:
// none; a set without that row shows nothing). ALastCol is the last value column; ADiagnostic says the category 5
// rows are on show (its caption cell then closes the table); ACompare keeps the category caption from shrinking.
void DataCell(TReportCell& ACell, const TReportFarm& ACaptions, const TReportFarm* AValues, int ALastCol,
              bool ADiagnostic, bool ACompare);

// The single page's foot note: the plain text, then the link drawn after it in blue, underlined, and the help key a
// click on it opens.
std::string FootNoteText();
std::string FootNoteLink();
std::string FootNoteHelpKey();

}  // namespace plan_summ_cells
