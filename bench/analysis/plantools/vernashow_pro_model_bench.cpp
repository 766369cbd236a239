#include <benchmark/benchmark.h>

#include "analysis/plantools/vernashow_pro_model.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace vernashow_bench {

// The show-day window's rerun: the whole model (standard farm, enterprises, run, both margins) on a farm of the set
// of open farms, with the first ASlots of five slots chosen (ewes, cows, bulls, steers, trading lambs), each with
// its number moved by half.
void VernashowRunModel(benchmark::State& AState) {
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.5);
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  const TVernashowSlot kSlots[] = {{0, 1000, 1500}, {2, 100, 150}, {4, 100, 50}, {9, 100, 150}, {10, 1000, 500}};
  TVernashowInput input;
  input.Area = 400;
  input.Region = 12;
  for (int k = 0; k < AState.range(0); ++k) input.Slots[static_cast<size_t>(k)] = kSlots[k];
  const TVernashowProModel model;
  for (auto _ : AState) benchmark::DoNotOptimize(model.RunModel(farm, input));
  AState.counters["slots"] = static_cast<double>(AState.range(0));
}
BENCHMARK(VernashowRunModel)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace vernashow_bench
