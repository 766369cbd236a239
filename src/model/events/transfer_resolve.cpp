/*
 * Turns the farm, enterprise, mob and event parts of a transfer reference into objects. The steps
 * depend on each other: the enterprise step reads the farm part's target, so the farm has to be
 * resolved first, and the event check asks the resolved mob for its list. A step that cannot
 * finish answers null.
 */
#include "model/events/transfer_resolve.h"

#include <string>

#include "model/core/farm_object.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/events/mob_plan_query.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_farm_set.h"

TUndoObject* ResolveTransferFarm(const TMobEvent& AEvent, TResolveObject& APart, bool ADestination) {
  TFarmObject* own = TFarmObject::FindFarm(&AEvent);
  std::string name = APart.GetName();
  // A destination naming the event's own farm is stored as the empty name, so it falls through to
  // the own-farm answer below and needs neither an active plan nor a farm set.
  if (ADestination && own && !name.empty() && name == own->GetName()) {
    APart.SetName("");
    name.clear();
  }
  if (name.empty()) return own;
  const TMobOwnerQuery* mob = AEvent.GetMob();
  const TTransferFarmSet* farms = mob ? mob->GetFarmSet() : nullptr;
  if (!farms || !mob->GetPlanActive()) return nullptr;
  TUndoObject* farm = farms->FindBestMatch(name, own ? farms->GetScenarioName(own) : std::string());
  if (farm && ADestination) APart.SetName(farms->GetFarmName(farm));
  return farm;
}

TUndoObject* ResolveTransferEnterprise(const TMobEvent& AEvent, TRemoteMob& ARemote) {
  const TMobOwnerQuery* mob = AEvent.GetMob();
  const std::string name = ARemote.GetEnterprise().GetName();
  if (name.empty()) return mob ? mob->GetEnterpriseObject() : nullptr;
  TUndoObject* farm = ARemote.GetFarm().GetTarget();
  // A named enterprise needs a resolved farm even when the farm name is empty and the plan comes
  // from the mob.
  if (!farm || !mob) return nullptr;
  TUndoObject* plan = nullptr;
  if (ARemote.GetFarm().GetName().empty()) {
    plan = mob->GetPlanObject();
  } else if (const TTransferFarmSet* farms = mob->GetFarmSet()) {
    plan = farms->GetFarmPlan(farm);
  }
  // The cast gives null for a null plan, so both ways of finding no plan end in the same null
  // answer.
  const auto* query = dynamic_cast<const TMobPlanQuery*>(plan);
  return query ? query->FindEnterpriseByName(name) : nullptr;
}

TMobOwnerQuery* ResolvedRemoteMob(TRemoteMob& ARemote) { return dynamic_cast<TMobOwnerQuery*>(ARemote.GetMob()); }

TMobEvent* LiveRemoteEvent(TRemoteMob& ARemote) {
  TUndoObject* target = ARemote.GetEvent().GetTarget();
  if (!target) return nullptr;
  const TMobOwnerQuery* mob = ResolvedRemoteMob(ARemote);
  const TEventList* events = mob ? mob->GetMobEvents() : nullptr;
  // Compared by address only: a target the list no longer holds is never dereferenced.
  if (!events || events->IndexOf(target) < 0) {
    ARemote.GetEvent().Touch();
    return nullptr;
  }
  // The cast relies on the list check above having found the target among the mob's events.
  return static_cast<TMobEvent*>(target);
}

TUndoObject* MobObject(TMobOwnerQuery* AMob) { return dynamic_cast<TUndoObject*>(AMob); }
