/*
 * Sets the pasture covers of several farms or management units side by side, as table cells, plot
 * lines and an axis range. Refresh has to run first: it fills the item list, takes the calendar
 * from it and sets the flags and table size that the other methods read. Value supplies the
 * table's numbers and DataCell formats them, while Axis and Lines read the model periods directly.
 * A null calendar means there is nothing to compare, and gives blank data cells, no lines and the
 * default axis.
 */
#include "reports/pasture/compare_cover_report.h"

#include <algorithm>

#include "common/month_code.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

// The axis minimum is counted down from here, so that it is never above 0.9 × this: 1000 kg DM/ha.
constexpr float kAxisLowStart = 1111.1111f;

}  // namespace

void TCompareCoverReport::Refresh(TUndoObject* ASelection, bool ATenDaily) {
  FTenDaily = ATenDaily;
  // The pointers and warning flags are cleared up front, because each branch below sets just those
  // that fit its selection.
  FPlan = nullptr;
  FCal = nullptr;
  FRangeWarning = false;
  FIsOffset = false;
  const char code = ASelection ? ASelection->GetCode() : '?';
  FCode = code;
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && code == 'A') {
    FItems.FillWithFarms(*farms);
    FRangeWarning = farms->RangeWarning();
    FIsOffset = farms->GetAlignYears();
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F' && farm->FindPlan()) {
    FPlan = farm->FindPlan();
    FItems.FillWithUnits(*FPlan, false);
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') {
    FPlan = plan;
    FItems.FillWithUnits(*plan, false);
  } else {
    // Nothing of an earlier selection is kept: its farm may have been closed since.
    FItems.Clear();
  }
  // The calendar has to be set before ItemCount is called, as ItemCount gives 0 while it is null.
  // Without one FMaxCol becomes 0 and the row limit is worked out for 13 months.
  if (code == 'A' || FPlan) FCal = FItems.GetCal();
  FIsFarms = code == 'A';
  FMaxCol = ItemCount();
  FMaxRow = TableMaxRow(FCal ? FCal->GetDisplay().GetCount() : 13, FTenDaily);
}

// Null when the item has no model periods. The callers treat that differently: Axis skips the set,
// Value takes the cover as 0.
const TModelPeriodSet* TCompareCoverReport::SetOf(const TCompareItem& AItem, int ACode, int APart) const {
  TModelPeriodList* list = AItem.GetModelPeriods();
  if (!list) return nullptr;
  return list->GetMonthByCodeOffset(ACode, APart, FIsFarms);
}

// The compared calendar's month code is moved by the item's own delta before it is tested against
// the item's run. The test is by whole month, so the three thirds of a month are in or out
// together.
bool TCompareCoverReport::Covers(const TCompareItem& AItem, int ACode) const {
  return AItem.GetCal() && AItem.GetCal()->GetRun().GetMonthCodeInRange(ACode + AItem.GetCalDelta());
}

TCompareCoverAxis CompareCoverAxis(const std::vector<TStartFinishCover>& ACovers) {
  TCompareCoverAxis axis;
  if (ACovers.empty()) return axis;
  // With covers 800 and 2500 the axis runs from 720 to 2750. With 1500 and 2500 nothing lies below
  // the start value, so the minimum is 0.9 × 1111.1, about 1000.
  float lo = kAxisLowStart;
  float hi = 0;
  for (const TStartFinishCover& cover : ACovers) {
    hi = std::max({hi, cover.Start, cover.Finish});
    if (cover.Start > 0) lo = std::min(lo, cover.Start);
    if (cover.Finish > 0) lo = std::min(lo, cover.Finish);
  }
  axis.Max = 1.1f * hi;
  axis.Min = 0.9f * lo;
  return axis;
}

TCompareCoverAxis TCompareCoverReport::Axis() const {
  std::vector<TStartFinishCover> covers;
  if (!FCal) return CompareCoverAxis(covers);
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  for (int m = 0; m < months.GetCount(); ++m) {
    const int code = months.GetMonth(m)->GetCode();
    for (int i = 0; i < FItems.Count(); ++i) {
      const TCompareItem& item = FItems.GetItem(i);
      if (!item.IsData()) continue;
      // Part 0 asks for the whole month, so the axis stays the same when the table changes to
      // ten-day rows.
      const TModelPeriodSet* set = SetOf(item, code, 0);
      if (!set || set->GetCount() == 0) continue;
      const TPastureData& pasture = set->GetData().GetPasture();
      covers.push_back({pasture.GetStartCover(), pasture.GetFinishCover()});
    }
  }
  return CompareCoverAxis(covers);
}

