// The cost of showing the potential pasture growth page of a block and the pasture covers page of the farm once the
// model has run: a refresh, the cells of every band as the grid asks for them, and one paint of each plot, on the
// demo farm and on the demo grown to 30 blocks and 30 mobs. Targets: under 50 ms a page on the demo farm, under
// 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "common/day_number.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/drag_panel.h"
#include "frames/pages/page_cells.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_pasture.h"
#include "reports/pasture/frames/frame_pasture_growth2.h"
#include "pasture_bench_scene.h"
#include "support/bench_application.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

using pasture_bench::AskCells;
using pasture_bench::TCoverBenchScene;

void BM_GrowthPageOfABlock(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TFramePastureGrowth2 frame;
  frame.SetSelObject(scene.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0));
  QImage image;
  int cells = 0;
  for (auto _ : AState) {
    frame.Refresh();
    cells = AskCells(*frame.QuorReport);
    frame.pltGrowth->FillBitmap(image, 1000, 400);
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

void BM_CoversPageOfTheFarm(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TFramePasture page;
  page.resize(1000, 700);
  page.SetSelObject(&scene.Farm);
  QImage image;
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    cells = AskCells(*page.FrameCover().QuorReport) + AskCells(*page.FrameGrowth().QuorReport);
    page.FrameCover().pltCover->FillBitmap(image, 1000, 400);
    page.FrameGrowth().pltGrowth->FillBitmap(image, 1000, 400);
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_GrowthPageOfABlock)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoversPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
