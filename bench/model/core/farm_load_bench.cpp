// Loading a farm file into an open farm, as the console and the window do, on the demo farm grown to B copies of its
// blocks and E copies of its enterprises with their mobs (tests/support/scaled_farm.h), each in the farm file's form.
// The file is written once, outside the timing. Counters: the blocks and mobs loaded, the time per block and mob
// (constant when loading grows linearly) and the heap the loaded farm holds.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace fs = std::filesystem;

namespace {

void BM_LoadScaledFarm(benchmark::State& AState) {
  const int blocks = static_cast<int>(AState.range(0));
  const int enterprises = static_cast<int>(AState.range(1));
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  const fs::path file = fs::temp_directory_path() / ("tovrel_load_bench_" + std::to_string(::getpid()) + "_" +
                                                     std::to_string(blocks) + "_" + std::to_string(enterprises) +
                                                     ".tvx");
  {
    TFarm& farm = env.Set().AddFarm();
    BuildScaledFarm(farm, blocks, enterprises);
    farm.SaveToZipFile2(file.string());
    env.Set().CloseCurrent();
  }
  double held = 0;
  for (auto _ : AState) {
    const size_t before = mallinfo2().uordblks;
    TFarm& farm = env.Set().AddFarm();
    farm.LoadFromFile(file.string());
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    AState.PauseTiming();
    env.Set().CloseCurrent();
    AState.ResumeTiming();
  }
  fs::remove(file);
  const int items = 3 * blocks + 6 * enterprises;
  AState.counters["blocks"] = 3 * blocks;
  AState.counters["mobs"] = 6 * enterprises;
  AState.counters["per block+mob"] =
      benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  AState.counters["held MiB"] = held / (1 << 20);
}

BENCHMARK(BM_LoadScaledFarm)
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({30, 1})
    ->Args({1, 30})
    ->Args({30, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace
