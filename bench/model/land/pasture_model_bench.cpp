#include <benchmark/benchmark.h>

#include <algorithm>

#include "model/core/farm.h"
#include "model/land/model_iterations.h"
#include "model/land/multi_block_pasture_model.h"
#include "model/periods/compound_field.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_sub_data.h"
#include "support/model_run_plan.h"

namespace {

// The plan's stock over the run in ten-day periods: 20 mobs of 250 ewes each, eating 1.2 kg DM of pasture a head a
// day (of a potential 1.5, with 0.1 wasted), the pasture's accessibility 0.0008 per kg DM/ha of cover.
void FillTwentyMobs(TModelRunLand& ALand) {
  TStockPeriodList& stock = ALand.FPlan->Stock;
  stock.Clear();
  const double head = 20 * 250;
  for (int day = ALand.RunStart(); day <= ALand.RunEnd(); day += 10) {
    TStockPeriod& period = stock.Add();
    period.SetStartDate(day);
    period.SetEndDate(std::min(day + 9, ALand.RunEnd()));
    const double days = period.GetEndDateInt() - day + 1;
    TStockSubData& onFarm = period.GetData().GetOnFarm();
    const auto perHead = [&](double AValue) { return static_cast<float>(AValue * head * days); };
    onFarm.GetNumber().SetAllTotals(static_cast<float>(head * days));
    onFarm.GetDemandField().GetPasture().GetEaten().GetDM().SetTotal(perHead(1.2));
    onFarm.GetDemandField().GetPasture().GetEaten().GetME().SetTotal(perHead(1.2 * 10.8));
    onFarm.GetDMPot().SetTotal(perHead(1.5));
    onFarm.GetDMWaste().SetTotal(perHead(0.1));
    onFarm.GetDMK().SetAllTotals(perHead(0.0008));
    onFarm.GetDMSheep().SetTotal(spvDM, perHead(1.2));
    onFarm.GetDMSheep().SetTotal(spvNumber, static_cast<float>(head * days));
  }
  stock.RefreshSets();
  stock.SetIntact(true);
  ALand.FPlan->AnyStock = true;
}

// The whole-farm model over a 36-month run of 5 blocks (growth 15-35 kg DM/ha/day) grazed by 20 mobs' worth of stock
// in ten-day periods: one iteration (short-term). Target: under 20 ms in the optimised build.
void BM_WholeFarmRun(benchmark::State& state) {
  TFarm farm(nullptr);
  TModelRunLand land(farm, 36);
  for (int b = 0; b < 5; ++b) land.AddBlock(static_cast<float>(40 + 10 * b), static_cast<float>(15 + 5 * b), 2000);
  FillTwentyMobs(land);
  for (auto _ : state) {
    TModelPeriodList& periods = land.Run();
    benchmark::DoNotOptimize(periods.GetCount());
  }
  state.counters["periods"] = land.FPlan->Model.GetCount();
  state.counters["iterations"] = ModelIterations();
}
BENCHMARK(BM_WholeFarmRun)->Unit(benchmark::kMillisecond);

// The multi-block model over a 36-month run of 20 blocks in two units, one-day periods. Target: under 500 ms.
void BM_MultiBlockRun(benchmark::State& state) {
  TFarm farm(nullptr);
  TModelRunLand land(farm, 36);
  for (int b = 0; b < 20; ++b)
    land.AddBlock(static_cast<float>(10 + b), static_cast<float>(15 + b), static_cast<float>(1800 + 20 * b), b % 2);
  FillTwentyMobs(land);
  TPlan& plan = *land.FPlan;
  for (auto _ : state) {
    plan.GetMultiBlockModel().Run();
    benchmark::DoNotOptimize(plan.GetPastoralBlocks().GetBlock(0)->GetModelPeriods().GetCount());
  }
  state.counters["blocks"] = plan.GetPastoralBlocks().GetCount();
}
BENCHMARK(BM_MultiBlockRun)->Unit(benchmark::kMillisecond);

}  // namespace
