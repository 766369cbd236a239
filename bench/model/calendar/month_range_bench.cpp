#include <benchmark/benchmark.h>

#include "model/calendar/calendar.h"

namespace {

// Views and models walk an intact range's months many times a second; the walk must neither rebuild nor allocate.
void BM_WalkIntactMonths(benchmark::State& state) {
  TCalendar cal(nullptr);
  TMonthRange& run = cal.GetRun();
  run.SetStart1Code(202007);
  run.SetCount(60);
  const TMonthList& built = run.GetMonths();
  for (int i = 0; i < built.GetCount(); ++i) benchmark::DoNotOptimize(built.GetMonth(i)->GetDays());
  for (auto _ : state) {
    const TMonthList& months = run.GetMonths();
    double sum = 0;
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth* month = months.GetMonth(i);
      sum += month->GetCode() + month->GetStartDate() + month->GetDays();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WalkIntactMonths);

// For comparison: the first walk after a touch, which rebuilds both lists and works the dates out.
void BM_WalkAfterTouch(benchmark::State& state) {
  TCalendar cal(nullptr);
  TMonthRange& run = cal.GetRun();
  run.SetStart1Code(202007);
  run.SetCount(60);
  for (auto _ : state) {
    run.Touch();
    const TMonthList& months = run.GetMonths();
    double sum = 0;
    for (int i = 0; i < months.GetCount(); ++i) sum += months.GetMonth(i)->GetStartDate() + months.GetMonth(i)->GetDays();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WalkAfterTouch);

}  // namespace
