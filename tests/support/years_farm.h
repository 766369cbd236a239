#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/land/pastoral_block.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/mob_registry.h"
#include "support/enterprise_plan.h"
#include "support/model_run_plan.h"
#include "support/test_mating.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

// A mob's opening state as a month set of its all-units periods gives it.
struct TMobOpening {
  int32_t Number;
  float LiveWt;  // kg/head
  float FleeceWt;  // kg/head
  float StDev;  // kg
};

inline TMobOpening MobOpeningAt(TMob& AMob, int ACode) {
  const TMobPeriodSet* set = AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, 0);
  if (!set) throw std::logic_error("no month set");
  return {set->InitialNumber(), set->InitialLiveWt(), set->InitialFleeceWt(), set->InitialStDev()};
}

// A farm open in the global set whose run and display ranges start at AStartCode and last ACount months (two years
// from July 2020 unless told), whose plan holds the sheep enterprise "Sheep"; the test sheep run for real, carrying
// their wool.
class TYearsFarm {
public:
  explicit TYearsFarm(int AStartCode = 202007, int ACount = 24) : F(AStartCode, ACount, true) {
    Sheep = &F.AddEnterprise(spSheep, "Sheep");
  }
  TYearsFarm(const TYearsFarm&) = delete;
  TYearsFarm& operator=(const TYearsFarm&) = delete;

  TFarm& Farm() { return *F.Farm; }
  TPlan& Plan() { return F.Plan; }
  TMonthRange& Run() { return Farm().GetCalendar().GetRun(); }
  TMonthRange& Display() { return Farm().GetCalendar().GetDisplay(); }

  // A mob of AEnterprise opening with ANumber head of ALiveWt kg (CV 0.1) carrying AWool kg of wool, aged AAge months
  // (not mixed-age).
  static TMob& AddMob(TFarm& AFarm, TEnterprise& AEnterprise, const std::string& AName, int32_t ANumber,
                      float ALiveWt, float AWool, int AAge) {
    TMob& mob = *AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies());
    mob.GetNames().SetByCode(AFarm.GetCalendar().GetRun().GetStart1Code(), AName);
    mob.SetMixedAge(false);
    mob.SetStartAge(AAge);
    TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
    adult.SetNumber(ANumber);
    adult.SetLiveWt(ALiveWt);
    adult.SetLiveCV(0.1f);
    adult.SetWoolWt(AWool);
    return mob;
  }
  TMob& AddMob(const std::string& AName, int32_t ANumber, float ALiveWt, float AWool = 0, int AAge = 24) {
    return AddMob(Farm(), *Sheep, AName, ANumber, ALiveWt, AWool, AAge);
  }
  // A purchase of AHead head of 35 kg on ADay.
  static void Buy(TMob& AMob, double ADay, int32_t AHead) {
    auto& purchase = static_cast<TPurchase&>(*AMob.GetEvents().AddEvent(&TPurchase::ClassInfo()));
    purchase.SetEventDate(ADay);
    purchase.GetAdult().SetNumber(AHead);
    purchase.GetAdult().SetLiveWt(35);
    AMob.GetEvents().RefreshSets();
  }
  // The names in force at ACode of the plan's mobs, in order.
  static std::vector<std::string> MobNames(const TPlan& APlan, int ACode) {
    std::vector<std::string> names;
    const TEnterpriseList& enterprises = APlan.GetEnterprises();
    for (int i = 0; i < enterprises.GetMobCount(); ++i)
      names.push_back(enterprises.GetMob(i)->GetNames().GetMostRecent1(ACode));
    return names;
  }
  // A pastoral block of 40 ha of the farm's first default pasture type growing 30 kg DM/ha/day from 1500 kg DM/ha.
  TPastoralBlock& AddBlock() {
    if (Farm().GetPastureTypes().GetCount() == 0) Farm().GetPastureTypes().LoadDefaults();
    return AddModelRunBlock(F.Plan, *Farm().GetPastureTypes().GetPastureType(0), 40, 30, 1500, 0);
  }

  TEnterprisePlan F;
  TScopedMobSpecies WoolSheep{spSheep, {&TTestSheepMob::ClassInfo(), &TWoolMobPeriod::Make, &TTestMating::ClassInfo()}};
  TEnterprise* Sheep = nullptr;
};
