#pragma once

#include <map>
#include <string>
#include <utility>

#include "analysis/gh_data.h"
#include "common/month_code.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "support/analysis_farm.h"

// A plan of an open farm over three years from January 2024: AMobs mobs (sheep and beef cattle in turn), each with its
// month and ten-day openings and closings, a sale every month and hand-filled stock periods, and five pastoral
// blocks of ten nitrogen applications each. The lists are filled once, before timing, and stay intact.
struct TAnalysisBenchScene {
  explicit TAnalysisBenchScene(int AMobs) {
    using namespace analysis_events;
    TEnterprise& sheep = F.Farm.AddEnterprise(spSheep, "Sheep");
    TEnterprise& beef = F.Farm.AddEnterprise(spBeef, "Beef");
    for (int i = 0; i < AMobs; ++i) {
      TTestMob& mob = F.AddMob(i % 2 ? beef : sheep, "Mob" + std::to_string(i), 500);
      mob.SetMixedAge(true);
      std::map<int, TAnalysisFarm::TStockMonth> stock;
      int code = 202401;
      for (int m = 0; m < 36; ++m, code = NextMonthCode(code)) {
        stock[code] = {15000.0f + 10 * i, 160000.0f, 500};
        AddMonthCounts(mob, code, 500, 499);
        for (int part = 2; part <= 3; ++part) AddCount<TSubMonthInitial>(mob, SubMonthStartDay(code, part), 500);
        for (int part = 1; part <= 2; ++part) AddCount<TSubMonthFinal>(mob, SubMonthEndDay(code, part), 500);
        AddDisposal<TSale>(mob, SubMonthStartDay(code, 0) + 14, 1, 45, 20, 1);
      }
      F.HandFillStock(mob, std::move(stock));
    }
    for (int b = 0; b < 5; ++b) {
      TPastoralBlock& block = F.AddBlock("Block" + std::to_string(b));
      int code = 202401;
      for (int a = 0; a < 10; ++a, code = NextMonthCode(NextMonthCode(NextMonthCode(code))))
        TAnalysisFarm::AddNitrogen(block, SubMonthStartDay(code, 0) + 3 * a, 50, a % 2 ? ftUrea : ftOther);
    }
    // The whole-farm model's periods are a hand fill too: one empty period for each ten-day part of the run.
    const auto fillModel = [](TPeriodList& AList) {
      auto& list = static_cast<TModelPeriodList&>(AList);
      list.Clear();
      int code = 202401;
      for (int m = 0; m < 36; ++m, code = NextMonthCode(code))
        for (int part = 1; part <= 3; ++part) {
          TModelPeriod& period = list.Add();
          period.SetStartDate(SubMonthStartDay(code, part));
          period.SetEndDate(SubMonthEndDay(code, part));
        }
      list.RefreshSets();
    };
    F.Farm.Plan.GetModelPeriods()->SetOnFill(fillModel);
    F.Farm.Plan.GetModelPeriods()->SetOnFillAvg(fillModel);
    F.Farm.Plan.GetModelPeriods()->Touch();
    TGHData warm;
    warm.FillFromPlan(F.Farm.Plan, -1);
  }

  TAnalysisFarm F{202401, 36};
};
