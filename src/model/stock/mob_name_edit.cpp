/*
 * Tidies typed mob names, words the warning shown before a rename, and keeps the events at the
 * other end of a mob's transfers pointing at it. FindPartnerEvents collects those events and
 * PointPartnersAt writes the mob's name and address into them. The functions share no state: the
 * list of raw pointers passed from one to the other is the link, and it owns nothing, so the
 * events must outlive it.
 */
#include "model/stock/mob_name_edit.h"

#include "common/series/monthly_string.h"
#include "common/text/text_utils.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/stock/mob.h"

namespace mob_names {

std::string TidyName(std::string_view AText) {
  std::string name = TrimBlanks(AText);
  if (name == kDitto) return {};
  // The range test covers plain a-z, so a name starting with a digit or an accented letter is
  // stored as typed.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

std::string UnloadedFarmsWarning(const std::vector<std::string>& AFarms, const std::string& AListText) {
  if (AFarms.empty()) return {};
  if (AFarms.size() == 1)
    return "Renaming this mob may break existing transfers between it and " + AFarms[0] +
           ". To avoid this, click Cancel and load " + AFarms[0] + " before renaming this mob.";
  return "Renaming this mob may break existing transfers between it and the following unloaded farms: " +
         AListText + ". To avoid this, click Cancel and load the other farms before renaming this mob.";
}

std::vector<TMobEvent*> FindPartnerEvents(const TMob& AMob, bool AWeanIn) {
  std::vector<TMobEvent*> partners;
  const TEventSet& events = AMob.GetEvents().GetAll();
  for (int i = 0; i < events.GetCount(); ++i) {
    const TMobEvent* event = events.GetEvent(i);
    if (event->GetIsNull()) continue;
    const int type = event->GetEventType();
    if (type != etTransferOut && type != etTransferIn && !(AWeanIn && type == etWeanIn)) continue;
    const TRemoteMob* remote = event->GetRemote();
    if (!remote) continue;
    // A target that is null or no mob event fails the cast and is left out, so callers get a list
    // without nulls.
    if (auto* partner = dynamic_cast<TMobEvent*>(remote->GetEvent().GetTarget())) partners.push_back(partner);
  }
  return partners;
}

void PointPartnersAt(TMob& AMob, const std::vector<TMobEvent*>& APartners) {
  for (TMobEvent* partner : APartners) {
    TRemoteMob* remote = partner->GetRemote();
    if (!remote) continue;
    TResolveObject& mob = remote->GetMobPart();
    mob.SetName(AMob.GetNames().GetMostRecent1(partner->GetMonthCode()));
    mob.SetTarget(&AMob);
  }
}

}  // namespace mob_names
