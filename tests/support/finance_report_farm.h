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
#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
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
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob_list.h"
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
//   Its farmlets: "North" (the 60 ha block), "South" (the 40 ha block) and "Runoff" (the forestry block only), with
//   land results of their own; North carries the whole farm's money, South only a sheep works sale of 5 000 in
//   September 2023 and wages of 500 a month, Runoff none. Mob system "Hoggets" (30 ha) holds "MA Ewes". The
//   enterprises' own money lists carry their species' figures of HillMonth (for the whole farm and North).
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
    TFarmletData& farmlets = hill.GetFarmlets();
    farmlets.GetUnit(0)->SetName("North");
    static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("South");
    static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("Runoff");
    AddPastoral(hill, "Front", 60).SetInitialUnit(0);
    AddPastoral(hill, "Back", 40).SetInitialUnit(1);
    auto& pines = static_cast<TForestryBlock&>(*hill.GetBlocks().GetForestry().GetList().AddItem());
    pines.SetName("Pines");
    pines.SetArea(25);
    pines.SetInitialUnit(2);
    hill.SetCapValMethod(cmStoreFixed);
    Ewes = &AddEnterprise(hill, spSheep, "Ewes");
    MAEwes = &AddMob(*Ewes, "MA Ewes", {1000, 1040, 100});
    Cattle = &AddEnterprise(hill, spBeef, "Cattle");
    Steers = &AddMob(*Cattle, "Steers", {100, 94, 500});
    Hoggets = static_cast<TMobSystem*>(hill.GetMobSystems().AddItem());
    Hoggets->SetName("Hoggets");
    Hoggets->SetArea(30);
    Hoggets->GetMobs().AddMob(MAEwes);
    FillLandByUnit(hill, [](int AUnit) -> TLand {
      switch (AUnit) {
        case 0:
          return {60, 0, 0, 5, 5};
        case 1:
          return {40, 0, 0, 5, 5};
        case 2:
          return {0, 25, 0, 0, 0};
        default:
          return {100, 25, 0, 10, 10};
      }
    });
    FillStockUnits(hill, 1000);
    FillFinancialByUnit(hill, [](TPlanFinancialData& AData, int ACode, int AUnit) {
      if (AUnit <= 0) {
        HillMonth(AData, ACode);
      } else if (AUnit == 1) {
        if (ACode == 202309)
          for (auto node : {TPlanFinancialData::snSheep, TPlanFinancialData::snStock})
            AData.Get(node).GetWorks().SetDollars(5000);
        AData.GetExpenses().GetWages().SetDollars(500);
      }
    });
    FillEnterprise(*Ewes, SheepMonth);
    FillEnterprise(*Cattle, BeefMonth);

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
  // The sheep's part (added): the capital values, the sale, purchase and wool of September 2023 with the model's
  // health (600), shearing (2 500) and interest (2 000) costs of that month, and 25 000 kg DM eaten a month.
  static void SheepMonth(TStockFinancialData& AStock, int ACode) {
    const auto add = [](TStockFinancialParameter& AValue, float ADollars) {
      AValue.SetDollars(AValue.GetDollars() + ADollars);
    };
    add(AStock.GetCapValStart(), 100000);
    add(AStock.GetCapValEnd(), ACode == 202406 ? 104000 : 100000);
    if (ACode == 202309) {
      add(AStock.GetWorks(), 50000);
      add(AStock.GetPurchases(), 5000);
      add(AStock.GetWool(), 8000);
      add(AStock.GetModelHealth(), 600);
      add(AStock.GetModelShearing(), 2500);
      add(AStock.GetModelInterest(), 2000);
    }
    AStock.SetDMEaten(AStock.GetDMEaten() + 25000);
  }
  // The cattle's part (added): the capital values, the store sale and purchase of March 2024, the model's health
  // (400) and interest (1 000) costs of September 2023, and 200 000 kg DM eaten over the year.
  static void BeefMonth(TStockFinancialData& AStock, int ACode) {
    const auto add = [](TStockFinancialParameter& AValue, float ADollars) {
      AValue.SetDollars(AValue.GetDollars() + ADollars);
    };
    add(AStock.GetCapValStart(), ACode <= 202312 ? 50000 : 47000);
    add(AStock.GetCapValEnd(), ACode < 202312 ? 50000 : 47000);
    if (ACode == 202403) {
      add(AStock.GetStore(), 20000);
      add(AStock.GetPurchases(), 26000);
    }
    if (ACode == 202309) {
      add(AStock.GetModelHealth(), 400);
      add(AStock.GetModelInterest(), 1000);
    }
    AStock.SetDMEaten(AStock.GetDMEaten() + 200000.0f / 12);
  }

  static void HillMonth(TPlanFinancialData& AData, int ACode) {
    for (auto node : {TPlanFinancialData::snSheep, TPlanFinancialData::snStock}) SheepMonth(AData.Get(node), ACode);
    for (auto node : {TPlanFinancialData::snBeef, TPlanFinancialData::snStock}) BeefMonth(AData.Get(node), ACode);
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
    if (!AMonth) {
      FillFinancialByUnit(APlan, nullptr);
      return;
    }
    FillFinancialByUnit(APlan, [month = std::move(AMonth)](TPlanFinancialData& AData, int ACode, int) {
      month(AData, ACode);
    });
  }
  // As FillFinancial, the figures by month code and unit (the list's unit index, -1 for all units).
  static void FillFinancialByUnit(TPlan& APlan, std::function<void(TPlanFinancialData&, int, int)> AMonth) {
    TPlan* plan = &APlan;
    APlan.GetFinancialPeriods()->SetOnFill([plan, month = std::move(AMonth)](TPeriodList& AList) {
      auto& list = static_cast<TPlanFinancialPeriodList&>(AList);
      list.Clear();
      if (month)
        ForRunMonths(*plan, [&](int ACode) {
          TPlanFinancialPeriod& period = list.Add();
          period.SetStartDate(SubMonthStartDay(ACode, 0));
          period.SetEndDate(SubMonthEndDay(ACode, 0));
          month(period.GetData(), ACode, list.GetUnitIndex());
        });
      list.RefreshSets();
    });
    APlan.GetFinancialPeriods()->Touch();
  }

  // Replaces an enterprise's money fill: for all units and the first farmlet one period per run month, its stock
  // figures from AMonth (month code); the other farmlets' lists hold no periods.
  static void FillEnterprise(TEnterprise& AEnterprise, void (*AMonth)(TStockFinancialData&, int)) {
    TEnterprise* enterprise = &AEnterprise;
    AEnterprise.GetFinancialPeriods().SetOnFill([enterprise, AMonth](TPeriodList& AList) {
      auto& list = static_cast<TStockFinancialPeriodList&>(AList);
      list.Clear();
      if (list.GetUnitIndex() <= 0) {
        const TMonthRange& run = enterprise->GetCal()->GetRun();
        int code = run.GetStart1Code();
        for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
          TStockFinancialPeriod& period = list.Add();
          period.SetStartDate(SubMonthStartDay(code, 0));
          period.SetEndDate(SubMonthEndDay(code, 0));
          AMonth(period.GetData(), code);
        }
      }
      list.RefreshSets();
    });
    AEnterprise.GetFinancialPeriods().Touch();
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
    FillLandByUnit(APlan, [ALand](int) { return ALand; });
  }
  // As FillLand, the land of each unit (the list's unit index, -1 for all units).
  static void FillLandByUnit(TPlan& APlan, std::function<TLand(int)> AUnitLand) {
    TPlan* plan = &APlan;
    APlan.GetLandPeriods()->SetOnFill([plan, AUnitLand](TPeriodList& AList) {
      auto& list = static_cast<TLandPeriodList&>(AList);
      list.Clear();
      const TLand ALand = AUnitLand(list.GetUnitIndex());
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

  static TPastoralBlock& AddPastoral(TPlan& APlan, const std::string& AName, float AArea) {
    auto& block = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
    block.SetName(AName);
    block.SetArea(AArea);
    return block;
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
  TMobSystem* Hoggets = nullptr;
};
