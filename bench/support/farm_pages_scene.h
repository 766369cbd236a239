#pragma once

#include <benchmark/benchmark.h>

#include <QPixmap>

#include <initializer_list>
#include <memory>
#include <sstream>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "frames/base/frame_report.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

// The farms of a benchmark of a farm's report pages, in a set of open farms of its own: the demo farm (ABlocks 1)
// and the demo grown to ABlocks × 3 blocks and AEnterprises × 6 mobs, each farm built on first use with its pages
// (TPages, made from the farm). The application exists before the first widget; the clock is fixed and the palette and screen installed.
template <class TPages>
class TFarmPagesScene {
public:
  TPages& Pages(int ABlocks, int AEnterprises) {
    std::unique_ptr<TPages>& pages = ABlocks == 1 ? FDemo : FScaled;
    if (!pages) {
      TFarm& farm = Env.Set().AddFarm();
      BuildScaledFarm(farm, ABlocks, AEnterprises);
      pages = std::make_unique<TPages>(farm);
    }
    return *pages;
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;

private:
  std::unique_ptr<TPages> FDemo;
  std::unique_ptr<TPages> FScaled;
};

// The farm's model run, then each page laid out at 1200 × 800 and opened on the whole farm.
inline void OpenOnFarm(TFarm& AFarm, std::initializer_list<TFrameReport*> APages) {
  if (TStockPeriodList* stock = AFarm.GetPlan()->GetStockPeriods()->GetAllUnits()) stock->ForceRun(false);
  for (TFrameReport* page : APages) {
    page->resize(1200, 800);
    page->SetSelUnit(-1);
    page->SetSelObject(&AFarm);
  }
}

// Times a refresh of the page and an export of every cell into a string stream, with APaint one paint of the page
// into a picture too; counts the bytes exported.
inline void RefreshAndExport(benchmark::State& AState, TFrameReport& APage, bool APaint = false) {
  size_t bytes = 0;
  for (auto _ : AState) {
    APage.Refresh();
    std::ostringstream text;
    APage.ExportToFile(text, false);
    bytes = text.str().size();
    benchmark::DoNotOptimize(bytes);
    if (APaint) {
      const QPixmap picture = APage.grab();
      benchmark::DoNotOptimize(picture.width());
    }
  }
  AState.counters["bytes"] = static_cast<double>(bytes);
}
