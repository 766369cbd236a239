/*
 * Adds up the plans of all farms in a farm data set into four period lists: stock, land, finance
 * and model. Each list gets a fill callback that clears it, lays out one period for each month of
 * the set's calendar run and then adds every farm's figures. Farms may run in different years, so
 * a farm's periods are first moved back by its own calendar's OffsetYears. Stock, land and model
 * periods are matched by date and may split the months, while financial periods are matched by
 * month code. A fill ends with RefreshSets, after the last period has been added.
 */
#include "model/core/aggregate_plan.h"

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/blocks.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"

namespace {

// The periods of AList that FindOrCreateToMatch makes exactly cover AStart to AEnd, each given to AVisit.
template <class F>
void ForEachMatched(TStockPeriodList& AList, int AStart, int AEnd, bool AFirst, F AVisit) {
  for (TStockPeriod* period : AList.FindOrCreateToMatch(AStart, AEnd, AFirst)) AVisit(*period);
}
// These lists return a set that is read by index, while the stock list returns a sequence of
// pointers. The overload above is the more specialised one, so the compiler picks it for
// TStockPeriodList.
template <class TList, class F>
void ForEachMatched(TList& AList, int AStart, int AEnd, bool AFirst, F AVisit) {
  auto& set = AList.FindOrCreateToMatch(AStart, AEnd, AFirst);
  for (int i = 0; i < set.GetCount(); ++i) AVisit(*set.GetPeriod(i));
}

// The all-units lists of a plan that the aggregate sums (the model's is the block average when the plan uses it).
TStockPeriodList* PlanStockList(TPlan& APlan) {
  // Null means that the plan has nothing to add, and the fill then skips the farm.
  return APlan.GetStockPeriods() ? APlan.GetStockPeriods()->GetAllUnits() : nullptr;
}
TLandPeriodList* PlanLandList(TPlan& APlan) {
  return APlan.GetLandPeriods() ? APlan.GetLandPeriods()->GetAllUnits() : nullptr;
}
TModelPeriodList* PlanModelList(TPlan& APlan) {
  return APlan.GetModelPeriods() ? APlan.GetModelPeriods()->GetAllUnits() : nullptr;
}
TPlanFinancialPeriodList* PlanFinancialList(TPlan& APlan) {
  return APlan.GetFinancialPeriods() ? APlan.GetFinancialPeriods()->GetAllUnits() : nullptr;
}

}  // namespace

TAggregatePlan::TAggregatePlan(TUndoObject* AParent)
    : TStoreObject(AParent),
      FStockPeriods(std::make_unique<TStockPeriodList>(this)),
      FLandPeriods(std::make_unique<TLandPeriodList>(this)),
      FFinancialPeriods(std::make_unique<TPlanFinancialPeriodList>(this)),
      FModelPeriods(std::make_unique<TModelPeriodList>(this)) {
  // The callbacks capture this, which holds because the plan owns the lists. Each cast is valid
  // only because a callback is set on the list of its own type.
  FStockPeriods->SetOnFill([this](TPeriodList& AList) { FillStockPeriods(static_cast<TStockPeriodList&>(AList)); });
  // The stock list takes areas from this object through the GetSource methods below, which answer
  // for all farms together.
  FStockPeriods->SetAreaSource(this);
  FLandPeriods->SetOnFill([this](TPeriodList& AList) { FillLandPeriods(static_cast<TLandPeriodList&>(AList)); });
  FFinancialPeriods->SetOnFill(
      [this](TPeriodList& AList) { FillFinancialPeriods(static_cast<TPlanFinancialPeriodList&>(AList)); });
  FModelPeriods->SetOnFill([this](TPeriodList& AList) { FillModelPeriods(static_cast<TModelPeriodList&>(AList)); });
}

TAggregatePlan::~TAggregatePlan() = default;

TFarmData* TAggregatePlan::GetSet() const { return dynamic_cast<TFarmData*>(GetParent()); }

TCalendar* TAggregatePlan::GetCal() const {
  const TFarmData* set = GetSet();
  return set ? &set->GetCal() : nullptr;
}

// The code picks the divisor: an average area from the land list, an average number from the stock
// list, or 1 for 'T', which leaves a figure undivided. An unknown code gives 0, so a caller must
// test for that before dividing.
float TAggregatePlan::GetDenom(char ACode, int ADate1, int ADate2, int /*AUnit*/) {
  switch (ACode) {
    case 'A':
    case 'E':
    case 'F':
    case 'G':
      return FLandPeriods->AvgAreaBetween(ACode, ADate1, ADate2);
    case 'B':
    case 'D':
    case 'H':
    case 'S':
      return FStockPeriods->AvgNumberBetween(ACode, ADate1, ADate2, true);
    case 'T':
      return 1.0f;
    default:
      return 0;
  }
}

// The area getter is passed as a member pointer so that farm and total area share one loop. Farms
// without a plan add nothing, and without a farm data set the sum is 0.
float TAggregatePlan::SumOfPlans(float (TBlocks::*AArea)(int) const) const {
  float area = 0;
  if (const TFarmData* set = GetSet())
    for (int i = 0; i < set->GetFarms().GetCount(); ++i)
      if (const TPlan* plan = set->GetFarms().GetFarm(i)->FindPlan()) area += (plan->GetBlocks().*AArea)(-1);
  return area;
}

float TAggregatePlan::FarmArea() const { return SumOfPlans(&TBlocks::GetAreaFarm); }
float TAggregatePlan::TotalArea() const { return SumOfPlans(&TBlocks::GetAreaTotal); }

