// The cost of showing the plot-and-table pasture pages of the farm once the model has run: "Cover", "Min. Cover" and
// "Land Use", each a refresh, the cells of every band of both groups as the grid asks for them, and one paint of the
// plot, on the demo farm and on the demo grown to 30 blocks and 30 mobs. Targets: under 50 ms a page on the demo
// farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/pages/page_cells.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "pasture_bench_scene.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frame_land_use.h"
#include "reports/pasture/frames/frame_min_cover.h"
#include "support/bench_application.h"

namespace {

using pasture_bench::TCoverBenchScene;

// Every cell of both groups' header, data and total bands.
int AskAllCells(TQuorReport& AGrid) {
  int cells = 0;
  for (int group = 0; group < 2; ++group)
    for (TBandType band : {btColHeader, btData, btTotal}) {
      const TQuorReportBand* shown = AGrid.GetBand(group, band);
      if (!shown) continue;
      for (int row = 0; row < shown->RowCount(); ++row)
        for (int col = 0; col < shown->ColCount(); ++col)
          cells += page_cells::Ask(AGrid, group, band, col, row)->Text().empty() ? 0 : 1;
    }
  return cells;
}

template <class TPage>
void RunPage(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  // The model's lists the pages read, filled before timing.
  scene.Farm.GetPlan()->GetStockPeriods()->GetAllUnits()->GetDisplay();
  scene.Farm.GetPlan()->GetLandPeriods()->GetAllUnits()->GetDisplay();
  TPage page;
  page.setAttribute(Qt::WA_DontShowOnScreen);  // laid out as on a desktop, so that the grid paints its cells
  page.resize(1000, 700);
  page.show();
  page.SetSelObject(&scene.Farm);
  page.QuorReport->SetSelGroup(0);
  QApplication::processEvents();
  QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    QApplication::processEvents();  // the grid lays out its invalidated bands
    cells = AskAllCells(*page.QuorReport);
    QPainter painter(&image);
    page.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

void BM_CoverPageOfTheFarm(benchmark::State& AState) { RunPage<TFrameCoverReportA>(AState); }
void BM_MinCoverPageOfTheFarm(benchmark::State& AState) { RunPage<TFrameMinCover>(AState); }
void BM_LandUsePageOfTheFarm(benchmark::State& AState) { RunPage<TFrameLandUse>(AState); }

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_CoverPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinCoverPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandUsePageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
