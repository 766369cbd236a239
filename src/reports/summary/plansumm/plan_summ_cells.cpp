/*
 * Fills the header and data cells of the physical summary, for the single page and for the
 * comparison. The functions hold no state: each call works out one cell from its row and column
 * and the row lists passed in. Column 0 holds categories, column 1 captions, and values start at
 * column 2. Data rows are grouped by comparing neighbouring categories, so rows of one category
 * must stand together in the list.
 */
#include "reports/summary/plansumm/plan_summ_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/summary/plansumm/plan_summ_farm.h"
#include "reports/summary/rows/report_compare.h"

namespace plan_summ_cells {

void SingleHeaderCell(TReportCell& ACell) {
  switch (ACell.Col()) {
    case 0:
      ACell.SetColWidth(1.0);
      ACell.SetColSpan(2);
      break;
    // Column 1 lies under the heading that spans from column 0 but still needs its own width.
    case 1: ACell.SetColWidth(3.0); break;
    case 2:
      ACell.SetText("Total");
      ACell.Frame().Right().Shadow();
      break;
    default: break;
  }
}

void CompareHeaderCell(TReportCell& ACell, const TReportCompare& AData, int ALastCol) {
  // Everything in this header is set from row 0, whose headings span both rows.
  if (ACell.Row() != 0) return;
  const int c = ACell.Col();
  if (c == 0) {
    ACell.SetColWidth(1.0);
    ACell.SetColSpan(2);
    ACell.SetRowSpan(2);
  } else if (c == 1) {
    ACell.SetColWidth(3.0);
  } else if (c - 2 < AData.Count()) {
    const TReportFarm& set = AData.GetReportFarm(c - 2);
    ACell.Items().push_back(set.GetName1());
    if (!set.GetName2().empty()) ACell.Items().push_back(set.GetName2());
    ACell.SetColor(set.GetColor());
    ACell.SetRowSpan(2);
  }
  // This stands outside the chain above, so a last column beyond the compared sets still gets its
  // closing edge.
  if (c == ALastCol) ACell.Frame().Right().Shadow();
}

void DataCell(TReportCell& ACell, const TReportFarm& ACaptions, const TReportFarm* AValues, int ALastCol,
              bool ADiagnostic, bool ACompare) {
  const int r = ACell.Row();
  const int c = ACell.Col();
  ACell.SetState(csSelectable);
  if (c == 0) ACell.SetColWidth(1.0);
  if (c == 1) ACell.SetColWidth(3.0);
  const TReportRow* row = ACaptions.FindRow(r);
  // Without a caption row the cell keeps only its state and width; returning here also keeps the
  // neighbour lookups below within the list.
  if (!row) return;
  const int category = row->GetCategory();
  // With categories 1, 1, 1, 2 in rows 0 to 3, row 2 is the last of its group and row 3 the first
  // of the next. The bounds are tested first so that GetRow is not asked for a row before the
  // start or after the end.
  const bool first = r == 0 || ACaptions.GetRow(r - 1).GetCategory() != category;
  const bool last = r == ACaptions.Count() - 1 || ACaptions.GetRow(r + 1).GetCategory() != category;
  TCellFrame& frame = ACell.Frame();
  if (!first) frame.Top().Hide();
  if (!last) frame.Bottom().Hide();
  if (last && r == ACaptions.Count() - 1) frame.Bottom().Shadow();
  if (c == ALastCol) frame.Right().Shadow();
  ACell.SetBold(row->GetIsTotal());
  if (category == 5) ACell.SetTextColor(kDiagnosticTextColor);
  ACell.SetColor(r % 2 == 1 && c != 0 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);

  switch (c) {
    case 0:
      // The category cell is drawn once, from the first row of its group, and spans the others.
      if (!first) return;
      ACell.SetText(TPlanSummFarm::CategoryCaption(category));
      ACell.SetRowSpan(ACaptions.CategoryCount(category));
      if (ACompare) ACell.SetShrinkText(false);
      // The spanning cell starts on the group's first row, where the bottom line was hidden if
      // more rows follow, so it is shown again. For the same reason the heavy closing edge is
      // chosen by category: 5 ends the table with diagnostics on, 4 without.
      frame.Bottom().Show();
      if ((category == 4 && !ADiagnostic) || (category == 5 && ADiagnostic)) frame.Bottom().Shadow();
      break;
    case 1:
      ACell.SetAlignment(caLeft);
      ACell.SetText(row->GetCaption(1));
      break;
    default:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("0000000");
      ACell.SetDecimals(row->GetDecimals());
      // The value is looked up by row index, so AValues must be laid out in the same row order as
      // ACaptions.
      if (const TReportRow* value = AValues ? AValues->FindRow(r) : nullptr) ACell.SetAsFloat(value->GetValue());
      break;
  }
}

std::string FootNoteText() { return "NB. Previous versions of this report used a different "; }
std::string FootNoteLink() { return "area definition."; }
// The farm areas page, as the farm and block pages name it: help pages are found by their exact file name.
std::string FootNoteHelpKey() { return "Area"; }

}  // namespace plan_summ_cells
