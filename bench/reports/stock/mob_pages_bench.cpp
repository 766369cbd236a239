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


void BM_MobSizesDemo(benchmark::State& AState) {
  TFarmPagesScene<TMobPages> scene;  // its farm in a set of open farms of its own
  TMobPages& pages = scene.Pages(1, 1);
  RefreshAndExport(AState, pages.MobSizes, true);
  AState.counters["rows"] = pages.MobSizes.GetRows().Count();
}
BENCHMARK(BM_MobSizesDemo)->Unit(benchmark::kMillisecond);

void BM_MobLinksDemo(benchmark::State& AState) {
  TFarmPagesScene<TMobPages> scene;  // its farm in a set of open farms of its own
  TMobPages& pages = scene.Pages(1, 1);
  RefreshAndExport(AState, pages.MobLinks, true);
  AState.counters["mobs"] = pages.MobLinks.GetData().Count();
}
BENCHMARK(BM_MobLinksDemo)->Unit(benchmark::kMillisecond);

void BM_MobSizesScaled(benchmark::State& AState) {
  TFarmPagesScene<TMobPages> scene;  // its farm in a set of open farms of its own
  TMobPages& pages = scene.Pages(10, 5);
  RefreshAndExport(AState, pages.MobSizes, true);
  AState.counters["rows"] = pages.MobSizes.GetRows().Count();
}
BENCHMARK(BM_MobSizesScaled)->Unit(benchmark::kMillisecond);

void BM_MobLinksScaled(benchmark::State& AState) {
  TFarmPagesScene<TMobPages> scene;  // its farm in a set of open farms of its own
  TMobPages& pages = scene.Pages(10, 5);
  RefreshAndExport(AState, pages.MobLinks, true);
  AState.counters["mobs"] = pages.MobLinks.GetData().Count();
}
BENCHMARK(BM_MobLinksScaled)->Unit(benchmark::kMillisecond);

}  // namespace
