// The farm's mob-sizes page and its sheep mob-linkage diagram: a refresh, an export of every cell into a string
// stream and one paint of the page into an image, on the demo farm (target under 50 ms) and on the demo grown to 30
// blocks and 30 mobs (under 500 ms). The plan's model runs before the timing: the pages read period lists that are
// intact by then.
#include <benchmark/benchmark.h>

#include "model/core/farm.h"
#include "reports/stock/frames/frame_mob_links.h"
#include "reports/stock/frames/frame_unit_allocation2.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "support/farm_pages_scene.h"

namespace {

// The pages of one farm, its model run.
struct TMobPages {
  explicit TMobPages(TFarm& AFarm) { OpenOnFarm(AFarm, {&MobSizes, &MobLinks}); }

  TFrameUnitAllocation2 MobSizes;
  TFrameMobLinks MobLinks;
};

TMobPages& MobPagesOf(int ABlocks, int AEnterprises) {
  static auto* scene = new TFarmPagesScene<TMobPages>();
  return scene->Pages(ABlocks, AEnterprises);
}

void BM_MobSizesDemo(benchmark::State& AState) {
  RefreshAndExport(AState, MobPagesOf(1, 1).MobSizes, true);
  AState.counters["rows"] = MobPagesOf(1, 1).MobSizes.GetRows().Count();
}
BENCHMARK(BM_MobSizesDemo)->Unit(benchmark::kMillisecond);

void BM_MobLinksDemo(benchmark::State& AState) {
  RefreshAndExport(AState, MobPagesOf(1, 1).MobLinks, true);
  AState.counters["mobs"] = MobPagesOf(1, 1).MobLinks.GetData().Count();
}
BENCHMARK(BM_MobLinksDemo)->Unit(benchmark::kMillisecond);

void BM_MobSizesScaled(benchmark::State& AState) {
  RefreshAndExport(AState, MobPagesOf(10, 5).MobSizes, true);
  AState.counters["rows"] = MobPagesOf(10, 5).MobSizes.GetRows().Count();
}
BENCHMARK(BM_MobSizesScaled)->Unit(benchmark::kMillisecond);

void BM_MobLinksScaled(benchmark::State& AState) {
  RefreshAndExport(AState, MobPagesOf(10, 5).MobLinks, true);
  AState.counters["mobs"] = MobPagesOf(10, 5).MobLinks.GetData().Count();
}
BENCHMARK(BM_MobLinksScaled)->Unit(benchmark::kMillisecond);

}  // namespace
