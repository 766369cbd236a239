// The cost of showing the pasture calibration page and the growth comparison page of the farm once the model has run:
// a refresh, the cells of every band as the grid asks for them, and one paint of the plot, on the demo farm and on
// the demo grown to 30 blocks and 30 mobs. Targets: under 50 ms a page on the demo farm, under 500 ms on the grown
// one.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPixmap>

#include <array>
#include <string>

#include "controls/grid/quor_report.h"
#include "model/core/farm.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "pasture_bench_scene.h"
#include "reports/pasture/frames/frame_pasture_calibration.h"
#include "reports/pasture/frames/frame_pasture_history.h"
#include "support/bench_application.h"

namespace {

using pasture_bench::AskCells;
using pasture_bench::AskEveryGroupsCells;
using pasture_bench::TCoverBenchScene;

void BM_CalibrationPageOfTheFarm(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TFramePastureCalibration page;
  page.resize(1000, 700);
  page.SetSelObject(&scene.Farm);
  // The checklist ticked: handles and editable covers.
  for (int i = 0; i < 4; ++i) page.CheckBox[i]->setChecked(true);
  page.CheckBoxClick();
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    cells = AskCells(*page.QuorReport);
    // The page painted whole: the grid paints the plot row, which draws the plot panel into its cell.
    const QPixmap shot = page.grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
  AState.counters["cells"] = cells;
}

void BM_GrowthComparisonOfTheFarm(benchmark::State& AState) {
  EnsureApplication();
  TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  // Three curves beside the farm's own: two lines and a band.
  for (int i = 0; i < 3; ++i) {
    auto* site = static_cast<TPastureSite*>(scene.Farm.GetPastureCurves().AddItem());
    site->SetCaption("Curve " + std::to_string(i));
    site->SetStatus(i == 2 ? ssSpread : ssNormal);
    std::array<float, 12> values{};
    for (size_t m = 0; m < values.size(); ++m) values[m] = 10.0f + 5.0f * static_cast<float>(m % 6) + i;
    site->InitByMonth(values, "");
  }
  TFramePastureHistory page;
  page.resize(1000, 700);
  page.QuorReport->SetSelGroup(0);
  page.SetSelObject(&scene.Farm);
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    cells = AskEveryGroupsCells(*page.QuorReport);
    const QPixmap shot = page.grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
  AState.counters["cells"] = cells;
}

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_CalibrationPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowthComparisonOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
