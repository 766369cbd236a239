#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "common/day_number.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/pages/page_cells.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "support/bench_application.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

// What the pasture page benchmarks share.
namespace pasture_bench {

// The demo farm (AScale 1) or its copy with 10 times the blocks and 5 times the enterprises, run, with January 2026
// its current month.
class TCoverBenchScene {
public:
  explicit TCoverBenchScene(int AScale) : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    if (AScale == 1)
      BuildDemoFarm(Farm);
    else
      BuildScaledFarm(Farm, 10, 5);
    Farm.GetCalendar().SetMonitoring(true);
    Farm.GetCalendar().SetCurrent1Code(202601);
    Farm.GetPlan()->GetModelPeriods()->GetAllUnits()->GetDisplay();
  }
  ~TCoverBenchScene() { SetGlobalPalette(nullptr); }

  TFakeClock Clock{static_cast<double>(EncodeDate(2026, 1, 15)) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm;
};

// Every cell of the page's one group: the plot row and the table.
inline int AskCells(TQuorReport& AGrid) {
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

// Every cell of every group's header, data and total bands.
inline int AskEveryGroupsCells(TQuorReport& AGrid) {
  int cells = 0;
  for (int group = 0; group < AGrid.GroupCount(); ++group)
    for (TBandType band : {btColHeader, btData, btTotal}) {
      const TQuorReportBand* shown = AGrid.GetBand(group, band);
      if (!shown) continue;
      for (int row = 0; row < shown->RowCount(); ++row)
        for (int col = 0; col < shown->ColCount(); ++col)
          cells += page_cells::Ask(AGrid, group, band, col, row)->Text().empty() ? 0 : 1;
    }
  return cells;
}

// A plot-and-table page of the farm (the demo farm for range 1, the grown one for 10), its plot tab shown: each
// iteration refreshes it, asks every cell and paints it once.
template <class TPage>
void RunPlotTablePage(benchmark::State& AState) {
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
    cells = AskEveryGroupsCells(*page.QuorReport);
    QPainter painter(&image);
    page.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

}  // namespace pasture_bench
