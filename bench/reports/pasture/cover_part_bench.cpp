// The cost of showing the pasture cover part and the target cover editor once the model has run: a refresh, the
// cells of the plot row and of the table as the grid asks for them, and one paint of the plot, on the demo farm and
// on the demo grown to 30 blocks and 30 mobs.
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
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_target_cover2.h"
#include "pasture_bench_scene.h"
#include "support/bench_application.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

using pasture_bench::AskCells;
using pasture_bench::TCoverBenchScene;

template <class TFrame>
void ShowPage(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TFrame frame;
  frame.SetSelObject(&scene.Farm);
  QImage image;
  int cells = 0;
  for (auto _ : AState) {
    frame.Refresh();
    cells = AskCells(*frame.QuorReport);
    frame.pltCover->FillBitmap(image, 1000, 400);
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

void BM_CoverPart(benchmark::State& AState) { ShowPage<TFrameCover2>(AState); }
void BM_TargetCoverEditor(benchmark::State& AState) { ShowPage<TFrameTargetCover2>(AState); }

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_CoverPart)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetCoverEditor)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
