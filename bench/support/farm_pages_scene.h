#pragma once

#include <memory>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/bench_farm_set.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/scaled_farm.h"

// The farms of the benchmarks of a farm's report pages, in the program's set of open farms: the demo farm (ABlocks 1)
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
  TFarmSetEnv& Env = BenchFarmSetEnv();
  TReportScene Scene;

private:
  std::unique_ptr<TPages> FDemo;
  std::unique_ptr<TPages> FScaled;
};
