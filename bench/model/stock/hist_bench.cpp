#include <benchmark/benchmark.h>

#include "model/stock/hist.h"

namespace {

// The adults of a 1000-head sheep mob: discrete, 1 kg bins, every change rounded to whole animals with its random
// corrections.
void MakeMob(THist& AHist) {
  AHist.SetDiscrete(true);
  AHist.SetNormal(45, 6, 1000);
}

void BM_SetNormal(benchmark::State& state) {
  THist h;
  h.SetDiscrete(true);
  for (auto _ : state) {
    h.SetNormal(45, 6, 1000);
    benchmark::DoNotOptimize(h.GetCount());
  }
}
BENCHMARK(BM_SetNormal);

// The copy the next two start from each time, for subtracting from their figures.
void BM_Assign(benchmark::State& state) {
  THist mob;
  MakeMob(mob);
  THist h;
  for (auto _ : state) {
    h.Assign(mob);
    benchmark::DoNotOptimize(h.GetCount());
  }
}
BENCHMARK(BM_Assign);

void BM_Combine(benchmark::State& state) {
  THist mob;
  MakeMob(mob);
  THist other;
  other.SetDiscrete(true);
  other.SetNormal(52, 5, 300);
  THist h;
  for (auto _ : state) {
    h.Assign(mob);
    h.Combine(other);
    benchmark::DoNotOptimize(h.GetCount());
  }
}
BENCHMARK(BM_Combine);

void BM_DraftAbove(benchmark::State& state) {
  THist mob;
  MakeMob(mob);
  THist h;
  THist sold;
  float n = 0;
  for (auto _ : state) {
    h.Assign(mob);
    h.DraftAbove(100, 0, n, &sold);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_DraftAbove);

}  // namespace
