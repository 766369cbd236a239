/*
 * Times a million GetByCode look-ups per pass over 360 months, January 1995 to December 2024. The
 * codes are collected while the series is filled, so each look-up asks for a month that was set.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "common/month_code.h"
#include "common/series/monthly_single.h"

namespace {

// One million GetByCode look-ups on a series of 30 years of monthly values.
void BM_MonthlyGetByCode(benchmark::State& AState) {
  TMonthlySingle series(nullptr);
  series.SetNoUndo(true);
  std::vector<int> codes;
  for (int code = 199501; code <= 202412; code = NextMonthCode(code)) {
    series.SetByCode(code, static_cast<float>(code % 100));
    codes.push_back(code);
  }
  for (auto _ : AState) {
    double sum = 0;
    // The index wraps after 360 codes, so i = 360 asks for 199501 again.
    for (int i = 0; i < 1000000; ++i) sum += series.GetByCode(codes[static_cast<size_t>(i) % codes.size()]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MonthlyGetByCode)->Unit(benchmark::kMillisecond);

}  // namespace
