// What showing the unit supplements, pasture type and exclusions pages costs: the page's refresh, then every cell of
// every band, as one paint of the whole table asks for them, on the demo farm (Arg 1) and on the scaled farm of 30
// blocks and 30 mobs (Arg 10). The model runs before the timing. Target: under 50 ms a page on the demo farm and under
// 500 ms on the scaled farm.
#include <benchmark/benchmark.h>

#include "support/bench_application.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/tovrel_palette.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "reports/pasture/frames/frame_farm_exclusions.h"
#include "reports/pasture/frames/frame_pasture_type.h"
#include "reports/pasture/frames/frame_unit_supp.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

class TPagesScene {
public:
  explicit TPagesScene(int AScale) {
    EnsureApplication();
    SetGlobalPalette(&Palette);
    if (AScale > 1)
      BuildScaledFarm(Farm, AScale, 5);
    else
      BuildDemoFarm(Farm);
    Farm.GetPlan()->GetModelPeriods()->GetAllUnits()->ForceRun(false);
  }

  ~TPagesScene() { SetGlobalPalette(nullptr); }

  TTovrelPalette Palette;
  TFakeClock Clock{45839.5};
  TFakeScreen Screen{1920, 1080};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
};

// Every cell of every band of the grid's first group, as the grid asks for them; the number of editable cells.
int AskEveryCell(TQuorReport& AGrid) {
  int editable = 0;
  TReportCell cell(&AGrid);
  for (TBandType type : {btColHeader, btData, btTotal, btFootNote}) {
    TQuorReportBand* band = AGrid.GetBand(0, type);
    if (!band) continue;
    const TCellEvent& get = band->Resolved(&TCellEvents::OnGetCell);
    if (!get) continue;
    cell.SetBandType(type);
    for (int r = 0; r < band->RowCount(); ++r)
      for (int c = 0; c < band->ColCount(); ++c) {
        cell.Reset();
        cell.SetRow(r);
        cell.SetCol(c);
        get(AGrid, cell);
        editable += cell.State() == csEditable;
      }
  }
  return editable;
}

// The timed loop of one page: its refresh, then every cell of its grid.
void TimePage(benchmark::State& AState, TFrameDisplay& APage, TQuorReport& AGrid) {
  for (auto _ : AState) {
    APage.Refresh();
    benchmark::DoNotOptimize(AskEveryCell(AGrid));
  }
  AState.counters["editable"] = AskEveryCell(AGrid);
}

void BM_UnitSuppPage(benchmark::State& AState) {
  TPagesScene scene(static_cast<int>(AState.range(0)));
  TFrameUnitSupp page;
  page.SetSelUnit(0);
  page.SetSelObject(scene.Farm.GetPlan());
  TimePage(AState, page, *page.QuorReport);
}
BENCHMARK(BM_UnitSuppPage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_PastureTypePage(benchmark::State& AState) {
  TPagesScene scene(static_cast<int>(AState.range(0)));
  TFramePastureType page;
  page.SetSelObject(scene.Farm.GetPastureTypes().GetItem(0));
  TimePage(AState, page, *page.QuorReport);
}
BENCHMARK(BM_PastureTypePage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ExclusionsPage(benchmark::State& AState) {
  TPagesScene scene(static_cast<int>(AState.range(0)));
  TFrameFarmExclusions page;
  page.SetSelObject(&scene.Farm);
  TimePage(AState, page, *page.rptExclusions);
}
BENCHMARK(BM_ExclusionsPage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
