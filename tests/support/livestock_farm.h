#pragma once

#include <memory>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/mating_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "fake_clock.h"
#include "farm_set_env.h"
#include "test_mob_period.h"

// A farm for the tests of the sheep, beef and deer classes: a real farm (so that its context's UK flag and its
// energy-requirement-model switch count) whose run and display ranges start at AStartCode and last 12 months, a plan
// under it, the settings store and undo log installed (no set of open farms: period lists never run) and the clock
// fixed. Mobs made with NewMob belong to the plan.
class TSpeciesFarm {
public:
  explicit TSpeciesFarm(int AStartCode = 202007, bool AUK = false) {
    if (AUK) Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
    for (TMonthRange* range : {&Farm.GetCalendar().GetRun(), &Farm.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(AStartCode);
      range->SetCount(12);
    }
  }
  TSpeciesFarm(const TSpeciesFarm&) = delete;
  TSpeciesFarm& operator=(const TSpeciesFarm&) = delete;

  template <class TSpeciesMob>
  std::unique_ptr<TSpeciesMob> NewMob() {
    return std::make_unique<TSpeciesMob>(&Plan);
  }

  // A period of AMob's all-units list from AStart for ADays days with ANumber head of ALiveWt kg gaining AGain kg a
  // day.
  template <class TSpeciesPeriod>
  static TSpeciesPeriod& AddPeriod(TMob& AMob, double AStart, int ADays, int ANumber, float ALiveWt, float AGain = 0) {
    return dynamic_cast<TSpeciesPeriod&>(
        AddTestMobPeriod(*AMob.GetMobPeriods().GetAllUnits(), AStart, ADays, ANumber, ANumber, ALiveWt, AGain, 0));
  }

  // The nutrient-model class of AMob made a mob of sex ASex aged AAge months at the run's start, with one mating or
  // none.
  static int OverseerClassAs(TMob& AMob, TSexType ASex, bool AMated, int AAge) {
    AMob.SetMixedAge(false);
    AMob.GetMobClass().GetSex().SetSex(ASex);
    AMob.SetStartAge(AAge);
    TMatingList& matings = *AMob.GetMatings();
    while (matings.Count() > 0) matings.DeleteItem(0);
    if (AMated) matings.AddMating();
    return AMob.GetOverseerClass();
  }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env{false};
  TFarm Farm{nullptr};
  TPlan Plan{&Farm};
};
