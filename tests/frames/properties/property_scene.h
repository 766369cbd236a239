#pragma once

#include <string>

#include "controls/palette/tovrel_palette.h"
#include "model/core/farm.h"
#include "model/core/plan_list.h"
#include "model/land/blocks.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"
#include "model/land/undeveloped_block_list.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

// What the property page tests share: the global set of open farms with its settings store and undo log, the
// palette, a fixed screen, a fixed clock (1 July 2025, noon) and a live cloud link (no model unless a test gives one),
// and the sample farm: an empty first plan, then Hill Farm as the current plan with an undeveloped block "Scrub"
// (3 ha) added.
class TPropertyScene {
public:
  TPropertyScene() : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    Farm.GetPlans().AddPlan();
    Farm.GetPlans().AddPlan();
    hill_farm::Build(Farm);
    auto& scrub = static_cast<TUndevelopedBlock&>(*Plan().GetBlocks().GetUndeveloped().GetList().AddItem());
    scrub.SetName("Scrub");
    scrub.SetArea(3);
  }
  ~TPropertyScene() { SetGlobalPalette(nullptr); }
  TPropertyScene(const TPropertyScene&) = delete;
  TPropertyScene& operator=(const TPropertyScene&) = delete;

  TPlan& Plan() { return *Farm.GetPlan(); }

  TFakeClock Clock{45839.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFakeFarmCloudLink Cloud;
  TFarm& Farm;
};
