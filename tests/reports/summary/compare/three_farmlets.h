#pragma once

#include <string>
#include <vector>

#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/periods/feed_data.h"
#include "model/stock/enterprise.h"
#include "support/analysis_farm.h"

// A plan of January to March 2024 with farmlets "North" (50 ha), "South" (30 ha) and "Hill" (120 ha) eating 1 000,
// 600 and 2 600 kg DM a day of pasture in January and half that in February and March, with a net growth of 8 000
// kg DM a day on every farmlet.
class TThreeFarmlets {
public:
  TThreeFarmlets() {
    const std::vector<std::string> names = {"North", "South", "Hill"};
    TFarmletData& farmlets = Plan().GetFarmlets();
    while (farmlets.Count() < 3) farmlets.GetList().AddItem();
    for (int i = 0; i < 3; ++i) {
      farmlets.GetUnit(i)->SetName(names[static_cast<size_t>(i)]);
      F.AddBlock(names[static_cast<size_t>(i)] + " Block", kAreas[i]).SetInitialUnit(i);
    }
    // A mob on each farmlet, so each farmlet's stock has a list of its own.
    TEnterprise& sheep = F.Farm.AddEnterprise(spSheep, "Sheep");
    for (int i = 0; i < 3; ++i) F.AddMob(sheep, names[static_cast<size_t>(i)] + " Ewes", 100, i);
    Plan().GetStockPeriods()->SetOnFill([this](TPeriodList& AList) { FillStock(static_cast<TStockPeriodList&>(AList)); });
    Plan().GetStockPeriods()->Touch();
    F.HandFillModel([](TModelPeriod& APeriod, int, int) {
      const auto days = static_cast<float>(APeriod.GetDays());
      APeriod.GetData().GetFeed().GetNetGrowth1().GetDM().SetTotal(40 * 200 * days);
    });
  }
  TPlan& Plan() { return F.Farm.Plan; }
  void FillStock(TStockPeriodList& AList) {
    AList.Clear();
    const int unit = AList.GetUnitIndex();
    const TMonthRange& run = F.Cal().GetRun();
    int code = run.GetStart1Code();
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code))
      for (int part = 1; part <= 3; ++part) {
        TStockPeriod& period = AList.Add();
        period.SetStartDate(SubMonthStartDay(code, part));
        period.SetEndDate(SubMonthEndDay(code, part));
        const float perDay = unit < 0 ? 4200.0f : kEaten[unit];
        const float share = code == 202401 ? 1.0f : 0.5f;
        TIntakeField& pasture = period.GetData().GetOnFarm().GetDemandField().GetPasture();
        const float eaten = perDay * share * static_cast<float>(SubMonthDays(code, part));
        pasture.GetEaten().GetDM().SetTotal(eaten);
        pasture.GetRemoved().GetDM().SetTotal(eaten);  // nothing wasted
      }
    AList.RefreshSets();
  }
  static constexpr float kAreas[3] = {50, 30, 120};
  static constexpr float kEaten[3] = {1000, 600, 2600};
  TAnalysisFarm F;
};
