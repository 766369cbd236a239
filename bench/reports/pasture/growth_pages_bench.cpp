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
#include "support/bench_application.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

// The demo farm (AScale 1) or its copy with 10 times the blocks and 5 times the enterprises, run, with January 2026
// its current month.
class TGrowthBenchScene {
public:
  explicit TGrowthBenchScene(int AScale) : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    if (AScale == 1)
      BuildDemoFarm(Farm);
    else
      BuildScaledFarm(Farm, 10, 5);
    Farm.GetCalendar().SetMonitoring(true);
    Farm.GetCalendar().SetCurrent1Code(202601);
    Farm.GetPlan()->GetModelPeriods()->GetAllUnits()->GetDisplay();
  }
  ~TGrowthBenchScene() { SetGlobalPalette(nullptr); }

  TFakeClock Clock{static_cast<double>(EncodeDate(2026, 1, 15)) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm;
};

// Every cell of a page's one group: the plot row and the table.
int AskGrowthCells(TQuorReport& AGrid) {
  int cells = 0;
  for (TBandType band : {btData, btTotal}) {
    const TQuorReportBand& shown = *AGrid.GetBand(0, band);
    for (int row = 0; row < shown.RowCount(); ++row)
      for (int col = 0; col < shown.ColCount(); ++col) {
        std::unique_ptr<TReportCell> cell = page_cells::Ask(AGrid, 0, band, col, row);
        cells += cell->Text().empty() ? 0 : 1;
      }
  }
  return cells;
}

void BM_GrowthPageOfABlock(benchmark::State& AState) {
  EnsureApplication();
  TGrowthBenchScene scene(static_cast<int>(AState.range(0)));
  TFramePastureGrowth2 frame;
  frame.SetSelObject(scene.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0));
  QImage image;
  int cells = 0;
  for (auto _ : AState) {
    frame.Refresh();
    cells = AskGrowthCells(*frame.QuorReport);
    frame.pltGrowth->FillBitmap(image, 1000, 400);
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

void BM_CoversPageOfTheFarm(benchmark::State& AState) {
  EnsureApplication();
  TGrowthBenchScene scene(static_cast<int>(AState.range(0)));
  TFramePasture page;
  page.resize(1000, 700);
  page.SetSelObject(&scene.Farm);
  QImage image;
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    cells = AskGrowthCells(*page.FrameCover().QuorReport) + AskGrowthCells(*page.FrameGrowth().QuorReport);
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
