/*
 * Collects management events as pointers into the model and puts them in date order. The plan fill
 * walks enterprises and the enterprise fill walks mobs, so each ends in FillFromMob, where the
 * filtering is done. Fills append, so a reused list needs Clear first, and Sort belongs after the
 * last fill.
 */
#include "reports/stock/events/mgt_event_list.h"

#include <algorithm>

#include "model/core/allocation.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mgt_event.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

// A mob without an enterprise gets place 0 and so ties with the first mob of any enterprise on the
// same date.
int MobIndexInEnterprise(const TMob& AMob) {
  const TEnterprise* enterprise = AMob.GetEnterprise();
  return enterprise ? enterprise->GetMobs().IndexOf(&AMob) : 0;
}

}  // namespace

void TMgtEventList::FillFromMob(TMob& AMob, int AUnit) {
  const int mobIndex = MobIndexInEnterprise(AMob);
  for (TMobEvent* event : AMob.GetEvents().GetDisplay().GetEvents()) {
    // The allocation is looked up for the event's own day, so a mob that changed units can have
    // some events listed and others left out. A negative AUnit turns the test off.
    if (AUnit >= 0 && AMob.GetAllocation().GetByDate(event->GetDateInt()) != AUnit) continue;
    auto* treatment = dynamic_cast<TMgtEvent*>(event);
    if (!treatment || treatment->GetIsNull()) continue;
    FItems.push_back({treatment, &AMob, mobIndex});
  }
}

void TMgtEventList::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) FillFromMob(*mobs.GetMob(i), AUnit);
}

void TMgtEventList::FillFromPlan(TPlan& APlan, int AUnit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) FillFromEnterprise(*enterprises.GetEnterprise(i), AUnit);
}

void TMgtEventList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const TItem& A, const TItem& B) {
    const double dateA = A.Event->GetEventDate();
    const double dateB = B.Event->GetEventDate();
    if (dateA != dateB) return dateA < dateB;
    // The place counts within one enterprise, so the first mobs of two enterprises both have 0;
    // the stable sort then leaves them in filling order.
    return A.MobIndex < B.MobIndex;
  });
}
