/*
 * Draws the QA summary in two layouts that depend on the selected object. For a farm set, each
 * report group has a table with captions in column 0 and a column per included farm; otherwise all
 * groups stand side by side in column pairs. Update picks the layout by setting either the farm
 * set or the plan, and the other methods branch on whether the farm set is there. DataCell finds
 * the row through RowOf and the plan through PlanOf, then asks the row for its value.
 */
#include "reports/summary/qa/qa_cells.h"

#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "reports/summary/qa/qa_summary.h"

// Both targets are cleared first, so at most one is set afterwards. With no object, another code
// or a failed cast both stay null: the paired layout is used and its value cells remain empty.
void TQACells::Update(const TQASummary* AData, TUndoObject* ASelObject) {
  FData = AData;
  FFarmSet = nullptr;
  FPlan = nullptr;
  if (!ASelObject) return;
  switch (ASelObject->GetCode()) {
    case 'A': FFarmSet = dynamic_cast<TFarmData*>(ASelObject); break;
    case 'F':
      if (auto* farm = dynamic_cast<TFarm*>(ASelObject)) FPlan = farm->GetPlan();
      break;
    case 'P': FPlan = dynamic_cast<TPlan*>(ASelObject); break;
    default: break;
  }
}

// With four groups the paired layout has 8 columns; a farm set with three included farms has 4.
int TQACells::ColCount() const {
  if (FFarmSet) return FFarmSet->GetFarms().IncludedCount() + 1;
  return 2 * (FData ? FData->GroupCount() : 0);
}

// Column 0 has no plan in either layout. For a farm set, column 3 reads the included farm with
// index 2. Otherwise every later column gives the one selected plan, caption columns too, so
// callers must sort those out first.
TPlan* TQACells::PlanOf(int ACol) const {
  if (ACol - 1 < 0) return nullptr;
  if (!FFarmSet) return FPlan;
  TOpenFarmList& farms = FFarmSet->GetFarms();
  if (ACol - 1 >= farms.IncludedCount()) return nullptr;
  TFarm* farm = farms.GetIncluded(ACol - 1);
  return farm ? farm->GetPlan() : nullptr;
}

// In the paired layout columns 4 and 5 both give group 2, and the report group passed in is
// ignored.
int TQACells::GroupOf(int AGroup, int ACol) const { return FFarmSet ? AGroup : ACol / 2; }

int TQACells::GroupRows(int AGroup) const {
  return FData && AGroup >= 0 && AGroup < FData->GroupCount() ? FData->GetGroup(AGroup).RowCount() : 0;
}

// GroupRows gives 0 without data or for a group out of range, so the row check also protects the
// access to FData below. For a farm set the column plays no part, and column 0 finds its row as
// well.
TQARow* TQACells::RowOf(int AGroup, int ACol, int ARow) const {
  const int group = GroupOf(AGroup, ACol);
  if (ARow < 0 || ARow >= GroupRows(group)) return nullptr;
  return &FData->GetGroup(group).GetRow(ARow);
}

// In the paired layout the even columns are captions even below the end of a group. A farm set
// also treats the whole line of a heading row as caption.
bool TQACells::IsCaptionCell(const TReportCell& ACell) const {
  if (FFarmSet) {
    if (ACell.Col() == 0) return true;
    const TQARow* row = RowOf(ACell.Group(), ACell.Col(), ACell.Row());
    return row && row->IsHeader();
  }
  return ACell.Col() % 2 == 0;
}

void TQACells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  if (c == ColCount() - 1) ACell.Frame().Right().Shadow();
  if (!FData) return;
  if (!FFarmSet) {
    if (c / 2 < FData->GroupCount()) ACell.SetText(FData->GetGroup(c / 2).Caption());
    // The even cell covers its value column, so the group's caption stands over both.
    if (c % 2 == 0) {
      ACell.SetColSpan(2);
      ACell.SetColWidth(1.0);
    }
    return;
  }
  if (c == 0) {
    if (ACell.Row() == 0) ACell.SetRowSpan(2);
    return;
  }
  TOpenFarmList& farms = FFarmSet->GetFarms();
  TFarm* farm = c - 1 < farms.IncludedCount() ? farms.GetIncluded(c - 1) : nullptr;
  if (!farm) return;
  // The short name is split over the two header rows, and the line between them is hidden so that
  // they read as one heading.
  const auto [line1, line2] = SplitInTwoLines(farm->GetCompareName().GetShortName());
  if (ACell.Row() == 0) {
    ACell.SetText(line1);
    ACell.Frame().Bottom().Hide();
  } else {
    ACell.SetText(line2);
    ACell.Frame().Top().Hide();
  }
}

void TQACells::DataCell(TReportCell& ACell, TColour ABackground) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  const int last = ColCount() - 1;
  const int group = GroupOf(ACell.Group(), c);
  // An empty or missing group gives -1, so no row matches as the last one and the closing line
  // below a shorter group falls on row 0.
  const int maxRow = GroupRows(group) - 1;
  TCellFrame& frame = ACell.Frame();
  if (c == last) frame.Right().Shadow();
  if (r == maxRow) frame.Bottom().Shadow();
  TQARow* row = RowOf(ACell.Group(), c, r);

  if (FFarmSet) {
    if (!row) return;
    if (c == 0) {
      ACell.SetText(row->Caption());
      if (row->IsHeader()) {
        ACell.SetBold(true);
        // The heading covers the whole table from column 0, so the cell that would carry the right
        // edge is hidden beneath it and the edge is set here.
        ACell.SetColSpan(ColCount());
        frame.Right().Shadow();
      } else if (!row->Identical(*FFarmSet)) {
        ACell.SetTextColor(kDifferentText);
      }
      return;
    }
    if (row->IsHeader()) return;
  } else {
    if (!row) {
      // Below a shorter group: one background cell over its two columns, closed on top, walled off from the
      // neighbours that still have rows.
      if (c % 2 != 0) return;
      ACell.SetColSpan(2);
      ACell.SetColor(ABackground);
      frame.Hide();
      // Suppose group 0 has 30 rows and group 1 has 20. In group 1, row 20 then draws the top
      // line, and rows 20 to 29 draw a left line because group 0 still has cells there.
      if (r == maxRow + 1) frame.Top().Show();
      if (group > 0 && r < GroupRows(group - 1)) frame.Left().Show();
      if (FData && group + 1 < FData->GroupCount() && r < GroupRows(group + 1)) frame.Right().Show();
      return;
    }
    if (c % 2 == 0) {
      ACell.SetColWidth(1.0);
      ACell.SetText(row->Caption());
      if (row->IsHeader()) {
        ACell.SetColSpan(2);
        ACell.SetBold(true);
        // A heading spanning the last pair starts one column before the edge, so it has to draw
        // the heavy right side itself.
        if (c + 1 == last) frame.Right().Shadow();
      }
      return;
    }
    if (row->IsHeader()) return;
  }

  // Only value cells of ordinary rows get here, and row is not null in either layout. Without a
  // plan the caption stays and the value is left blank.
  TPlan* plan = PlanOf(c);
  if (!plan) return;
  ACell.SetText(row->GetValue(*plan));
  if (row->GetEditable(*plan)) {
    ACell.SetState(csEditable);
    ACell.SetColor(kDataRowColor);
  }
  if (row->DropDown()) {
    ACell.SetStyle(csList);
    // The choices are collected only when the cell asks for them, not on every drawing of a
    // drop-down row.
    if (ACell.NeedsList()) row->FillList(*plan, ACell.Items());
  }
}
