#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supp_period.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "support/analysis_farm.h"

constexpr float kOvnMEPerSU = 5940;  // MJ ME a stock unit eats in a year

// The analysis farm with the plan's money and pasture model filled by hand, so that the Oresvane fill can force every
// list it reads without running the financial or pasture model: both lists hold a period for each run month, empty
// but for the money Money writes into the run's first month. Stock comes from the mobs (TAnalysisFarm::HandFillStock).
class TOvnPlan {
public:
  explicit TOvnPlan(int AStartCode = 202407, int ACount = 12) : F(AStartCode, ACount) {
    Plan().GetFinancialPeriods()->GetAllUnits()->SetOnFill([this](TPeriodList& AList) {
      auto& list = static_cast<TPlanFinancialPeriodList&>(AList);
      FillMonths(list, [this](TPlanFinancialPeriod& APeriod, bool AFirst) {
        if (AFirst && Money) Money(APeriod.GetData());
      });
    });
    Plan().GetModelPeriods()->GetPlainAllUnits()->SetOnFill([this](TPeriodList& AList) {
      FillMonths(static_cast<TModelPeriodList&>(AList), [](TModelPeriod&, bool) {});
    });
    Plan().TouchAll();
  }
  TOvnPlan(const TOvnPlan&) = delete;
  TOvnPlan& operator=(const TOvnPlan&) = delete;

  TPlan& Plan() const { return F.Farm.Plan; }
  TFarm& Farm() const { return *F.Farm.Farm; }
  TCalendar& Cal() const { return F.Cal(); }
  // A new display range, as the window sets one: the plan's sets follow it.
  void SetDisplay(int AStartCode, int ACount) const {
    F.SetDisplay(AStartCode, ACount);
    Plan().DisplayRangeChanged();
    Plan().RefreshSets();
  }
  // New money: the financial list fills again when next read.
  void SetMoney(std::function<void(TPlanFinancialData&)> AMoney) {
    Money = std::move(AMoney);
    Plan().GetFinancialPeriods()->GetAllUnits()->Touch();
  }

  // What a supplement's display range holds, all in the first part of the run's first month (feed units; dollars).
  struct TSuppAmounts {
    float Bought = 0;
    float Produced = 0;
    float FedToFarm = 0;
    float Regrassing = 0;
  };
  // A supplement of a new feed of the class: 100 kg bales of 80 % dry matter at 10 MJ ME/kg DM, 80 % utilised. Its
  // periods are filled by hand from AAmounts.
  TSupplement& AddSupplement(const std::string& AName, TFeedClass AClass, TSuppAmounts AAmounts) {
    TFeed& feed = Farm().GetFeeds().AddFeed(AName, AClass, "bales", 100, 80, 10, 80, 65, 50, 0, 0, 0, 0, 0, 0);
    TSupplement& supp = Plan().GetSupps().FindOrCreateByFeed(&feed);
    supp.GetPeriods().SetOnFill([this, AAmounts](TPeriodList& AList) {
      auto& list = static_cast<TSuppPeriodList&>(AList);
      list.Clear();
      const TMonthRange& run = Cal().GetRun();
      int code = run.GetStart1Code();
      for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code))
        for (int part = 1; part <= 3; ++part) {
          TSuppPeriod& period = list.Add();
          period.SetStartDate(SubMonthStartDay(code, part));
          period.SetEndDate(SubMonthEndDay(code, part));
          if (m > 0 || part > 1) continue;
          period.SetBought(AAmounts.Bought);
          period.SetProduced(AAmounts.Produced);
          period.SetFedToFarm(AAmounts.FedToFarm);
          period.SetRegrassingCost(AAmounts.Regrassing);
        }
      list.RefreshSets();
    });
    supp.GetPeriods().Touch();
    return supp;
  }

  std::function<void(TPlanFinancialData&)> Money;
  TAnalysisFarm F;

private:
  template <class TList, class TSet>
  void FillMonths(TList& AList, TSet ASet) const {
    AList.Clear();
    const TMonthRange& run = Cal().GetRun();
    int code = run.GetStart1Code();
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
      auto& period = AList.Add();
      period.SetStartDate(SubMonthStartDay(code, 0));
      period.SetEndDate(SubMonthEndDay(code, 0));
      ASet(period, m == 0);
    }
    AList.RefreshSets();
  }
};