float TAggregatePlan::GetSourceFarmArea(int /*AUnit*/) { return FarmArea(); }
float TAggregatePlan::GetSourceTotalArea(int /*AUnit*/) { return TotalArea(); }
TLandPeriodList* TAggregatePlan::GetSourceLandList(int /*AUnit*/) { return FLandPeriods.get(); }

void TAggregatePlan::TouchAll() {
  FLandPeriods->Touch();
  FStockPeriods->Touch();
  FFinancialPeriods->Touch();
  FModelPeriods->Touch();
}

void TAggregatePlan::RefreshSets() {
  FStockPeriods->RefreshSets();
  FLandPeriods->RefreshSets();
  FFinancialPeriods->RefreshSets();
  FModelPeriods->RefreshSets();
}

void TAggregatePlan::ShiftPeriod(int AStart, int AEnd, int AOffsetYears, int& AShiftedStart, int& AShiftedEnd) {
  // The sign is negative because offsets are taken off: with OffsetYears 2, a farm's July 2026
  // lands on July 2024.
  const int months = -12 * AOffsetYears;
  AShiftedStart = static_cast<int>(IncMonth(AStart, months));
  AShiftedEnd = static_cast<int>(IncMonth(AEnd, months));
  int year = 0, month = 0, day = 0;
  DecodeDate(AEnd, year, month, day);
  int toYear = 0, toMonth = 0, toDay = 0;
  DecodeDate(AShiftedEnd, toYear, toMonth, toDay);
  // A period that ended with a February of 28 days keeps ending with February in a leap year.
  if (month == 2 && !IsLeapYear(year) && IsLeapYear(toYear) && toMonth == 2 && toDay == 28) ++AShiftedEnd;
}

template <class TList>
void TAggregatePlan::AddRunMonths(TList& AList) const {
  const TCalendar* cal = GetCal();
  // Without a calendar the list stays empty here, and the periods come only from the farms' own
  // dates.
  if (!cal) return;
  const TMonthRange& run = cal->GetRun();
  int code = run.GetStart1Code();
  for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
    auto& period = AList.Add();
    period.SetStartDate(SubMonthStartDay(code, 0));
    period.SetEndDate(SubMonthEndDay(code, 0));
  }
}

template <class TList, class TSource>
void TAggregatePlan::FillByDates(TList& AList, TSource ASource) {
  AList.Clear();
  AddRunMonths(AList);
  if (TFarmData* set = GetSet())
    for (int f = 0; f < set->GetFarms().GetCount(); ++f) {
      TFarm& farm = *set->GetFarms().GetFarm(f);
      TPlan* plan = farm.FindPlan();
      TList* source = plan ? ASource(*plan) : nullptr;
      // A farm with no plan, or a plan without this kind of list, is passed over and the other
      // farms still count.
      if (!source) continue;
      const int offset = farm.GetCalendar().GetOffsetYears();
      // Starts again for each farm and is cleared only after a period has been matched, so a
      // skipped period does not use it up.
      bool first = true;
      auto& all = source->GetAll();
      for (int j = 0; j < all.GetCount(); ++j) {
        const auto& period = *all.GetPeriod(j);
        int start = 0, end = 0;
        ShiftPeriod(period.GetStartDateInt(), period.GetEndDateInt(), offset, start, end);
        // A period that ends before it starts covers no day and cannot be matched.
        if (end < start) continue;
        // The source data is added to each period that covers the shifted span, on top of what
        // earlier farms put there.
        ForEachMatched(AList, start, end, first, [&period](auto& AInto) { AInto.GetData().AddFrom(period.GetData()); });
        first = false;
      }
    }
  AList.RefreshSets();
}

void TAggregatePlan::FillStockPeriods(TStockPeriodList& AList) { FillByDates(AList, PlanStockList); }
void TAggregatePlan::FillLandPeriods(TLandPeriodList& AList) { FillByDates(AList, PlanLandList); }
void TAggregatePlan::FillModelPeriods(TModelPeriodList& AList) { FillByDates(AList, PlanModelList); }

void TAggregatePlan::FillFinancialPeriods(TPlanFinancialPeriodList& AList) {
  AList.Clear();
  AddRunMonths(AList);
  if (TFarmData* set = GetSet())
    for (int i = 0; i < AList.GetCount(); ++i) {
      auto& period = static_cast<TPlanFinancialPeriod&>(*AList.GetItem(i));
      const int code = period.GetMonthCode();
      for (int f = 0; f < set->GetFarms().GetCount(); ++f) {
        TFarm& farm = *set->GetFarms().GetFarm(f);
        // The code is in the aggregate's years, so the farm's offset is added before the test: for
        // 202407 and OffsetYears 2, the farm's run must hold 202607. A farm whose run does not
        // reach that month is left out.
        if (!farm.GetCalendar().GetRun().GetMonthCodeInRangeOffset(code, true)) continue;
        TPlan* plan = farm.FindPlan();
        TPlanFinancialPeriodList* source = plan ? PlanFinancialList(*plan) : nullptr;
        if (!source) continue;
        // A month set with no period adds nothing.
        if (const TPlanFinancialPeriodSet* month = source->GetMonthByCodeOffset(code, 0, true))
          if (month->GetCount() > 0) period.GetData().AddFrom(month->GetData(), false);
      }
    }
  // Done once, after all farms are in, so that the sets are worked out from complete sums.
  AList.RefreshSets();
}
