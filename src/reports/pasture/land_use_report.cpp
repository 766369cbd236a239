/*
 * Supplies land areas over the display range as stacked plot layers, legend entries and table
 * columns. Refresh chooses land periods and calendar by the selection's type and code and must run
 * before the other methods. The legend and the undeveloped column's visibility are fixed at that
 * moment from the display's combined record, while row areas and the axis maximum are read from
 * the periods when asked for.
 */
#include "reports/pasture/land_use_report.h"

#include <algorithm>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/periods/area_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "reports/pasture/plot_table_pattern.h"

// Entries are cumulative tops, not areas; a band's height is its top less the next one, in the
// legend's order. Total 100, undeveloped 5, pastoral 80, nitrogen 20, crop 30, conservation 10 and
// feed crop 15 give 100, 95, 80, 50, 30, 20, 15: the first band is 5 high, the second 15.
std::array<float, 7> LandUseLayerTops(const TAreaData& AAreas) {
  const float crop = AAreas.GetCrop();
  return {AAreas.GetTotal(),
          AAreas.GetTotal() - AAreas.GetUndeveloped(),
          AAreas.GetPastoral(),
          crop + AAreas.GetNitrogen(),
          crop,
          crop - AAreas.GetConservation(),
          AAreas.GetFeedCrop()};
}

std::vector<TLandUseLegendEntry> LandUseLegend(const TAreaData& AAreas) {
  const struct {
    const char* Caption;
    TColour Colour;
    float Area;
  } kEntries[] = {{"Other", kLandOther, AAreas.GetUndeveloped()},
                  {"Forestry", kLandForestry, AAreas.GetForestry()},
                  {"Pasture", kLandPasture, AAreas.GetPastoral()},
                  {"Pasture + N", kLandNitrogen, AAreas.GetNitrogen()},
                  {"Conservation", kLandConservation, AAreas.GetConservation()},
                  {"Cash Crop", kLandCashCrop, AAreas.GetCashCrop()},
                  {"Feed Crop", kLandFeedCrop, AAreas.GetFeedCrop()}};
  std::vector<TLandUseLegendEntry> legend;
  for (const auto& entry : kEntries)
    if (entry.Area > 0) legend.push_back({entry.Caption, entry.Colour});
  return legend;
}

// ColWidth refers to columns 7 and 9 by these numbers, so the two must change together. Column 0
// and numbers above 11 give 0.
float LandUseColumnArea(const TAreaData& AAreas, int ACol) {
  switch (ACol) {
    case 1: return AAreas.GetPasture();
    case 2: return AAreas.GetNitrogen();
    case 3: return AAreas.GetConservation();
    case 4: return AAreas.GetFeedCrop();
    case 5: return AAreas.GetCashCrop();
    case 6: return AAreas.GetForestry();
    case 7: return AAreas.GetUndeveloped();
    case 8: return AAreas.GetGraze();
    case 9: return AAreas.GetEffective();
    case 10: return AAreas.GetFarm();
    case 11: return AAreas.GetTotal();
    default: return 0;
  }
}

void TLandUseReport::Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily, bool AShowEffective) {
  FTenDaily = ATenDaily;
  FCode = ASelection ? ASelection->GetCode() : '?';
  FPeriods = nullptr;
  FCal = nullptr;
  FRangeWarning = false;
  FIsOffset = false;
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && FCode == 'A') {
    FPeriods = &farms->GetCombined().GetLandPeriods();
    FCal = &farms->GetCal();
    FRangeWarning = farms->RangeWarning();
    FIsOffset = farms->GetAlignYears();
  } else if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && FCode == 'B') {
    // A block is shown for all its units; AUnit matters for farms and plans only. A farm without a
    // plan matches no branch and ends up empty.
    FPeriods = block->GetLandPeriods().GetAllUnits();
    FCal = block->GetCal();
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && FCode == 'F' && farm->GetPlan()) {
    FPeriods = farm->GetPlan()->GetLandPeriods()->GetByUnit(AUnit);
    FCal = farm->GetCal();
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && FCode == 'P') {
    FPeriods = plan->GetLandPeriods()->GetByUnit(AUnit);
    FCal = plan->GetCal();
  }
  // Periods are kept only together with a calendar, so a method that finds FPeriods set can rely
  // on FCal too. The reverse does not hold.
  if (!FPeriods || !FCal) {
    FPeriods = nullptr;
    return;
  }
  const TAreaData& shown = FPeriods->GetDisplay().GetData().GetArea();
  FShowUndev = shown.GetUndeveloped() > 0;
  FShowEffec = AShowEffective;
  FLegend = LandUseLegend(shown);
  FMaxRow = TableMaxRow(FCal->GetDisplay().GetCount(), FTenDaily);
}

// Null stands for no selection, no month for the row, or no land set for that month, so callers
// must test before reading an area.
const TAreaData* TLandUseReport::RowAreas(int ARow) const {
  if (!FPeriods || !FCal) return nullptr;
  const TTableRowPeriod period = TableRowPeriod(ARow, FTenDaily);
  const TMonth* month = FCal->GetDisplay().GetMonths().GetMonth(period.MonthIndex);
  TLandPeriodSet* set = month ? FPeriods->GetMonthByCode(month->GetCode(), period.Part) : nullptr;
  return set ? &set->GetData().GetArea() : nullptr;
}

const TAreaData* TLandUseReport::DisplayAreas() const {
  return FPeriods ? &FPeriods->GetDisplay().GetData().GetArea() : nullptr;
}

// A hidden column gets width 0 instead of being removed, so column numbers stay the same whichever
// columns are shown.
double TLandUseReport::ColWidth(int ACol) const {
  if (ACol == 7 && !FShowUndev) return 0;
  if (ACol == 9 && !FShowEffec) return 0;
  return 1;
}

std::optional<float> TLandUseReport::AxisMax() const {
  if (!FPeriods) return std::nullopt;
  TLandPeriodSet& shown = FPeriods->GetDisplay();
  // The search below starts from period 0, so an empty set has to leave first. Totals of 120, 150
  // and 140 give 150; a largest total of 0 gives no value, as no axis can be scaled to it.
  if (shown.GetCount() == 0) return std::nullopt;
  float largest = shown.GetPeriod(0)->GetData().GetArea().GetTotal();
  for (int i = 1; i < shown.GetCount(); ++i)
    largest = std::max(largest, shown.GetPeriod(i)->GetData().GetArea().GetTotal());
  if (largest <= 0) return std::nullopt;
  return largest;
}

// Tests the calendar and not the periods, and gives 0 days without one.
float TLandUseReport::AxisDays() const { return FCal ? static_cast<float>(FCal->GetDisplay().GetDays()) : 0; }
