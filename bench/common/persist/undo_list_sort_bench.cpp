/*
 * Times sorting an undo list of 5000 shuffled integers. Sorting leaves the list in order, so each
 * pass builds a new one from the same keys, with the building and freeing outside the timing.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"

namespace {

class TIntegerItems : public TUndoList {
public:
  // The class info passed here makes AddItem create TUndoInteger items, which the static casts
  // below rely on.
  explicit TIntegerItems(TUndoObject* AParent) : TUndoList(AParent, &TUndoInteger::ClassInfo()) {}
};

int CompareValues(const TUndoObject* A, const TUndoObject* B) {
  const int32_t a = static_cast<const TUndoInteger*>(A)->GetValue();
  const int32_t b = static_cast<const TUndoInteger*>(B)->GetValue();
  // Comparing instead of subtracting avoids integer overflow for keys far apart.
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Sort of a list of 5 000 items with distinct keys in random order, recording every move for undo.
void BM_UndoListSort5000(benchmark::State& AState) {
  // The fixed seed gives every run the same order, so timings stay comparable.
  std::vector<int32_t> keys(5000);
  std::iota(keys.begin(), keys.end(), 0);
  std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
  for (auto _ : AState) {
    AState.PauseTiming();
    auto list = std::make_unique<TIntegerItems>(nullptr);
    for (int32_t k : keys) static_cast<TUndoInteger*>(list->AddItem())->SetValue(k);
    list->SaveSnapshot();
    AState.ResumeTiming();
    list->Sort(CompareValues);
    benchmark::DoNotOptimize(list->GetFirst());
    AState.PauseTiming();
    list.reset();
    AState.ResumeTiming();
  }
}
BENCHMARK(BM_UndoListSort5000)->Unit(benchmark::kMillisecond);

}  // namespace
