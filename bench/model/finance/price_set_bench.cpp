// Price sets built with their defaults: a new set, its stock prices made at their defaults on the first request, and
// a farm read from JSON whose "schedules" hold N empty sets, which leave their stock prices unmade. Counters: the
// time per set (constant when the cost grows linearly).
#include <benchmark/benchmark.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "support/fake_clock.h"

namespace {

void BM_NewPriceSet(benchmark::State& AState) {
  const TFakeClock clock{45000.5};
  TFarm farm(nullptr);
  for (auto _ : AState) {
    TPrice price(nullptr);
    benchmark::DoNotOptimize(&price);
  }
}
BENCHMARK(BM_NewPriceSet)->Unit(benchmark::kMicrosecond);

void BM_NewPriceSetWithItsStockPrices(benchmark::State& AState) {
  const TFakeClock clock{45000.5};
  TFarm farm(nullptr);
  for (auto _ : AState) {
    TPrice price(nullptr);
    benchmark::DoNotOptimize(&price.GetStockPrices());
  }
}
BENCHMARK(BM_NewPriceSetWithItsStockPrices)->Unit(benchmark::kMicrosecond);

void BM_ReadJSONFarmOfEmptyPriceSets(benchmark::State& AState) {
  const int sets = static_cast<int>(AState.range(0));
  const TFakeClock clock{45000.5};
  std::string json = "{\"schedules\":[";
  for (int i = 0; i < sets; ++i) json += i ? ",{}" : "{}";
  json += "]}";
  for (auto _ : AState) {
    TFarm farm(nullptr);
    TMemoryStream stream(json);
    farm.ReadJSON(stream);
    benchmark::DoNotOptimize(&farm);
  }
  AState.counters["per set"] =
      benchmark::Counter(sets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadJSONFarmOfEmptyPriceSets)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
