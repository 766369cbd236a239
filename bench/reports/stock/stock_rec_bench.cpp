// The farm's stock reconciliation and weight reconciliation pages: a refresh and an export into a string stream, on
// the demo farm (target under 50 ms) and on the demo grown to 30 blocks and 30 mobs (under 500 ms). The plan's model
// runs before the timing: the pages read period lists that are intact by then.
#include <benchmark/benchmark.h>

#include "model/core/farm.h"
#include "reports/stock/frames/frame_stock_rec.h"
#include "reports/stock/frames/frame_weight_rec.h"
#include "support/farm_pages_scene.h"

namespace {

// The pages of one farm, its model run.
struct TStockRecPages {
  explicit TStockRecPages(TFarm& AFarm) { OpenOnFarm(AFarm, {&StockRec, &WeightRec}); }

  TFrameStockRec StockRec;
  TFrameWeightRec WeightRec;
};

// Each benchmark builds its farm in a set of open farms of its own, freed when it ends.
template <class TPage>
void RefreshAndExportOf(benchmark::State& AState, int ABlocks, int AEnterprises, TPage TStockRecPages::*APage) {
  TFarmPagesScene<TStockRecPages> scene;
  RefreshAndExport(AState, scene.Pages(ABlocks, AEnterprises).*APage);
}

void BM_StockRecDemo(benchmark::State& AState) { RefreshAndExportOf(AState, 1, 1, &TStockRecPages::StockRec); }
BENCHMARK(BM_StockRecDemo)->Unit(benchmark::kMillisecond);

void BM_WeightRecDemo(benchmark::State& AState) { RefreshAndExportOf(AState, 1, 1, &TStockRecPages::WeightRec); }
BENCHMARK(BM_WeightRecDemo)->Unit(benchmark::kMillisecond);

void BM_StockRecScaled(benchmark::State& AState) { RefreshAndExportOf(AState, 10, 5, &TStockRecPages::StockRec); }
BENCHMARK(BM_StockRecScaled)->Unit(benchmark::kMillisecond);

void BM_WeightRecScaled(benchmark::State& AState) { RefreshAndExportOf(AState, 10, 5, &TStockRecPages::WeightRec); }
BENCHMARK(BM_WeightRecScaled)->Unit(benchmark::kMillisecond);

}  // namespace
