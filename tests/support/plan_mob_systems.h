#pragma once

#include "model/core/plan.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob_list.h"

// The mob systems of a plan for tests and seeds: "System" of 120 ha and "Finishing" of 45.5 ha, the latter holding a
// reference that names no mob (a plan without enterprises has none to name).
namespace plan_mob_systems {

inline void Fill(TPlan& APlan) {
  TMobSystemList& systems = APlan.GetMobSystems();
  static_cast<TMobSystem*>(systems.AddItem())->SetArea(120);
  auto* finishing = static_cast<TMobSystem*>(systems.AddItem());
  finishing->SetName("Finishing");
  finishing->SetArea(45.5f);
  finishing->GetMobs().AddMob(nullptr);
}

}  // namespace plan_mob_systems
