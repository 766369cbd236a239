/*
 * Adds up a plan's monthly results over a range of months and turns the sums into numbered
 * indicators. Fill picks the season and calls FillRange twice, up to the current month and for the
 * whole season; both passes share the same fields, found by number through GetByIndex, and each
 * writes its own value. FillRange brings the period lists up to date, sums month by month, sets
 * the indicators and sorts them.
 */
#include "reports/finance/ytd/ytd_data.h"

#include <algorithm>

#include "analysis/prod_data.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "analysis/prod_period_list.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "platform/clock/clock.h"

namespace {

bool InSeasonRange(int ACode, int AFirst, int ALast) { return ACode >= AFirst && ACode <= ALast; }

}  // namespace

TYTDField& TYTDData::GetByIndex(int AIndex) {
  for (const auto& field : FList)
    if (field->Index == AIndex) return *field;
  // Each field has its own allocation, so references handed out stay valid when FList grows or is
  // sorted; Clear ends them.
  auto field = std::make_unique<TYTDField>();
  field->Index = AIndex;
  FList.push_back(std::move(field));
  return *FList.back();
}

void TYTDData::SortByIndex() {
  std::stable_sort(FList.begin(), FList.end(), [](const auto& A, const auto& B) { return A->Index < B->Index; });
}

void TYTDData::Fill(TPlan& APlan) {
  Clear();
  const TCalendar* cal = APlan.GetCal();
  if (!cal) return;
  // Today's month: the calendar's stored current month is that of a monitored farm only, and is none otherwise.
  const int current = DateToMonthCode(GetClock().Now());
  const TMonthRange& run = cal->GetRun();
  int first = run.GetStart1Code();
  // Adding 100 to a month code moves it on one year, so a season that starts in July ends with the
  // month before the next July, which is June.
  int last = PrevMonthCode(first + 100);
  // The second season is tried only when today lies outside the first and the run is longer than
  // twelve months. If today is in neither, no range is filled.
  if (!InSeasonRange(current, first, last) && run.GetCount() > 12) {
    first += 100;
    last = PrevMonthCode(first + 100);
  }
  if (InSeasonRange(current, first, last)) {
    // The current month counts in full, not just up to today, so in the season's last month both
    // passes cover the same months.
    FillRange(APlan, first, current, true);
    FillRange(APlan, first, last, false);
  }
  FSeason = MonthCodeYear(first);
  FCurrentMonth = last;
}

void TYTDData::FillRange(TPlan& APlan, int AFirst, int ALast, bool AYearToDate) {
  TStockPeriodList* stockList = APlan.GetStockPeriods()->GetAllUnits();
  TLandPeriodList* landList = APlan.GetLandPeriods()->GetAllUnits();
  TPlanFinancialPeriodList* moneyList = APlan.GetFinancialPeriods()->GetAllUnits();
  TModelPeriodList* modelList = APlan.GetModelPeriods()->GetAllUnits();
  // The sums below read the results of these lists, so they are run first; the stock list also has
  // to be ready before UpdatePastureQuality gets it.
  stockList->ForceRun(false);
  landList->ForceRun(false);
  moneyList->ForceRun(false);
  modelList->ForceRun(false);
  modelList->UpdatePastureQuality(stockList);

  TProdData production;
  production.KPIExtract = true;
  production.ValueDeaths = false;
  production.ValueLostFound = false;
  production.UseModelWts = false;
  production.InclAdult = true;
  production.InclMinor = true;
  production.Code = pcPwt;
  production.FillFromPlan(APlan, -1, false);

  double days = 0, farmAreaDays = 0, pastureAreaDays = 0, margin = 0, product = 0, eaten = 0, removed = 0,
         nitrogen = 0, netGrowth = 0, potGrowth = 0;
  const TMonthList& months = APlan.GetCal()->GetRun().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    const int code = month.GetCode();
    if (!InSeasonRange(code, AFirst, ALast)) continue;
    const int d = month.GetDays();
    // Days are counted even when a month has no period set: such a month adds nothing to the sums
    // but still weighs in the mean areas.
    days += d;
    if (const TLandPeriodSet* land = landList->GetMonthByCode(code, 0)) {
      const TLandData& data = land->GetData();
      // Areas are weighted by days: 100 ha for 31 days and 200 ha for 28 days give 8700 / 59,
      // about 147.5 ha, not 150.
      farmAreaDays += double{data.GetArea().GetFarm()} * d;
      pastureAreaDays += double{data.GetArea().GetPasture()} * d;
      nitrogen += data.GetNAmount().GetTotal();
    }
    if (const TPlanFinancialPeriodSet* money = moneyList->GetMonthByCode(code, 0))
      margin += money->GetData().GetMargin().GetDollars();
    if (const TProdPeriod* period = production.GetMonths().GetByCode(code, 0)) product += period->GetWeight().GetGain();
    if (const TStockPeriodSet* stock = stockList->GetMonthByCode(code, 0)) {
      const TIntakeField& total = stock->GetData().GetOnFarm().GetDemandInclShed().GetTotal();
      eaten += total.GetEaten().GetDM().GetTotal();
      removed += total.GetRemoved().GetDM().GetTotal();
    }
    if (const TModelPeriodSet* model = modelList->GetMonthByCode(code, 0)) {
      const TModelData& data = model->GetData();
      netGrowth += data.GetFeed().GetNetGrowth1().GetDM().GetTotal();
      potGrowth += data.GetPasture().GetGrowth().GetTotal(pgrAdj2);
    }
  }

  // With no month of the run in the range nothing is set, which also keeps the mean areas from
  // being divided by zero.
  if (days > 0) {
    const auto set = [&](int AIndex, double AValue, bool AIsDate = false) {
      TYTDField& field = GetByIndex(AIndex);
      // A float holds whole numbers exactly up to 16,777,216, which is enough for the day numbers
      // of the two dates.
      field.SetValue(AYearToDate, static_cast<float>(AValue));
      if (AIsDate) field.IsDate = true;
    };
    const double meanArea = farmAreaDays / days;
    set(0, SubMonthStartDay(AFirst, 0), true);
    set(1, SubMonthEndDay(ALast, 0), true);
    set(2, days);
    set(3, meanArea);
    set(4, pastureAreaDays / days);
    set(5, eaten);
    set(6, removed);
    set(7, margin);
    set(8, product);
    set(9, nitrogen);
    set(10, potGrowth);
    set(11, netGrowth);
    // A ratio is set only when its divisor is above zero. If that is so in just one of the two
    // passes, the field exists and its other value stays 0.
    if (meanArea > 0) {
      set(100, margin / meanArea);
      set(102, product / meanArea);
      set(105, nitrogen / meanArea);
    }
    if (removed > 0) {
      set(101, margin / removed);
      set(103, product / removed);
    }
    if (potGrowth > 0) set(104, netGrowth / potGrowth);
  }
  SortByIndex();
}
