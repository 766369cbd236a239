/*
 * Fills the cells of a tick grid over a farm's exclusion flags and writes edits back to the farm.
 * Update must run first, and again when the farm or its display range changes, because it caches
 * the year list that maps columns to years. Drawing and editing share that list and the same
 * tick-row test, so a cell shown without a tick box also refuses an edit.
 */
#include "reports/pasture/exclusions_cells.h"

#include <algorithm>

#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/stock/exclusions.h"

void TExclusionsCells::Update(TFarm* AFarm, bool ALocked) {
  FFarm = AFarm;
  FLocked = ALocked;
  // Cleared before the calendar test, so a missing farm or calendar leaves no year columns behind.
  FYears.clear();
  const TCalendar* cal = AFarm ? AFarm->GetCal() : nullptr;
  if (!cal) return;
  const TMonthList& months = cal->GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int year = months.GetMonth(i)->GetJulJunYear();
    // Several months share a July-June year; keeping the first occurrence preserves calendar
    // order.
    if (std::find(FYears.begin(), FYears.end(), year) == FYears.end()) FYears.push_back(year);
  }
}

bool TExclusionsCells::IsTickRow(int ARow) {
  // Rows 6, 10 and 14 are the last of each species' block of four, which starts at row 3.
  return (ARow >= 0 && ARow <= 2) || ARow == 6 || ARow == 10 || ARow == 14;
}

std::string TExclusionsCells::YearCaption(int AJulJunYear) {
  // Adding 100 before the second remainder keeps the result within 0-99 even for a negative year.
  // Year 2000 gives "1999-00", which needs the leading zero.
  const int last = ((AJulJunYear % 100) + 100) % 100;
  return std::to_string(AJulJunYear - 1) + "-" + (last < 10 ? "0" : "") + std::to_string(last);
}

void TExclusionsCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == 0) {
    ACell.SetColWidth(0.5);
    ACell.SetText("Exclude");
    ACell.SetColSpan(2);
    return;
  }
  // Covered by the two-column span of column 0.
  if (col == 1) return;
  const size_t year = static_cast<size_t>(col - 2);
  if (year < FYears.size()) ACell.SetText(YearCaption(FYears[year]));
}

void TExclusionsCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == 0) {
    static const char* const kGroups[] = {"Farm", "Sheep", "Beef", "Deer"};
    ACell.SetColWidth(0.5);
    ACell.SetShaded(true);
    ACell.SetRotateText(true);
    // Row 8 gives (8 - 3) / 4 + 1 = 2, Beef, whose first row is 3 + 1 * 4 = 7. Only that first row
    // sets the caption and the span over the group.
    const int group = row < 3 ? 0 : (row - 3) / 4 + 1;
    const int first = group == 0 ? 0 : 3 + (group - 1) * 4;
    if (row == first) {
      ACell.SetText(kGroups[group]);
      ACell.SetRowSpan(group == 0 ? 3 : 4);
    }
    return;
  }
  if (col == 1) {
    ACell.SetShaded(true);
    ACell.SetAlignment(caCenterLeft);
    if (row < 3) {
      static const char* const kFarm[] = {"Supply", "Demand", "Financial"};
      ACell.SetText(kFarm[row]);
      return;
    }
    const int part = (row - 3) % 4;
    const bool sheep = row < 7;
    switch (part) {
      case 0: ACell.SetText(sheep ? "Scanning" : "Conception"); break;
      case 1:
        ACell.SetText(sheep ? (FFarm ? FFarm->GetContext().GetLabelTailing() : std::string("Tailing")) : "Marking");
        break;
      case 2: ACell.SetText("Weaning"); break;
      default: ACell.SetText("Financial"); break;
    }
    return;
  }
  const size_t year = static_cast<size_t>(col - 2);
  if (!IsTickRow(row)) {
    ACell.SetShaded(true);
    return;
  }
  if (!FFarm || year >= FYears.size()) return;
  ACell.SetStyle(csCheckBox);
  // A locked page still shows its ticks; they just cannot be changed.
  if (!FLocked) ACell.SetState(csEditable);
  ACell.SetAsBoolean(FFarm->GetExclusions().GetByIndexAndYear(row, FYears[year]));
}

bool TExclusionsCells::DataEdited(int ACol, int ARow, bool AValue) {
  // A column below 2 wraps to a huge index here, which is harmless because the test below rejects
  // it before FYears is read.
  const size_t year = static_cast<size_t>(ACol - 2);
  if (!FFarm || FLocked || ACol < 2 || year >= FYears.size() || !IsTickRow(ARow)) return false;
  FFarm->GetExclusions().SetByIndexAndYear(ARow, FYears[year], AValue);
  return true;
}
