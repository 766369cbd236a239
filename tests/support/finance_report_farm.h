#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/fake_clock.h"
#include "support/fake_event_mob.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

// Capital value for the report fixture: a head is worth its live weight in dollars.
class TWeightPricing : public TFakeEventPricing {
public:
  float CapitalValuePerHead(TSexType, int, int, int, int, float AWeight) const override { return AWeight; }
};

// Two open farms for the financial reports, in one set of open farms whose years are aligned, with every model
// result the reports read filled by hand from tables through the period lists' fill handlers:
// - "Hill Farm" (scenario "Base", run and display July 2023 - June 2024): pastoral blocks of 60 and 40 ha and a
//   forestry block of 25 ha; land results of 125 ha in all, 100 farm, 90 effective and 80 pasture; 1 000 stock units;
//   enterprise "Ewes" with mob "MA Ewes" and "Cattle" with "Steers"; the month figures below (HillMonth).
// - "Downs Station" (scenario "Plan B", run and display July 2024 - June 2025, so its year offset is 1): a pastoral
//   block of 50 ha and another block of 10 ha; land results of 60, 50, 45 and 40 ha; 500 stock units; a sheep works
//   sale of 10 000 in September 2024 and wages of 500 a month.
// The mob periods give "MA Ewes" 1 000 head of 100 kg (1 040 head at the close) and "Steers" 100 head of 500 kg (94
// at the close), each head worth its weight in dollars.
class TFinanceReportFarm {
public:
  TFinanceReportFarm() {
    Env.Set().SetOnRunMobs([this](TPeriodList& AList) { FillMob(static_cast<TMobPeriodList&>(AList)); });
    Hill = &AddOpenFarm(Env.Set(), "Hill Farm", 202307, 12);
    Hill->SetScenarioName("Base");
    Downs = &AddOpenFarm(Env.Set(), "Downs Station", 202407, 12);
    Downs->SetScenarioName("Plan B");
    Env.Set().SetAlignYears(true);

    TPlan& hill = *Hill->GetPlan();
    AddPastoral(hill, "Front", 60);
    AddPastoral(hill, "Back", 40);
    auto& pines = static_cast<TForestryBlock&>(*hill.GetBlocks().GetForestry().GetList().AddItem());
    pines.SetName("Pines");
    pines.SetArea(25);
    hill.SetCapValMethod(cmStoreFixed);
    Ewes = &AddEnterprise(hill, spSheep, "Ewes");
    MAEwes = &AddMob(*Ewes, "MA Ewes", {1000, 1040, 100});
    Cattle = &AddEnterprise(hill, spBeef, "Cattle");
    Steers = &AddMob(*Cattle, "Steers", {100, 94, 500});
    FillLand(hill, {100, 25, 0, 10, 10});
    FillStockUnits(hill, 1000);
    FillFinancial(hill, [](TPlanFinancialData& AData, int ACode) { HillMonth(AData, ACode); });

    TPlan& downs = *Downs->GetPlan();
    AddPastoral(downs, "River", 50);
    auto& scrub = static_cast<TUndevelopedBlock&>(*downs.GetBlocks().GetUndeveloped().GetList().AddItem());
    scrub.SetName("Scrub");
    scrub.SetArea(10);
    FillLand(downs, {50, 0, 10, 5, 5});
    FillStockUnits(downs, 500);
    FillFinancial(downs, [](TPlanFinancialData& AData, int ACode) {
      if (ACode == 202409)
        for (auto node : {TPlanFinancialData::snSheep, TPlanFinancialData::snStock})
          AData.Get(node).GetWorks().SetDollars(10000);
      AData.GetExpenses().GetWages().SetDollars(500);
    });
    // The plans' lists take the year offsets now that the plans exist.
    Env.Set().AlignCalendars();
  }
  TFinanceReportFarm(const TFinanceReportFarm&) = delete;
  TFinanceReportFarm& operator=(const TFinanceReportFarm&) = delete;

  TFarmData& Set() const { return Env.Set(); }
  TPlan& HillPlan() const { return *Hill->GetPlan(); }
  TPlan& DownsPlan() const { return *Downs->GetPlan(); }

