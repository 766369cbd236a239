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

// One benchmark's farm (ABlocks x 3 blocks, AEnterprises x 6 mobs) in a set of open farms of its own, and one of its
// pages timed (ALinks the linkage diagram, else the mob sizes), with what it holds counted.
void MobPage(benchmark::State& AState, int ABlocks, int AEnterprises, bool ALinks) {
  TFarmPagesScene<TMobPages> scene;
  TMobPages& pages = scene.Pages(ABlocks, AEnterprises);
  if (ALinks) {
    RefreshAndExport(AState, pages.MobLinks, true);
    AState.counters["mobs"] = pages.MobLinks.GetData().Count();
  } else {
    RefreshAndExport(AState, pages.MobSizes, true);
    AState.counters["rows"] = pages.MobSizes.GetRows().Count();
  }
}

void BM_MobSizesDemo(benchmark::State& AState) { MobPage(AState, 1, 1, false); }
BENCHMARK(BM_MobSizesDemo)->Unit(benchmark::kMillisecond);

void BM_MobLinksDemo(benchmark::State& AState) { MobPage(AState, 1, 1, true); }
BENCHMARK(BM_MobLinksDemo)->Unit(benchmark::kMillisecond);

void BM_MobSizesScaled(benchmark::State& AState) { MobPage(AState, 10, 5, false); }
BENCHMARK(BM_MobSizesScaled)->Unit(benchmark::kMillisecond);

void BM_MobLinksScaled(benchmark::State& AState) { MobPage(AState, 10, 5, true); }
BENCHMARK(BM_MobLinksScaled)->Unit(benchmark::kMillisecond);

}  // namespace
