#pragma once

#include "platform/canvas/bitmap.h"

class TReportCell;
class TReportFarm;
class TReportRow;

// The cell rules the statement pages share: the table's category borders and caption spans, judged on a row set.
namespace statement_cells {

inline constexpr TColour kLineColor = 0x000000;  // the black of the statements' lines
inline constexpr int kProfitCategory = 20;       // the profit line and its spacer
inline constexpr int kPerAreaCategory = 21;      // the profit per hectare of a comparison
inline constexpr int kSurplusCategory = 18;      // the cash surplus or deficit and its spacer

// The top side where the row opens its category (the first row, or the row before is of another), the bottom side
// where it closes it (the last row, or the row after is of another).
void SetCategoryBorders(TReportCell& ACell, const TReportFarm& ARows, int ARow);
// The caption of level ALevel (1 to 3) with its row and column spans; a row span of 2 set before is kept at level 1,
// and at every level with AKeepSpan.
void SetCaption(TReportCell& ACell, const TReportRow& ARow, int ALevel, bool AKeepSpan);
// A caption column of a comparison (ACol 0 to 2, widths 0.8, 1.0 and 1.5): the row's caption of level ACol + 1 with
// its spans (a row span set before is kept), centred in the first two columns unless the row is a total or the
// second spans more than one column, left-aligned in the third. Another column is left alone.
void SetCaptionColumn(TReportCell& ACell, const TReportRow& ARow, int ACol);
// The row shading for odd rows in value cells and in caption cells (ACaption) that span one row, else data white.
void SetShading(TReportCell& ACell, bool AOdd, bool ACaption);

}  // namespace statement_cells