  // Hill Farm's month figures ($): sheep works sales 50 000, purchases 5 000 and wool 8 000 in September 2023;
  // sheep capital value 100 000 at every month's start and end but June 2024's end (104 000); beef store sales
  // 20 000 and purchases 26 000 in March 2024, beef capital value 50 000 up to December's start and 47 000 from
  // December's end; surplus feed income 1 200 in November 2023; feed capital value 8 000 throughout; wages 1 000,
  // administration 200, depreciation 300 and drawings 1 500 every month; nitrogen 2 500 in August, animal health
  // 1 500 and shearing 2 000 in September, fertiliser 6 000 in October, interest 4 000 in December and June,
  // regrassing 3 000 in February and principal 5 000 in June.
  static void HillMonth(TPlanFinancialData& AData, int ACode) {
    auto both = [&AData](TPlanFinancialData::TStockNode ANode, auto ASet) {
      ASet(AData.Get(ANode));
      ASet(AData.GetStock());
    };
    both(TPlanFinancialData::snSheep, [ACode](TStockFinancialData& AStock) {
      AStock.GetCapValStart().SetDollars(AStock.GetCapValStart().GetDollars() + 100000);
      AStock.GetCapValEnd().SetDollars(AStock.GetCapValEnd().GetDollars() + (ACode == 202406 ? 104000 : 100000));
      if (ACode == 202309) {
        AStock.GetWorks().SetDollars(AStock.GetWorks().GetDollars() + 50000);
        AStock.GetPurchases().SetDollars(AStock.GetPurchases().GetDollars() + 5000);
        AStock.GetWool().SetDollars(AStock.GetWool().GetDollars() + 8000);
      }
    });
    both(TPlanFinancialData::snBeef, [ACode](TStockFinancialData& AStock) {
      const bool before = ACode < 202312;
      AStock.GetCapValStart().SetDollars(AStock.GetCapValStart().GetDollars() + (ACode <= 202312 ? 50000 : 47000));
      AStock.GetCapValEnd().SetDollars(AStock.GetCapValEnd().GetDollars() + (before ? 50000 : 47000));
      if (ACode == 202403) {
        AStock.GetStore().SetDollars(AStock.GetStore().GetDollars() + 20000);
        AStock.GetPurchases().SetDollars(AStock.GetPurchases().GetDollars() + 26000);
      }
    });
    TFeedFinancialData& feed = AData.GetFeed();
    if (ACode == 202311) {
      feed.GetFeedCrop().GetIncome().SetDollars(1200);
      feed.GetNonCashCrop().GetIncome().SetDollars(1200);
    }
    feed.GetConservation().GetCapValStart().SetDollars(8000);
    feed.GetConservation().GetCapValEnd().SetDollars(8000);
    TExpFinancialData& exp = AData.GetExpenses();
    exp.GetWages().SetDollars(1000);
    exp.GetAdmin().SetDollars(200);
    exp.GetDepreciation().SetDollars(300);
    exp.GetDrawings().SetDollars(1500);
    const std::map<int, std::vector<std::pair<TExpFinancialData::TExpense, float>>> kOnce = {
        {202308, {{TExpFinancialData::exNitrogen, 2500}}},
        {202309, {{TExpFinancialData::exHealth, 1500}, {TExpFinancialData::exShearing, 2000}}},
        {202310, {{TExpFinancialData::exFertiliser, 6000}}},
        {202312, {{TExpFinancialData::exInterest, 4000}}},
        {202402, {{TExpFinancialData::exRegrassing, 3000}}},
        {202406, {{TExpFinancialData::exInterest, 4000}, {TExpFinancialData::exPrincipal, 5000}}},
    };
    if (const auto month = kOnce.find(ACode); month != kOnce.end())
      for (const auto& [expense, dollars] : month->second) exp.Get(expense).SetDollars(dollars);
  }

