// The cost of showing the stock and the supply and demand summaries of a farm once its model has run: a refresh,
// every cell written out as text and one grab of the page on its plots, on the demo farm and on the demo grown to
// 30 blocks and 30 mobs. Targets: under 50 ms a page on the demo farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include <sstream>
#include <type_traits>

#include "../pasture/pasture_bench_scene.h"
#include "controls/grid/quor_report.h"
#include "reports/summary/frames/frame_compare_sd_summary.h"
#include "reports/summary/frames/frame_compare_stock.h"
#include "support/bench_application.h"

namespace {

using pasture_bench::TCoverBenchScene;

template <class TPage>
void BM_StockSDPage(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TPage page;
  page.resize(1000, 700);
  page.SetSelObject(&scene.Farm);
  page.QuorReport->SetSelGroup(0);
  size_t written = 0;
  for (auto _ : AState) {
    page.Refresh();
    std::ostringstream text;
    page.ExportToFile(text, false);
    written = text.str().size();
    const QImage image = page.grab().toImage();
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["bytes"] = static_cast<double>(written);
  if constexpr (std::is_same_v<TPage, TFrameCompareStock>) {
    AState.counters["classes"] = page.Page().Classes().Count();
    AState.counters["mobs"] = page.Page().Mobs().Count();
  }
}

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_StockSDPage<TFrameCompareStock>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockSDPage<TFrameCompareSDSummary>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