bool TCompareCoverReport::Value(int AItem, int ARow, float& AValue) const {
  AValue = 0;
  if (!FCal || AItem < 0 || AItem >= FItems.Count()) return false;
  int part = 0;
  const TMonth* month = TableRowMonth(FCal->GetDisplay(), ARow, FTenDaily, part);
  if (!month) return false;
  const int code = month->GetCode();
  const auto finish = [&](const TCompareItem& AOf, float& AOut) {
    if (!Covers(AOf, code)) return false;
    const TModelPeriodSet* set = SetOf(AOf, code, part);
    // A month inside the run but without a set gives cover 0 and still succeeds, so it can take
    // part in a difference.
    AOut = set ? set->GetData().GetPasture().GetFinishCover() : 0;
    return true;
  };
  const TCompareItem& item = FItems.GetItem(AItem);
  if (item.IsData()) return finish(item, AValue);
  // The difference needs three items: the two compared ones at 0 and 1, and the difference item
  // itself.
  if (!item.GetDifference() || FItems.Count() < 3) return false;
  float first = 0;
  float second = 0;
  // Covers of 2100 and 2350 give 250. If either item is outside its run the cell stays blank, as
  // the other's cover alone is no difference.
  if (!finish(FItems.GetItem(0), first) || !finish(FItems.GetItem(1), second)) return false;
  AValue = second - first;
  return true;
}

std::vector<std::vector<TCompareCoverPoint>> TCompareCoverReport::Lines() const {
  std::vector<std::vector<TCompareCoverPoint>> lines;
  if (!FCal) return lines;
  const TMonthRange& display = FCal->GetDisplay();
  for (int i = 0; i < FItems.Count(); ++i) {
    // The empty line is added before the item can be skipped, so that a line's index stays equal
    // to its item's index.
    lines.emplace_back();
    const TCompareItem& item = FItems.GetItem(i);
    TModelPeriodList* list = item.GetModelPeriods();
    if (!item.IsData() || !list || !item.GetCal()) continue;
    double displayStart = display.GetStartDate();
    // Month codes rise by 100 a year. A farm offset by one year is therefore measured from the
    // same month a year later, which puts its line under the others.
    if (FIsFarms) displayStart = SubMonthStartDate(display.GetStart1Code() + item.GetCal()->GetOffsetYears() * 100, 0);
    // Negative when the run begins before the display: 30 days earlier gives -30, and a first
    // period of 10 days then ends at -20. The line covers the whole run, not just the display
    // range.
    float x = static_cast<float>(item.GetCal()->GetRun().GetStartDate() - displayStart);
    TModelPeriodSet& all = list->GetAll();
    std::vector<TCompareCoverPoint>& line = lines.back();
    line.reserve(static_cast<size_t>(all.GetCount()) * 2);
    for (int p = 0; p < all.GetCount(); ++p) {
      const TModelPeriod& period = *all.GetPeriod(p);
      const TPastureData& pasture = period.GetData().GetPasture();
      const float x1 = x + static_cast<float>(period.GetDays());
      // Two points for each period keep a jump between one finish cover and the next start cover
      // as a vertical piece.
      line.push_back({x, pasture.GetStartCover()});
      line.push_back({x1, pasture.GetFinishCover()});
      x = x1;
    }
  }
  return lines;
}

void TCompareCoverReport::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  // Its look, the top of the first row and the bottom of the second come from the page (TableHeaderCellLook).
  frame.Left().Show();
  frame.Right().Show();
  if (col == FMaxCol) frame.Right().Shadow();
  if (row == 0) frame.Bottom().Hide();
  if (row == 1) frame.Top().Hide();
  if (col == 0) {
    ACell.SetText(row == 0 ? "End Cover" : "kgDM/ha");
    ACell.SetOwnerDraw(row == 0);
    return;
  }
  if (col - 1 >= ItemCount()) return;
  const TCompareItem& item = FItems.GetItem(col - 1);
  ACell.SetColor(item.GetBackColor());
  // The column of an item left out of reports shows on screen only.
  if (!ACell.Preview() && !item.GetEnabled()) ACell.SetColWidth(0);
  const std::string second = item.GetName2();
  if (row == 0) {
    ACell.SetText(item.GetName1());
    // A single name takes both header rows. Its bottom border, hidden above to join the two rows,
    // is then the cell's lower edge and has to be shown again.
    if (second.empty()) {
      ACell.SetRowSpan(2);
      frame.Bottom().Show();
    }
  } else {
    ACell.SetText(second);
  }
}

void TCompareCoverReport::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TableDataCellLook(ACell, FMaxCol, FMaxRow, FTenDaily, 0);
  // This also blanks the 0 that Value gives for a missing set, and a difference of exactly 0.
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  if (!FCal) return;
  if (col == 0) {
    MonthCaptionCell(ACell, FCal->GetDisplay(), FMaxRow, FTenDaily, FIsOffset);
    return;
  }
  if (col - 1 < ItemCount() && !ACell.Preview() && !FItems.GetItem(col - 1).GetEnabled()) ACell.SetColWidth(0);
  float value = 0;
  if (Value(col - 1, row, value)) ACell.SetAsFloat(value);
}
