// The farm's mob-sizes page and its sheep mob-linkage diagram: a refresh, an export of every cell into a string
// stream and one paint of the page into an image, on the demo farm (target under 50 ms) and on the demo grown to 30
// blocks and 30 mobs (under 500 ms). The plan's model runs before the timing: the pages read period lists that are
// intact by then.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include <memory>
#include <sstream>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "reports/stock/frames/frame_mob_links.h"
#include "reports/stock/frames/frame_unit_allocation2.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "support/farm_pages_scene.h"

namespace {

// The pages of one farm, its model run.
struct TMobPages {
  explicit TMobPages(TFarm& AFarm) {
    if (TStockPeriodList* stock = AFarm.GetPlan()->GetStockPeriods()->GetAllUnits()) stock->ForceRun(false);
    for (TFrameReport* page : {static_cast<TFrameReport*>(&MobSizes), static_cast<TFrameReport*>(&MobLinks)}) {
      page->resize(1200, 800);
      page->SetSelUnit(-1);
      page->SetSelObject(&AFarm);
    }
  }

  TFrameUnitAllocation2 MobSizes;
  TFrameMobLinks MobLinks;
};

TMobPages& MobPagesOf(int ABlocks, int AEnterprises) {
  static auto* scene = new TFarmPagesScene<TMobPages>();
  return scene->Pages(ABlocks, AEnterprises);
}

void RefreshExportAndPaint(benchmark::State& AState, TFrameReport& APage) {
  size_t bytes = 0;
  for (auto _ : AState) {
    APage.Refresh();
    std::ostringstream text;
    APage.ExportToFile(text, false);
    bytes = text.str().size();
    const QPixmap picture = APage.grab();
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(picture.width());
  }
  AState.counters["bytes"] = static_cast<double>(bytes);
}

void BM_MobSizesDemo(benchmark::State& AState) {
  RefreshExportAndPaint(AState, MobPagesOf(1, 1).MobSizes);
  AState.counters["rows"] = MobPagesOf(1, 1).MobSizes.GetRows().Count();
}
BENCHMARK(BM_MobSizesDemo)->Unit(benchmark::kMillisecond);

void BM_MobLinksDemo(benchmark::State& AState) {
  RefreshExportAndPaint(AState, MobPagesOf(1, 1).MobLinks);
  AState.counters["mobs"] = MobPagesOf(1, 1).MobLinks.GetData().Count();
}
BENCHMARK(BM_MobLinksDemo)->Unit(benchmark::kMillisecond);

void BM_MobSizesScaled(benchmark::State& AState) {
  RefreshExportAndPaint(AState, MobPagesOf(10, 5).MobSizes);
  AState.counters["rows"] = MobPagesOf(10, 5).MobSizes.GetRows().Count();
}
BENCHMARK(BM_MobSizesScaled)->Unit(benchmark::kMillisecond);

void BM_MobLinksScaled(benchmark::State& AState) {
  RefreshExportAndPaint(AState, MobPagesOf(10, 5).MobLinks);
  AState.counters["mobs"] = MobPagesOf(10, 5).MobLinks.GetData().Count();
}
BENCHMARK(BM_MobLinksScaled)->Unit(benchmark::kMillisecond);

}  // namespace
