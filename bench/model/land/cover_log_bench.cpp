#include <benchmark/benchmark.h>

#include "common/day_number.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "support/fake_clock.h"
#include "support/test_farm.h"

namespace {

// The farm cover log after an edit: 100 dates over 50 paddocks of a plan, each paddock with a cover on every date.
// Touching the farm log drops every cached paddock mean and the list of logs below; reading each farm point's mass
// then rebuilds the list once and works out 100 area-weighted means over 50 logs of 100 points.
// Target: under 5 ms in the optimised build.
void BM_FarmLogMassesAfterTouch(benchmark::State& state) {
  TFakeClock clock;
  TTestFarm farm;
  TPlan plan(&farm);
  const int first = static_cast<int>(EncodeDate(2023, 7, 1));
  for (int p = 0; p < 50; ++p) {
    TPaddock& paddock = *plan.GetPaddocks2().AddPaddock();
    paddock.SetArea(static_cast<float>(5 + p % 7));
    for (int d = 0; d < 100; ++d) paddock.GetCovers().SetMassOn(first + 7 * d, static_cast<float>(1200 + 10 * ((p + d) % 50)));
  }
  TCoverLog& log = plan.GetCovers();
  for (auto _ : state) {
    log.Touch();
    double sum = 0;
    for (int i = 0; i < log.GetCount(); ++i) sum += log.GetPoint(i)->GetMass();
    benchmark::DoNotOptimize(sum);
  }
  state.counters["points"] = log.GetCount();
}
BENCHMARK(BM_FarmLogMassesAfterTouch)->Unit(benchmark::kMillisecond);

}  // namespace
