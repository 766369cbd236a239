// The cost of showing a mob's performance page once the model has run: a refresh of the page (its intake, live-weight
// and cover parts), the cells of every band of the three parts as the grids ask for them, and one paint of each plot;
// for the demo farm's ewes and for the first mob of the demo grown to 30 blocks and 30 mobs. Targets: under 50 ms on
// the demo farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "controls/grid/quor_report.h"
#include "controls/plot/drag_panel.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "pasture_bench_scene.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_mob_intake.h"
#include "reports/pasture/frames/frame_performance.h"
#include "reports/pasture/frames/frame_prod.h"
#include "support/bench_application.h"

namespace {

using pasture_bench::AskEveryGroupsCells;
using pasture_bench::TCoverBenchScene;

void PaintPanel(TDragPanel& APanel, QImage& AImage) {
  QPainter painter(&AImage);
  APanel.render(&painter);
}

void BM_PerformancePage(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TMob& mob = *scene.Farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  mob.GetMobPeriods().GetByUnit(-1)->GetDisplay();
  TFramePerformance page;
  page.resize(1000, 900);
  page.SetSelObject(&mob);
  TDragPanel* plots[] = {page.FrameIntake()->pltIntake, page.FrameProd()->pltLwt, page.FrameCover()->pltCover};
  QImage image(1000, 200, QImage::Format_ARGB32_Premultiplied);
  for (TDragPanel* plot : plots) {
    plot->resize(1000, 200);
    PaintPanel(*plot, image);  // the intake plot's first paint is empty
  }
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    cells = AskEveryGroupsCells(*page.FrameIntake()->QuorReport) + AskEveryGroupsCells(*page.FrameProd()->QuorReport) +
            AskEveryGroupsCells(*page.FrameCover()->QuorReport);
    for (TDragPanel* plot : plots) {
      plot->Invalidate();
      PaintPanel(*plot, image);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

// 1: the demo farm's ewes; 10: the first mob of the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_PerformancePage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
