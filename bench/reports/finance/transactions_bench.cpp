// The transactions page of a farm, refreshed (the data gathered event by event) and exported as comma-separated text
// into memory, with the model run before the timing: on the demo farm (target under 50 ms) and on a scaled farm of 30
// blocks and 30 mobs (target under 500 ms).
#include <benchmark/benchmark.h>

#include "finance_page_scene.h"
#include "reports/finance/frames/frame_transactions.h"
#include "support/farm_pages_scene.h"

namespace transactions_bench {

// Argument: 0 the demo farm, 1 the scaled farm.
void BM_TransactionsPage(benchmark::State& AState) {
  TFinancePageScene<TFrameAllTransactions> scene(AState.range(0) != 0, -1);
  RefreshAndExport(AState, scene.Page);
  AState.counters["rows"] = scene.Page.GetData().Count();
}

BENCHMARK(BM_TransactionsPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace transactions_bench
