#pragma once

#include <memory>

#include "common/day_number.h"
#include "common/persist/undo_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "support/fake_clock.h"
#include "support/fake_event_mob.h"
#include "support/farm_set_env.h"
#include "support/test_farm.h"
#include "support/test_mating.h"

// A mob list of fake mobs under a test farm whose run and display ranges start at AStartCode and last ACount months,
// with a settings store installed (a new mating reads one setting), for mating tests. Matings are made under the
// first mob ("Ewes"); the others serve as weaning destinations.
class TMatingFixture {
public:
  explicit TMatingFixture(int AStartCode = 202007, int ACount = 12) {
    Cal.GetRun().SetStart1Code(AStartCode);
    Cal.GetRun().SetCount(ACount);
    Cal.GetDisplay().SetStart1Code(AStartCode);
    Cal.GetDisplay().SetCount(ACount);
    Farm.Cal = &Cal;
    Mobs = std::make_unique<TUndoList>(&Farm, &TFakeEventMob::ClassInfo());
    Mob = AddMob("Ewes");
  }
  TMatingFixture(const TMatingFixture&) = delete;
  TMatingFixture& operator=(const TMatingFixture&) = delete;

  TFakeEventMob* AddMob(const char* AName) {
    auto* mob = static_cast<TFakeEventMob*>(Mobs->AddItem());
    mob->SetName(AName);
    return mob;
  }
  std::unique_ptr<TTestMating> NewMating(TSpecies ASpecies = spSheep) {
    return std::make_unique<TTestMating>(Mob, ASpecies);
  }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env{false};
  TCalendar Cal{nullptr};
  TTestFarm Farm;
  std::unique_ptr<TUndoList> Mobs;
  TFakeEventMob* Mob = nullptr;
};
