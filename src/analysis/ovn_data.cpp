/*
 * Works out a plan's indicators as a list of numbered fields. Fill settles the display range,
 * brings the period lists up to date, and then runs the steps over one shared context before
 * sorting. FillBase goes first because it sets the area and stock units that serve as
 * denominators. The free functions at the end format hint numbers, map dates to a 365-day year and
 * estimate empty ewes from scanning.
 */
#include "analysis/ovn_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "analysis/ovn_results.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/block_group.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/blocks.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"

using ovn::Add;
using ovn::N;

TOvnField& TOvnData::GetByIndex(int AIndex) {
  // A linear search keeps each Index unique. The fields are held by pointer, so a returned
  // reference survives later additions, but not Clear. A field made here after a fill stands at
  // the end, out of order.
  for (const auto& field : FList)
    if (field->Index == AIndex) return *field;
  auto& field = *FList.emplace_back(std::make_unique<TOvnField>());
  field.Index = AIndex;
  return field;
}

// Replaces value and hint together: setting a field again without a hint erases the old one.
void TOvnData::Set(int AIndex, float AValue, std::string AHint) {
  TOvnField& field = GetByIndex(AIndex);
  field.Value = AValue;
  field.Hint = std::move(AHint);
}

void TOvnData::Fill(TPlan& APlan, bool AFirstYearOnly) {
  TFarm* farm = APlan.GetOwnerFarm();
  if (!farm) throw std::runtime_error("The Oresvane indicators can only be worked out for a plan of a farm.");
  TCalendar& cal = farm->GetCalendar();
  TMonthRange& display = cal.GetDisplay();
  if (AFirstYearOnly) {
    const TMonthRange& run = cal.GetRun();
    const int start = run.GetStart1Code();
    const int count = std::min(run.GetCount(), 12);
    // Skipped when the range already fits, which spares the rebuilding of the sets.
    if (display.GetStart1Code() != start || display.GetCount() != count) {
      display.SetStart1Code(start);
      display.SetCount(count);
      // The lists' display sets follow the new range only once they are rebuilt.
      APlan.DisplayRangeChanged();
      APlan.RefreshSets();
    }
  }
  // The lists run before Clear, so an error thrown by one of them leaves the former fields in
  // place.
  APlan.GetStockPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetLandPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetModelPeriods()->GetAllUnits()->ForceRun(false);
  Clear();
  const int first = display.GetStart1Code();
  // The year is named by its June: a range starting in July 2023 or in March 2024 gives 2024.
  const TContext context{APlan, *farm, display, MonthCodeYear(first) + (MonthCodeMonth(first) >= 7 ? 1 : 0),
                         APlan.GetLongTerm()};
  FillBase(context);
  FillReproduction(context);
  FillFinancial(context);
  FillProduction(context);
  FillLandAndFeed(context);
  SortByIndex();
}

void TOvnData::FillBase(const TContext& AContext) {
  TPlan& plan = AContext.Plan;
  FArea = plan.GetBlocks().GetPastoral().GetArea(-1);
  // Six months are scaled by 2, eighteen by two thirds.
  const int months = AContext.Display.GetCount();
  // A year over the display range's months; a range without months has no stock to scale.
  const double toYear = months > 0 ? 12.0 / months : 0.0;
  FSU = static_cast<float>(ovn::MEEaten(ovn::DisplayStock(*plan.GetStockPeriods())) / ovn::kMEPerStockUnit * toYear);
  if (FArea > 0) Set(523, FSU / FArea, N(FSU) + "/" + N(FArea));
  float sheep = 0;
  const TEnterpriseList& enterprises = plan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    if (enterprise.GetSpecies() != spSheep) continue;
    Add(sheep, ovn::MEEaten(ovn::DisplayStock(enterprise.GetStockPeriods())) / ovn::kMEPerStockUnit);
  }
  // Scaled once after the sum, with the factor used for FSU, so the two stay comparable.
  FSSU = static_cast<float>(sheep * toYear);
  if (AContext.Farm.GetDiagnostic()) {
    Set(1, FSU);
    Set(2, FSSU);
  }
}

void TOvnData::SortByIndex() {
  std::stable_sort(FList.begin(), FList.end(), [](const auto& A, const auto& B) { return A->Index < B->Index; });
}

std::string FormatHintNumber(double AValue) {
  if (AValue == 0) return " 0 ";
  // The pattern is chosen before rounding, so 99.996 still gets two decimals and reads 100.00.
  const char* pattern = AValue >= 1000 ? "0" : AValue >= 100 ? "0.0" : "0.00";
  std::string text = FormatPattern(AValue, pattern);
  text.insert(text.begin(), ' ');
  text.push_back(' ');
  return text;
}

int DayOfYear365(double ADate) {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  int d = DayOfYear(ADate);
  // In a leap year 31 December goes from 366 to 365.
  if (d >= 60 && IsLeapYear(year)) --d;
  return std::clamp(d, 1, 365);
}

float EmptyRateFromScanning(float APregPct) {
  const float a = static_cast<float>(APregPct / 100.0);
  const double a2 = static_cast<double>(a) * a;
  // The fit dips below 0 near 100 (-0.0087 at exactly 100); left negative, it would inflate the
  // empty share.
  float triplets = a >= 1 ? static_cast<float>(0.3035 * a2 - 0.7095 * a + 0.3973) : 0.0f;
  if (triplets < 0) triplets = 0;
  float twins = static_cast<float>(a >= 1 ? -0.604 * a2 + 2.4069 * a - 1.7821 : 0.025 * a);
  if (twins < 0) twins = 0;
  const float singles = static_cast<float>(a >= 1 ? 0.2769 * a2 - 1.5837 * a + 2.2566 : 0.95 * a);
  // Scanning at 150 gives shares of about 0.016, 0.469 and 0.504, so about 1.1 % are empty; at 80
  // it is 22 %. At 200 the shares add up to slightly more than 1, hence the limit at 0.
  const double empty = (1 - (static_cast<double>(triplets) + twins + singles)) * 100;
  return empty < 0 ? 0.0f : static_cast<float>(empty);
}
