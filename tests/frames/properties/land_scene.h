#pragma once

#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/persist/memory_stream.h"
#include "controls/palette/tovrel_palette.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/plan_land.h"

// What the paddock and Overseer page tests share: the global set of open farms with its settings store and undo log,
// the palette, a fixed screen and clock, and a farm of one plan holding the land of plan_land (its own paddocks
// "North Flat 12" of 12.5 ha and "Creek" of 7.5 ha, the pastoral blocks "Flats" of 100 ha and "Hill" of 50 ha,
// neither with paddocks).
class TLandScene {
public:
  TLandScene() : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    Plan = Farm.GetPlans().AddPlan();
    plan_land::Fill(*Plan);
    // Later steps happen after the land was made, so an undo back to them leaves the land alone.
    Clock.AdvanceSeconds(10);
  }
  ~TLandScene() { SetGlobalPalette(nullptr); }
  TLandScene(const TLandScene&) = delete;
  TLandScene& operator=(const TLandScene&) = delete;

  TPastoralBlock& Block(int AIndex) { return *Plan->GetPastoralBlocks().GetBlock(AIndex); }
  TPastoralBlock& Flats() { return Block(0); }
  TPastoralBlock& Hill() { return Block(1); }
  TPaddockList& Unassigned() { return Plan->GetPaddocks2(); }
  // Adds a paddock of that name and area to a list, with no undo entry.
  static TPaddock& AddPaddock(TPaddockList& AList, const std::string& AName, float AArea) {
    TPaddock& paddock = *AList.AddPaddock();
    paddock.SetName(AName);
    paddock.SetArea(AArea);
    return paddock;
  }
  static std::vector<std::string> Names(const TPaddockList& AList) {
    std::vector<std::string> names;
    for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetPaddock(i)->GetName());
    return names;
  }
  // The whole farm as its tagged stream, to show that an undo restores it.
  std::string FarmStream() {
    TMemoryStream stream;
    Farm.WriteStream2(stream);
    return stream.AsString();
  }
  // The farm's stream before a step, with the clock moved on so that an undo of the step leaves what came before.
  std::string StreamBeforeStep() {
    Clock.AdvanceSeconds(10);
    return FarmStream();
  }
  // Undoes the model and the log back to where entry AIndex of the undo log began.
  void UndoTo(int AIndex) {
    const double began = Env.UndoLog().GetItem(AIndex)->Began();
    Clock.AdvanceSeconds(5);
    Env.Set().Undo(began);
    Env.UndoLog().Undo(began);
  }

  TFakeClock Clock{45839.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFakeFarmCloudLink Cloud;
  TFarm& Farm;
  TPlan* Plan = nullptr;
};
