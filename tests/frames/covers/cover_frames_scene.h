#pragma once

#include "common/app/undo_log.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/covers/cover_dialog_hooks.h"
#include "model/core/farm.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"

// What the cover frame tests share: the set of open farms with its settings and undo log, the palette, a fixed
// screen, today 15 March 2026, the cover fixture's Hill Farm, and an empty table of cover dialogs.
class TCoverFramesScene {
public:
  TCoverFramesScene() : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    cover_farm::Build(Farm);
    Previous = SetCoverDialogHooks({});
    Clock.AdvanceSeconds(10);
  }
  ~TCoverFramesScene() {
    SetCoverDialogHooks(std::move(Previous));
    SetGlobalPalette(nullptr);
  }
  TCoverFramesScene(const TCoverFramesScene&) = delete;
  TCoverFramesScene& operator=(const TCoverFramesScene&) = delete;

  TPlan& Plan() { return *Farm.GetPlan(); }
  TPastoralBlock& Block(int AIndex) { return *Plan().GetPastoralBlocks().GetBlock(AIndex); }

  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFakeFarmCloudLink Cloud;
  TFarm& Farm;
  TCoverDialogHooks Previous;
};
