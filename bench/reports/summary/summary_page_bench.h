#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include <sstream>

#include "../pasture/pasture_bench_scene.h"
#include "controls/grid/quor_report.h"
#include "support/bench_application.h"

namespace summary_bench {

// The cost of showing one summary or comparison page of a farm once its model has run: a refresh, every cell
// written out as text and one grab of the page on its plot; range(0) 1 is the demo farm, 10 the demo grown to 30
// blocks and 30 mobs.
template <class TPage>
void BM_SummaryPage(benchmark::State& AState) {
  EnsureApplication();
  pasture_bench::TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TPage page;
  page.resize(1000, 700);
  page.SetSelObject(&scene.Farm);
  page.QuorReport->SetSelGroup(0);
  size_t written = 0;
  for (auto _ : AState) {
    page.Refresh();
    std::ostringstream text;
    page.ExportToFile(text, false);
    written = text.str().size();
    const QImage image = page.grab().toImage();
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["bytes"] = static_cast<double>(written);
}

}  // namespace summary_bench