  // Replaces a plan's financial fill: one period per run month, its figures from AMonth (month code); without AMonth
  // the list has no periods at all.
  static void FillFinancial(TPlan& APlan, std::function<void(TPlanFinancialData&, int)> AMonth) {
    TPlan* plan = &APlan;
    APlan.GetFinancialPeriods()->SetOnFill([plan, month = std::move(AMonth)](TPeriodList& AList) {
      auto& list = static_cast<TPlanFinancialPeriodList&>(AList);
      list.Clear();
      if (month)
        ForRunMonths(*plan, [&](int ACode) {
          TPlanFinancialPeriod& period = list.Add();
          period.SetStartDate(SubMonthStartDay(ACode, 0));
          period.SetEndDate(SubMonthEndDay(ACode, 0));
          month(period.GetData(), ACode);
        });
      list.RefreshSets();
    });
    APlan.GetFinancialPeriods()->Touch();
  }

public:
  // A mob's run: the head at the opening of every month and at the close of the last, each of LiveWt kg; with Until
  // (a month code) the mob holds no stock after that month.
  struct TMobRun {
    int Open, Close;
    float LiveWt;
    int Until = 0;
  };
  // A test mob of the enterprise, priced by its weight, whose mob periods follow ARun.
  TTestMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, TMobRun ARun) {
    auto& mob = *static_cast<TTestMob*>(AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies()));
    mob.GetNames().SetByCode(AEnterprise.GetCal()->GetRun().GetStart1Code(), AName);
    mob.Pricing = &FPricing;
    FRuns[&mob] = ARun;
    mob.Touch();
    return mob;
  }

  // A plan's land results in every run month (ha).
  struct TLand {
    float Pastoral, Forestry, Other, CashCrop, Conservation;
  };

  static void FillLand(TPlan& APlan, TLand ALand) {
    TPlan* plan = &APlan;
    APlan.GetLandPeriods()->SetOnFill([plan, ALand](TPeriodList& AList) {
      auto& list = static_cast<TLandPeriodList&>(AList);
      list.Clear();
      ForRunMonths(*plan, [&](int ACode) {
        TLandPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(ACode, 0));
        period.SetEndDate(SubMonthEndDay(ACode, 0));
        TAreaData& area = period.GetData().GetArea();
        area.SetPastoral(ALand.Pastoral);
        area.SetForestry(ALand.Forestry);
        area.SetUndeveloped(ALand.Other);
        area.SetCashCrop(ALand.CashCrop);
        area.SetConservation(ALand.Conservation);
      });
      list.RefreshSets();
    });
    APlan.GetLandPeriods()->Touch();
  }

  // The plan's stock list eats standard dry matter worth AStockUnits over each year of the run (550 kg DM a unit, as
  // metabolisable energy at 10.8 MJ/kg DM).
  static void FillStockUnits(TPlan& APlan, float AStockUnits) {
    TPlan* plan = &APlan;
    APlan.GetStockPeriods()->SetOnFill([plan, AStockUnits](TPeriodList& AList) {
      auto& list = static_cast<TStockPeriodList&>(AList);
      list.Clear();
      ForRunMonths(*plan, [&](int ACode) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(ACode, 0));
        period.SetEndDate(SubMonthEndDay(ACode, 0));
        TIntakeSubField& eaten = period.GetData().GetInclOffFarm().GetDemandInclShed().GetPasture().GetEaten();
        eaten.GetME().SetTotal(AStockUnits * 550 * 10.8f / 12);
      });
      list.RefreshSets();
    });
    APlan.GetStockPeriods()->Touch();
  }

private:
  static void ForRunMonths(TPlan& APlan, const std::function<void(int)>& AMonth) {
    const TMonthRange& run = APlan.GetCal()->GetRun();
    int code = run.GetStart1Code();
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) AMonth(code);
  }

  static void AddPastoral(TPlan& APlan, const std::string& AName, float AArea) {
    auto& block = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
    block.SetName(AName);
    block.SetArea(AArea);
  }

public:
  static TEnterprise& AddEnterprise(TPlan& APlan, TSpecies ASpecies, const std::string& AName) {
    auto& enterprise = *static_cast<TEnterprise*>(APlan.GetEnterprises().AddItem());
    enterprise.SetSpecies(ASpecies);
    enterprise.SetName(AName);
    return enterprise;
  }

private:
  // A mob's periods: one per run month, the opening head throughout and the closing head at the end of the last.
  void FillMob(TMobPeriodList& AList) {
    AList.Clear();
    const auto run = FRuns.find(&AList.GetMob());
    if (run != FRuns.end()) {
      const TMonthRange& months = AList.GetMob().GetCal()->GetRun();
      int code = months.GetStart1Code();
      for (int m = 0; m < months.GetCount(); ++m, code = NextMonthCode(code)) {
        const TMobRun& r = run->second;
        const bool last = m == months.GetCount() - 1;
        const int open = r.Until != 0 && code > r.Until ? 0 : r.Open;
        AddTestMobPeriod(AList, SubMonthStartDay(code, 0), SubMonthDays(code, 0), last ? r.Close : open, open, r.LiveWt,
                         0, 0);
      }
    }
    AList.RefreshSets();
  }

private:
  TWeightPricing FPricing;
  std::map<const TMob*, TMobRun> FRuns;

public:
  TFakeClock Clock{EncodeDate(2023, 10, 15) + 0.5};
  TFarmSetEnv Env;
  TTestSpecies Species;
  TFarm* Hill = nullptr;
  TFarm* Downs = nullptr;
  TEnterprise* Ewes = nullptr;
  TEnterprise* Cattle = nullptr;
  TTestMob* MAEwes = nullptr;
  TTestMob* Steers = nullptr;
};
