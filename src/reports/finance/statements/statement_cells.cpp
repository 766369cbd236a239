/*
 * Sets borders, caption spans, alignment and shading on one grid cell at a time from the rows of a
 * statement. The spans decide later choices, so a caption has to be set before anything that reads
 * the cell's span.
 */
#include "reports/finance/statements/statement_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/summary/rows/report_farm.h"
#include "reports/summary/rows/report_row.h"

namespace statement_cells {

void SetCategoryBorders(TReportCell& ACell, const TReportFarm& ARows, int ARow) {
  const int category = ARows.GetRow(ARow).GetCategory();
  // The test for the first row comes first so that row -1 is never read; the last row is guarded
  // the same way below.
  if (ARow == 0 || ARows.GetRow(ARow - 1).GetCategory() != category) ACell.Frame().Top().Show();
  if (ARow == ARows.Count() - 1 || ARows.GetRow(ARow + 1).GetCategory() != category) ACell.Frame().Bottom().Show();
}

void SetCaption(TReportCell& ACell, const TReportRow& ARow, int ALevel, bool AKeepSpan) {
  ACell.SetText(ARow.GetCaption(ALevel));
  if (ACell.RowSpan() != 2 || (ALevel > 1 && !AKeepSpan)) ACell.SetRowSpan(ARow.GetRowSpan(ALevel));
  ACell.SetColSpan(ARow.GetColSpan(ALevel));
}

void SetCaptionColumn(TReportCell& ACell, const TReportRow& ARow, int ACol) {
  const bool total = ARow.GetIsTotal();
  switch (ACol) {
    case 0:
      ACell.SetColWidth(0.8);
      ACell.SetAlignment(total ? caLeft : caCenter);
      SetCaption(ACell, ARow, 1, true);
      break;
    case 1:
      ACell.SetColWidth(1.0);
      SetCaption(ACell, ARow, 2, true);
      // Alignment follows the caption here because SetCaption has just set the column span it
      // tests.
      ACell.SetAlignment(total || ACell.ColSpan() > 1 ? caLeft : caCenter);
      break;
    case 2:
      ACell.SetColWidth(1.5);
      ACell.SetAlignment(caLeft);
      SetCaption(ACell, ARow, 3, true);
      break;
    default: break;
  }
}

void SetShading(TReportCell& ACell, bool AOdd, bool ACaption) {
  // A caption spanning several rows covers both odd and even ones, so it stays white instead of
  // taking the shading of its first row.
  const bool shaded = AOdd && (!ACaption || ACell.RowSpan() <= 1);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
}

}  // namespace statement_cells
