#include <benchmark/benchmark.h>

#include "common/day_number.h"
#include "common/series/daily_single.h"

namespace {

// 1 000 steps, one every three days from 1 January 2020.
void BuildSeries(TDailySingle& ASeries) {
  ASeries.SetNoUndo(true);
  const auto start = static_cast<int32_t>(EncodeDate(2020, 1, 1));
  for (int i = 0; i < 1000; ++i) {
    auto* item = static_cast<TDailySingleItem*>(ASeries.GetList().AddItem());
    item->SetDate(start + 3 * i);
    item->SetValue(static_cast<float>(i % 17) * 0.25f);
  }
}

// A year's total read with the cache stale every time (it is touched as an edit would touch it).
void BM_TotalBetweenColdYear(benchmark::State& AState) {
  TDailySingle series(nullptr);
  BuildSeries(series);
  const auto d1 = static_cast<int32_t>(EncodeDate(2021, 3, 1));
  for (auto _ : AState) {
    series.GetCache().Touch();
    benchmark::DoNotOptimize(series.GetTotalBetween(d1, d1 + 364));
  }
}
BENCHMARK(BM_TotalBetweenColdYear);

// A month total that is already cached.
void BM_TotalByMonthCached(benchmark::State& AState) {
  TDailySingle series(nullptr);
  BuildSeries(series);
  series.GetTotalByMonth(202103, 0);
  for (auto _ : AState) benchmark::DoNotOptimize(series.GetTotalByMonth(202103, 0));
}
BENCHMARK(BM_TotalByMonthCached);

// A span write over a month on the same series, for scale.
void BM_SetDailyBetweenMonth(benchmark::State& AState) {
  TDailySingle series(nullptr);
  BuildSeries(series);
  const auto d1 = static_cast<int32_t>(EncodeDate(2021, 3, 1));
  float x = 0;
  for (auto _ : AState) {
    x += 1;
    series.SetDailyBetween(d1, d1 + 30, x);
  }
}
BENCHMARK(BM_SetDailyBetweenMonth);

}  // namespace
