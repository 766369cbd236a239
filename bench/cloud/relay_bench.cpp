#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_cover.h"
#include "common/day_number.h"
#include "common/persist/undo_dictionary.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/farm_set_env.h"

namespace {

// Four blocks of APaddocks / 4 paddocks, the service's ids 1 to APaddocks.
std::unique_ptr<TFarm> RelayBenchFarm(int APaddocks) {
  auto farm = std::make_unique<TFarm>(nullptr);
  TPlan& plan = *farm->GetPlan();
  for (int b = 0; b < 4; ++b) {
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetName("Block " + std::to_string(b + 1));
    for (int p = 0; p < APaddocks / 4; ++p) {
      TPaddock& paddock = *block.GetPaddocks().AddPaddock();
      paddock.SetName(std::to_string(p + 1));
      paddock.SetArea(5);
      paddock.GetIDs().SetValueFor("DL", std::to_string(b * (APaddocks / 4) + p + 1));
    }
  }
  return farm;
}

// ACount observations spread evenly over APaddocks paddocks, a walk every day from 1 September 2025, each paddock
// measured twice a day (the later one is kept).
void FillRelayObservations(TCloudCoverList& AList, int ACount, int APaddocks) {
  const double start = EncodeDate(2025, 9, 1);
  for (int i = 0; i < ACount; ++i) {
    TCloudCover& cover = AList.Add();
    cover.ID = i + 1;
    cover.PaddockID = i % APaddocks + 1;
    const int walk = i / APaddocks;
    cover.Date = start + walk / 2 + (walk % 2 ? 15.0 : 9.0) / 24;
    cover.Updated = cover.Date + 0.01;
    cover.Value = std::to_string(1500 + i % 700);
    cover.ProviderName = i % 2 ? "Agri Maps" : "Field Co";
  }
}

void BM_CoverKeepLatest(benchmark::State& state) {
  TFarmSetEnv env;
  TCloudConnect connect(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    TCloudCoverList list(connect);
    FillRelayObservations(list, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    list.KeepLatest();
    benchmark::DoNotOptimize(list.Count());
    state.PauseTiming();
    list.Clear();
    state.ResumeTiming();
  }
}
// Observations, paddocks: the target's 20 000 over 200, and the same farm and a tenth of the farm with a tenth.
BENCHMARK(BM_CoverKeepLatest)->Args({20000, 200})->Args({2000, 200})->Args({2000, 20})->Unit(benchmark::kMillisecond);

// KeepLatest and the writing of the kept observations into the farm's cover logs.
void BM_CoverApplyToFarm(benchmark::State& state) {
  TFarmSetEnv env;
  TCloudConnect connect(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TFarm> farm = RelayBenchFarm(static_cast<int>(state.range(1)));
    TCloudCoverList list(connect);
    FillRelayObservations(list, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    list.ApplyToFarm(*farm);
    benchmark::DoNotOptimize(list.Added);
    state.PauseTiming();
    farm.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CoverApplyToFarm)->Args({20000, 200})->Args({2000, 200})->Args({2000, 20})->Unit(benchmark::kMillisecond);

}  // namespace
