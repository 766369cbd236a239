/*
 * Scans mob events for transfers that refer to another farm or enterprise, sorting them into
 * counterpart events that can be reached and farms that cannot, and words the warning for the
 * second group. The search changes nothing; the renaming is left to the caller.
 */
#include "model/stock/transfer_rename.h"

#include <algorithm>

#include "common/comma_text.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/stock/mob.h"

// The returned event pointers are borrowed from their farms, and unlike the farm names they are
// not checked for duplicates.
TTransferRename FindTransfersToRename(const std::vector<TMob*>& AMobs, bool ANamedEnterpriseOnly) {
  TTransferRename found;
  for (const TMob* mob : AMobs) {
    const TEventSet& events = mob->GetEvents().GetAll();
    for (int i = 0; i < events.GetCount(); ++i) {
      TMobEvent* event = events.GetEvent(i);
      if (event->GetIsNull()) continue;
      if (event->GetEventType() != etTransferOut && event->GetEventType() != etTransferIn) continue;
      TRemoteMob* remote = event->GetRemote();
      if (!remote || (ANamedEnterpriseOnly && remote->GetEnterprise().GetName().empty())) continue;
      // A target that is absent or is not a mob event yields null here, and the transfer is then
      // treated as unresolved.
      if (auto* counterpart = dynamic_cast<TMobEvent*>(remote->GetEvent().GetTarget())) {
        found.Counterparts.push_back(counterpart);
        continue;
      }
      const std::string farm = remote->GetFarm().GetName();
      // A reference without a farm name is dropped, since the warning would have nothing to show
      // for it.
      if (!farm.empty() &&
          std::find(found.UnloadedFarms.begin(), found.UnloadedFarms.end(), farm) == found.UnloadedFarms.end())
        found.UnloadedFarms.push_back(farm);
    }
  }
  return found;
}

std::string RenameTransfersWarning(const std::vector<std::string>& AFarms, const std::string& AWhat) {
  const std::string start = "Renaming this " + AWhat + " will break existing transfers between it and ";
  if (AFarms.size() == 1)
    return start + AFarms.front() + ". To avoid this, click Cancel and load " + AFarms.front() +
           " before renaming this " + AWhat + ".";
  return start + "the following unloaded farms: " + JoinCommaText(AFarms) +
         ". To avoid this, click Cancel and load the other farms before renaming this " + AWhat + ".";
}
