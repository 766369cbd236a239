#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/series/daily_byte.h"
#include "model/core/allocation.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/sale.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/enterprise_plan.h"
#include "support/test_mob_period.h"

// One stretch of a test mob's run: first day, days, unit, head, live weight (kg) gaining Gain kg a day.
struct TStretch {
  int Start;
  int Days;
  int Unit;
  int Number;
  float LiveWt = 40;
  float Gain = 0;
};

// Test mobs of an open TEnterprisePlan whose runs are tables of stretches: the set's mob-run slot lays each mob's
// all-units mob periods out from its table, and its allocation puts it in each stretch's unit from the stretch's
// first day.
class TStretchMobs {
public:
  explicit TStretchMobs(TEnterprisePlan& APlan) : FPlan(APlan) {
    APlan.Env.Set().SetOnRunMobs([this](TPeriodList& AList) {
      auto& list = static_cast<TMobPeriodList&>(AList);
      list.Clear();
      for (const TStretch& s : Stretches[&list.GetMob()])
        AddTestMobPeriod(list, s.Start, s.Days, s.Number, s.Number, s.LiveWt, s.Gain, s.Unit);
      list.RefreshSets();
    });
  }
  TStretchMobs(const TStretchMobs&) = delete;
  TStretchMobs& operator=(const TStretchMobs&) = delete;

  TTestMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, std::vector<TStretch> AStretches) {
    TTestMob& mob = FPlan.AddMob(AEnterprise, AName);
    mob.GetAllocation().SetOnUpdate([this, &mob](TAllocation& AAllocation) {
      AAllocation.Clear();
      for (const TStretch& s : Stretches[&mob])
        AAllocation.GetUnits().SetValueAt(s.Start, static_cast<uint8_t>(s.Unit));
    });
    SetStretches(mob, std::move(AStretches));
    return mob;
  }
  // A new table: the mob's allocation and periods are worked out again.
  void SetStretches(TTestMob& AMob, std::vector<TStretch> AStretches) {
    Stretches[&AMob] = std::move(AStretches);
    AMob.GetAllocation().TouchAll();
    AMob.Touch();
  }

  std::map<const TMob*, std::vector<TStretch>> Stretches;

private:
  TEnterprisePlan& FPlan;
};

// A sale of AHead head of AMob to store on ADay, at 40 kg.
inline TSale& AddTestSale(TMob& AMob, int ADay, int AHead) {
  auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddByType(etSale));
  sale.SetEventDate(ADay);
  sale.GetSell().SetNumber(AHead);
  sale.GetAdult().SetModelNum(AHead);
  sale.GetAdult().ModelLiveWt = 40;
  sale.SetDest(sdStore);
  AMob.GetEvents().RefreshSets();
  return sale;
}
