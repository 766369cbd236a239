/*
 * Lays out and fills a monthly grid of four row groups: group g and compared item j share row 1 +
 * g * n + j, and display month i has column 8 + 2 * i. Build must come first, as both updates
 * return at once on a table without rows. The updates write only month cells and the growth unit,
 * so the other headings stay as Build left them. One update reads figures already summed by stock
 * class, the other asks the model's mobs directly.
 */
#include "reports/summary/stock/sbm_block1.h"

#include "model/calendar/calendar.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_items.h"
#include "reports/summary/stock/farm_sc.h"
#include "reports/summary/stock/unique_mob.h"

namespace {

constexpr const char* kGroups[4] = {"End Number", "End Weight", "BWG", "Intake"};
constexpr const char* kUnits[4] = {"", "kg", "g/d", "kg DM/h/d"};

// Beef growth stays in kg with one decimal; for other stock the kg are turned into whole grams, so
// 0.15 is shown as 150.
std::string Growth(float ABwg, bool AIsBeef) {
  return AIsBeef ? SummaryFormat(ABwg, ",0.0") : SummaryFormat(static_cast<double>(ABwg) * 1000, ",0");
}

}  // namespace

void TSBMBlock1::Build(bool AIsOffset) {
  Clear();
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal) return;
  LayoutMonthly(*this, *cal, 4 * n + 1, AIsOffset);
  const int lastCol = ColCount() - 1;
  for (int g = 0; g < 4; ++g) {
    Local(0, g * n + 1).Text = kGroups[g];
    Local(0, g * n + 1).Bold = true;
    // The unit goes on the second row of a group, which exists only with two items or more. With a
    // single item it takes column 5 instead, where the item names would otherwise stand.
    if (n > 1) {
      Local(0, g * n + 2).Text = kUnits[g];
      for (int j = 0; j < n; ++j) Local(5, g * n + j + 1).Text = items.GetItemName(j);
    } else {
      Local(5, g + 1).Text = kUnits[g];
    }
    BoxSection(*this, g * n + 1, (g + 1) * n, 0, lastCol);
  }
}

void TSBMBlock1::SetGrowthUnit(bool AIsBeef) {
  // The table has 4n + 1 rows, so 13 rows give n = 3. Growth is the third group, starting at row
  // 2n + 1 = 7, with its unit one row below; with one item the group is row 3 alone.
  const int n = (RowCount() - 1) / 4;
  const char* unit = AIsBeef ? "kg/d" : "g/d";
  if (n > 1)
    Local(0, 2 * n + 2).Text = unit;
  else
    Local(5, 3).Text = unit;
}

void TSBMBlock1::UpdateByStockClass(TFarmSC& AItem, bool /*AIsOffset*/) {
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal || RowCount() == 0) return;
  SetGrowthUnit(AItem.IsBeef());
  const std::vector<int> codes = DisplayCodes(cal);
  for (size_t i = 0; i < codes.size(); ++i) {
    const int col = 8 + 2 * static_cast<int>(i);
    for (int j = 0; j < n; ++j) {
      for (int g = 0; g < 4; ++g) Local(col, 1 + g * n + j).Text.clear();
      // GetByCode appends a zeroed month when the item has none, so a missing month ends up as
      // blank cells and not as an error.
      const TFarmSCMonth& month = AItem.GetByIndex(cal, j).GetMonths().GetByCode(codes[i]);
      // Tested apart from the average head below: stock that left during the month has no end
      // number or weight, yet still has growth and intake to show.
      if (month.EndNumber() > 0) {
        Local(col, 1 + j).Text = SummaryFormat(month.EndNumber(), ",0");
        Local(col, 1 + n + j).Text = SummaryFormat(month.EndLwt(), ",0");
      }
      if (month.Number() > 0) {
        Local(col, 1 + 2 * n + j).Text = Growth(month.BWG(), AItem.IsBeef());
        Local(col, 1 + 3 * n + j).Text = SummaryFormat(month.Intake(), ",0.0");
      }
    }
  }
}

void TSBMBlock1::UpdateByMob(const TUniqueMob& AMob, bool AIsOffset) {
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal || RowCount() == 0) return;
  const std::vector<int> codes = DisplayCodes(cal);
  for (int j = 0; j < n; ++j) {
    TMob* mob = AMob.GetMob(j);
    TPlan* plan = items.GetPlan(j);
    if (!mob || !plan) continue;
    const int offset = plan->GetStockPeriods()->GetAllUnits()->GetOffsetYears();
    TMobPeriodList& periods = *mob->GetMobPeriods().GetAllUnits();
    // The mob's list must hold the plan's offset years before GetMonthByCodeOffset reads it.
    periods.SetOffsetYears(offset);
    const int years = AIsOffset ? offset : 0;
    const bool beef = mob->GetSpecies() == spBeef;
    if (j == 0) SetGrowthUnit(beef);
    for (size_t i = 0; i < codes.size(); ++i) {
      const int col = 8 + 2 * static_cast<int>(i);
      for (int g = 0; g < 4; ++g) Local(col, 1 + g * n + j).Text.clear();
      const TMobPeriodSet* set = periods.GetMonthByCodeOffset(codes[i], 0, AIsOffset);
      if (!set || !set->GetAny()) continue;
      // The mob's own figures take the shifted code, while the lookup above takes the display code
      // and the flag. With an offset of 2 years, 202307 becomes 202507; without AIsOffset the code
      // is unchanged.
      const int code = years * 100 + codes[i];
      Local(col, 1 + j).Text = SummaryFormat(mob->GetMonthlyEndNumber(code, 0), ",0");
      Local(col, 1 + n + j).Text = SummaryFormat(mob->GetMonthlyEndWeight(code, 0), ",0");
      Local(col, 1 + 2 * n + j).Text = Growth(mob->GetBwg(code, 0), beef);
      const TMobPeriodSet* own = periods.GetMonthByCode(code, 0);
      Local(col, 1 + 3 * n + j).Text = SummaryFormat(own ? own->GetAvgDailyDMPerHead(efTotal) : 0, ",0.0");
    }
  }
}
