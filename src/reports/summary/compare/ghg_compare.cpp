/*
 * Works out the figures of the greenhouse-gas comparison from one emission tree per compared
 * source. RefreshItems has to come first, then FillTrees, because the value methods only read the
 * items, the trees and FCal. A cell's row gives a month code and part, Period finds that period in
 * the tree, and FCO2E and the denominator letter pick the number. Trees and items are matched by
 * position alone. An empty optional means there is nothing to show, which is not the same as a
 * value of 0.
 */
#include "reports/summary/compare/ghg_compare.h"

#include "analysis/gh_period.h"
#include "analysis/gh_period_data.h"
#include "analysis/gh_period_list.h"
#include "analysis/ghg_field.h"
#include "common/month_code.h"
#include "frames/plot/smooth_day.h"
#include "frames/plot/smooth_day_list.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_line_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"

void TGHGCompare::RefreshItems(TStoreObject* ASelObject, bool ATenDaily) {
  FillItems(ASelObject, ATenDaily, true, true);
  // Cleared before the early return so that no calendar of an earlier selection stays behind; the
  // pointer is borrowed from the selected object.
  FCal = nullptr;
  if (!ASelObject) return;
  switch (ASelObject->GetCode()) {
    case 'A': FCal = &static_cast<TFarmData*>(ASelObject)->GetCal(); break;
    case 'F': FCal = &static_cast<TFarm*>(ASelObject)->GetCalendar(); break;
    case 'P': FCal = FPlan ? FPlan->GetCal() : nullptr; break;
    default: break;
  }
}

void TGHGCompare::FillTrees() {
  FData.Clear();
  if (FIsFarms) {
    const TOpenFarmList& farms = static_cast<TFarmData*>(FSelObject)->GetFarms();
    for (int i = 0; i < farms.IncludedCount(); ++i)
      if (TPlan* plan = farms.GetIncluded(i)->GetPlan()) FData.Add().FillFromPlan(*plan, -1);
  } else if (FPlan) {
    // Farmlets left out of the report get a tree too, so a tree's index equals its farmlet's
    // index, which TotalValue relies on.
    for (int i = 0; i < FPlan->GetFarmlets().Count(); ++i) FData.Add().FillFromPlan(*FPlan, i);
  }
}

const TGHPeriod* TGHGCompare::Period(int AIndex, int ACode, int APart) const {
  const TGHData* tree = FData.GetData(AIndex);
  if (!tree) return nullptr;
  // A year is 100 code units, so a farm with an offset of 2 years is read at ACode + 200.
  int code = ACode;
  // A farm is read at its own month, as the feed comparisons read it.
  if (FIsFarms && AIndex < FItems.Count())
    if (const TCalendar* cal = FItems.GetItem(AIndex).GetCal()) code += 100 * cal->GetOffsetYears();
  return APart == 0 ? tree->GetMonths().GetByCode(code, 0) : tree->GetSubMonths().GetByCode(code, APart);
}

std::optional<float> TGHGCompare::TreeValue(int AIndex, int ACode, int APart, char ADenom) const {
  const TGHPeriod* period = Period(AIndex, ACode, APart);
  if (!period) return std::nullopt;
  return period->GetData().GetTotal().ByCode(FCO2E).GetByCode(ADenom);
}

// Divides summed emissions by summed denominators instead of averaging the farmlets' ratios: 100
// kg over 10 and 600 kg over 20 give 700 / 30 = 23.3, not 20.
std::optional<float> TGHGCompare::TotalValue(int ACode, int APart, char ADenom) const {
  if (!FPlan) return std::nullopt;
  double emissions = 0;
  double denom = 0;
  bool any = false;
  const TFarmletData& farmlets = FPlan->GetFarmlets();
  for (int j = 0; j < farmlets.Count(); ++j) {
    const TFarmlet* farmlet = farmlets.GetUnit(j);
    if (!farmlet || !farmlet->GetIncludeInReport()) continue;
    const TGHPeriod* period = Period(j, ACode, APart);
    if (!period) continue;
    const TSimpleField& field = period->GetData().GetTotal().ByCode(FCO2E);
    emissions += field.GetTotal();
    denom += field.GetDenom(ADenom);
    any = true;
  }
  if (!any) return std::nullopt;
  // The plain total returns before the denominator check, since it needs no division.
  if (ADenom == 'T') return static_cast<float>(emissions);
  if (denom <= 0) return std::nullopt;
  return static_cast<float>(emissions / denom);
}

std::optional<float> TGHGCompare::CellValue(int ACol, int ARow, char ADenom) const {
  if (ACol < 1 || ACol > FItems.Count()) return std::nullopt;
  const TRowMonth month = RowMonth(ARow);
  const TCompareItem& item = FItems.GetItem(ACol - 1);
  if (item.IsData()) return TreeValue(ACol - 1, month.Code, month.Part, ADenom);
  if (item.GetTotal()) return TotalValue(month.Code, month.Part, ADenom);
  // A missing period counts 0 in the difference.
  return TreeValue(1, month.Code, month.Part, ADenom).value_or(0) -
         TreeValue(0, month.Code, month.Part, ADenom).value_or(0);
}

// Adds up the monthly values as shown, so per-unit figures of 5 and 7 total 12 with no new
// division. It reads whole months (part 0) even when the table's rows are ten-day parts.
std::optional<float> TGHGCompare::TotalsRowValue(int ACol, char ADenom) const {
  if (ACol < 1 || ACol > FItems.Count() || !FCal) return std::nullopt;
  const TCompareItem& item = FItems.GetItem(ACol - 1);
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  double sum = 0;
  bool any = false;
  for (int m = 0; m < months.GetCount(); ++m) {
    const int code = months.GetMonth(m)->GetCode();
    std::optional<float> value;
    if (item.IsData())
      value = TreeValue(ACol - 1, code, 0, ADenom);
    else if (item.GetTotal())
      value = TotalValue(code, 0, ADenom);
    else
      value = TreeValue(1, code, 0, ADenom).value_or(0) - TreeValue(0, code, 0, ADenom).value_or(0);
    if (!value) continue;
    sum += *value;
    any = true;
  }
  if (!any) return std::nullopt;
  return static_cast<float>(sum);
}

void TGHGCompare::FillLines(TSmoothLineList& ALines, char ADenom) const {
  ALines.Clear();
  ALines.SetInterval(siMonthly);
  if (!FCal) return;
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  for (int i = 0; i < FItems.Count(); ++i) {
    const TCompareItem& item = FItems.GetItem(i);
    if (!item.IsData()) continue;
    TSmoothLine& line = ALines.Add();
    // The period is read at the shifted code and its days are moved back by the same years, so
    // farms of different years lie over each other on one time axis.
    const int years = FIsFarms && item.GetCal() ? item.GetCal()->GetOffsetYears() : 0;
    for (int m = 0; m < months.GetCount(); ++m) {
      const int code = months.GetMonth(m)->GetCode();
      const TGHPeriod* period = Period(i, code, 0);
      if (!period) continue;
      const float value = period->GetData().GetTotal().ByCode(FCO2E).GetByCode(ADenom);
      // Each day of the period repeats the monthly value, which draws a level step per month.
      for (int day = period->StartDate; day <= period->EndDate; ++day) {
        TSmoothDay& point = line.Days().Add();
        point.DateInt = years ? static_cast<int32_t>(IncMonth(day, -12 * years)) : day;
        point.Value = value;
      }
    }
  }
}
