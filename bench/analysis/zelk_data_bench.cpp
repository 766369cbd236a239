// The ZELK KPI cards of the demo farm grown to E copies of its enterprises and mobs (tests/support/scaled_farm.h),
// the plan's lists run once before the timing. Counters: the mobs and the time per mob (constant when the fill grows
// linearly).
#include <benchmark/benchmark.h>

#include "analysis/tax_value_guard.h"
#include "analysis/zelk_data.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

// AGuarded: each fill inside the card view's tax-value guard, which refills the money lists of the plan, its
// enterprises and mobs at tax values; otherwise the fill over intact lists, its own work.
void ZelkFill(benchmark::State& AState, bool AGuarded) {
  const int enterprises = static_cast<int>(AState.range(0));
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  BuildScaledFarm(farm, 1, enterprises);
  TPlan& plan = *farm.GetPlan();
  TZelkData data;
  {
    TTaxValueGuard warm(plan);
    data.Fill(plan, false);
  }
  for (auto _ : AState) {
    if (AGuarded) {
      TTaxValueGuard taxValues(plan);
      data.Fill(plan, false);
    } else {
      data.Fill(plan, false);
    }
    benchmark::DoNotOptimize(data.GetMaxRow());
  }
  AState.counters["mobs"] = 6 * enterprises;
  AState.counters["per mob"] =
      benchmark::Counter(6 * enterprises, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ZelkFill(benchmark::State& AState) { ZelkFill(AState, false); }
void BM_ZelkFillAtTaxValues(benchmark::State& AState) { ZelkFill(AState, true); }

BENCHMARK(BM_ZelkFill)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelkFillAtTaxValues)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
