#pragma once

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

}  // namespace pasture_bench
