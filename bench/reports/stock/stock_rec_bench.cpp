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

TStockRecPages& Scene(int ABlocks, int AEnterprises) {
  static auto* scene = new TFarmPagesScene<TStockRecPages>();
  return scene->Pages(ABlocks, AEnterprises);
}

void BM_StockRecDemo(benchmark::State& AState) { RefreshAndExport(AState, Scene(1, 1).StockRec); }
BENCHMARK(BM_StockRecDemo)->Unit(benchmark::kMillisecond);

void BM_WeightRecDemo(benchmark::State& AState) { RefreshAndExport(AState, Scene(1, 1).WeightRec); }
BENCHMARK(BM_WeightRecDemo)->Unit(benchmark::kMillisecond);

void BM_StockRecScaled(benchmark::State& AState) { RefreshAndExport(AState, Scene(10, 5).StockRec); }
BENCHMARK(BM_StockRecScaled)->Unit(benchmark::kMillisecond);

void BM_WeightRecScaled(benchmark::State& AState) { RefreshAndExport(AState, Scene(10, 5).WeightRec); }
BENCHMARK(BM_WeightRecScaled)->Unit(benchmark::kMillisecond);

}  // namespace
