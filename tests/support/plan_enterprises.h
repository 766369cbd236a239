#pragma once

#include <string>

#include "common/persist/undo_guid.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/stock/deer.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "model/stock/sheep.h"
#include "model/stock/velvet.h"

// The enterprises of a plan for tests and seeds: "Flock" (sheep: "Ewes", mated, with their own wool adjustment, and
// "Hoggets" ageing from them), "Cattle" (beef, category 2: "Cows", mated) and "Herd" (deer: "Hinds", mated, with
// their velvet adjustment and a velvetting of 40 hinds), each mob named at the run's first month.
namespace plan_enterprises {

inline TMob& AddNamedMob(TEnterprise& AEnt, const std::string& AName) {
  TMob& mob = *AEnt.GetMobs().AddSpeciesItem(AEnt.GetSpecies());
  if (const TCalendar* cal = AEnt.GetCal()) mob.GetNames().SetByCode(cal->GetRun().GetStart1Code(), AName);
  return mob;
}

inline void Fill(TPlan& APlan) {
  TEnterpriseList& list = APlan.GetEnterprises();
  const auto add = [&list](TSpecies ASpecies, const std::string& AName) -> TEnterprise& {
    TEnterprise& ent = *list.FindOrCreateEnterprise1(AName, ASpecies);
    return ent;
  };
  TEnterprise& flock = add(spSheep, "Flock");
  flock.SetCategory(1);
  auto& ewes = static_cast<TSheep&>(AddNamedMob(flock, "Ewes"));
  ewes.SetAdjustWool(1.2f);
  ewes.GetMatings()->AddMating();
  TMob& hoggets = AddNamedMob(flock, "Hoggets");
  hoggets.SetOtherMob(&ewes);
  TEnterprise& cattle = add(spBeef, "Cattle");
  cattle.SetCategory(2);
  AddNamedMob(cattle, "Cows").GetMatings()->AddMating();
  TEnterprise& herd = add(spDeer, "Herd");
  auto& hinds = static_cast<TDeer&>(AddNamedMob(herd, "Hinds"));
  hinds.SetAdjustVelvet(1.5f);
  hinds.GetMatings()->AddMating();
  auto& velvet = *static_cast<TVelvet*>(hinds.GetEvents().AddByType(etVelvet));
  if (const TCalendar* cal = herd.GetCal()) velvet.SetEventDate(cal->GetRun().GetStartDate() + 120);
  velvet.SetActualNumberVelveted(40);
  hinds.GetEvents().RefreshSets();
}

// Fixed identities for the enterprises, their mobs and the mobs' events (the opening one too) (new ones are made at random), numbered
// from 00000000-0000-0000-0000-0000000007 + two digits.
inline void FixIdentities(TPlan& APlan) {
  int next = 10;
  const auto fix = [&next](TLifetimeID& AID) {
    AID.GetGUID()->SetAsString("00000000-0000-0000-0000-0000000007" + std::to_string(next++));
  };
  TEnterpriseList& list = APlan.GetEnterprises();
  for (int e = 0; e < list.GetCount(); ++e) {
    TEnterprise& ent = *list.GetEnterprise(e);
    fix(ent.GetLifetimeID());
    for (int m = 0; m < ent.GetMobs().GetCount(); ++m) {
      TMob& mob = *ent.GetMobs().GetMob(m);
      fix(mob.GetLifetimeID());
      fix(mob.GetEvents().GetInitialEvent().GetLifetimeID());
      const TEventSet& events = mob.GetEvents().GetAll();
      for (int i = 0; i < events.GetCount(); ++i) fix(events.GetEvent(i)->GetLifetimeID());
    }
  }
}

}  // namespace plan_enterprises
