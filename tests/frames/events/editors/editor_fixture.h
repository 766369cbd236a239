#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/day_number.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/base/frame_transaction_properties.h"
#include "frames/events/list/event_editor_registry.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/hist.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

// Hill Farm (run and display July 2025 to June 2026, today 17 August 2025) with a deer enterprise "Red" and its mob
// "Stags" added, for the stock-event editors. Every case starts on the adults view and with the program's editors
// registered, whatever an earlier test left behind.
class EditorFixture : public ::testing::Test {
protected:
  EditorFixture() {
    SetGlobalPalette(&Palette);
    hill_farm::Build(Farm);
    TEnterprise& red = *Farm.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("Red", spDeer);
    hill_farm::AddMob(red, "Stags", 1, 50, 110);
    TFrameTransactionProperties reset;
    reset.SetCanShowLambs(true);
    reset.SetViewOption(0);
    RegisterEventEditors(GetEventEditors());
  }
  ~EditorFixture() override { SetGlobalPalette(nullptr); }

  TMob& Mob(const std::string& AName) const {
    if (TMob* mob = Farm.GetPlan()->GetEnterprises().FindMobByName(AName)) return *mob;
    throw std::logic_error("no mob " + AName);
  }
  template <typename TEvent>
  TEvent& Add(const std::string& AMob, int AType, int AYear, int AMonth, int ADay) {
    return dynamic_cast<TEvent&>(hill_farm::AddEvent(Mob(AMob), AType, AYear, AMonth, ADay));
  }

  // The model's run is made current and the event given 20 offspring of 18 kg and 5 of 22 kg after it, so that the
  // offspring view is possible (Hill Farm's mobs have none at foot); the editor's own run leaves them alone.
  static void GiveOffspring(TMob& AMob, TMobEvent& AEvent) {
    AMob.GetStockPeriods().GetAllUnits()->ForceRun(false);
    THist& after = AEvent.GetLamb().GetHistPost();
    after.SetUnitsPerBin(2);
    after.SetData(9, 20);
    after.SetData(11, 5);
    AEvent.GetLamb().SetMeanPost(18.8f);
  }

  TFakeClock Clock{EncodeDate(2025, 8, 17) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm = Env.Set().AddFarm();
};
