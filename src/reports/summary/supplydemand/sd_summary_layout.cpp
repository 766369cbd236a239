/*
 * Frames the tables of the supply and demand summary and gives them their number texts, averages
 * and plot widths, and walks a plan's days for the plots. A table calls LayoutSDSummary before it
 * writes cells, then feeds one TSDAverage per row. ForEachSDDay takes demand and supplement from
 * the stock periods and growth from the model periods, joined by date, and hands each day to the
 * caller's function.
 */
#include "reports/summary/supplydemand/sd_summary_layout.h"

#include <cmath>

#include "model/calendar/calendar.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "common/month_code.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_module.h"

void LayoutSDSummary(TReportModule& AModule, const TCalendar& ACal, int ARowCount, bool AIsOffset) {
  LayoutMonthly(AModule, ACal, ARowCount, AIsOffset, 1);
  // Twelve display months put the average in column 32, the first of the last two of 34.
  AModule.Local(8 + 2 * ACal.GetDisplay().GetMonths().GetCount(), 0).Text = "Avg.";
}

std::string TSDAverage::Text() const { return FDays > 0 && FSum > 0 ? SDFormat(FSum / FDays) : std::string(); }

std::string SDFormat(double AValue) { return SummaryFormat(AValue, "0.0"); }

int SDGraphWidth(int AColCount, int AItemCount) {
  if (AItemCount <= 0) return 0;
  // With 34 columns, one item gets 28.9, rounded to 29, and three items get 10.2 each, rounded to
  // 10.
  return static_cast<int>(std::nearbyint(AItemCount == 1 ? AColCount * 0.85 : AColCount * 0.9 / AItemCount));
}

void ForEachSDDay(TPlan& APlan, bool AIsOffset, char ADenom,
                  const std::function<void(int ADay, float ASupply, float ADemand)>& AEach) {
  TStockPeriodListSet* stockSet = APlan.GetStockPeriods();
  TStockPeriodList* stock = stockSet ? stockSet->GetAllUnits() : nullptr;
  TModelPeriodListSet* modelSet = APlan.GetModelPeriods();
  TModelPeriodList* model = modelSet ? modelSet->GetAllUnits() : nullptr;
  const TCalendar* cal = APlan.GetCal();
  // A plan lacking either list gives no days at all, so AEach is not called.
  if (!stock || !model) return;
  const int months = AIsOffset && cal ? -12 * cal->GetOffsetYears() : 0;
  TStockPeriodSet& all = stock->GetAll();
  for (int k = 0; k < all.GetCount(); ++k) {
    TStockPeriod& period = *all.GetPeriod(k);
    const TDietField& diet = period.GetData().GetOnFarm().GetDemandInclShed();
    // Both intake figures are read once per stock period, as all its days share them.
    const float supp = diet.GetSupplement().GetEaten().GetDM().GetDailyByCode(ADenom);
    const float demand = diet.GetTotal().GetEaten().GetDM().GetDailyByCode(ADenom);
    for (int d = 0; d < period.GetDays(); ++d) {
      const int day = period.GetStartDateInt() + d;
      const TModelPeriod* grown = model->GetByDate(day);
      // Growth is looked up by the plan's own day, before any shift. A day that no model period
      // holds still counts, with its supplement as the whole supply.
      const float growth = grown ? grown->GetData().GetFeed().GetNetGrowth1().GetDM().GetDailyByCode(ADenom) : 0.0f;
      const int shifted = months == 0 ? day : static_cast<int>(std::trunc(IncMonth(day, months)));
      AEach(shifted, growth + supp, demand);
    }
  }
}
