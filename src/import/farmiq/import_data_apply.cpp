// The steps of a FarmIQ import that carry the staged groups into the farm's plan.
#include <vector>

#include "cloud/import_farm_id.h"
#include "common/day_number.h"
#include "import/farmiq/import_data.h"
#include "import/import_event.h"
#include "import/import_event_id.h"
#include "import/import_event_list.h"
#include "import/import_mob.h"
#include "import/import_mob_list.h"
#include "import/import_mobs.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "platform/clock/clock.h"

namespace {

// A mob's events, gathered first: the edits that follow may rebuild the set walked.
std::vector<TMobEvent*> ImportEventsOf(const TMob& AMob) {
  const TEventSet& all = AMob.GetEvents().GetAll();
  std::vector<TMobEvent*> events;
  events.reserve(static_cast<size_t>(all.GetCount()));
  for (int i = 0; i < all.GetCount(); ++i) events.push_back(all.GetEvent(i));
  return events;
}

}  // namespace

void TImportData::PrepareEvents(TFarm& AFarm) {
  TPlan* plan = AFarm.GetPlan();
  if (!plan) return;
  const double now = GetClock().Now();
  const int today = WholeDay(now);
  const double start = AFarm.GetImport().GetStartDate();
  const double end = AFarm.GetImport().GetEndDate();
  TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    for (TMobEvent* event : ImportEventsOf(mob)) {
      const TEventStatus status = event->GetEventSource().GetStatus();
      if (status == esNew || status == esUpdated || status == esReinstated)
        event->GetEventSource().SetStatus(esNormal);
    }
    if (!mob.GetImportMobs().GetAny()) continue;
    mob.GetEvents().DeleteNullEvents();
    mob.GetEvents().RefreshSets();
    for (TMobEvent* event : ImportEventsOf(mob)) {
      TImportEventID& source = event->GetEventSource();
      if (source.GetStatus() == esDeleted) {
        event->SetIsNull(true);
        continue;
      }
      const double date = event->GetEventDate();
      // "Before now" compares whole days: an event of today stands.
      if (date >= start && date <= end && WholeDay(date) < today && source.GetSource() == esTovrel &&
          event->GetCanDelete() && event->GetFarmIQUpdateable()) {
        source.SetStatus(esSuperseded);
        event->TempDate = now;
        event->SetIsNull(true);
      }
    }
  }
}

void TImportData::ClearBalances(TPlan& APlan) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TImportMobList& adults = enterprises.GetMob(m)->GetImportMobs().GetAdult();
    for (int g = 0; g < adults.GetCount(); ++g) adults.GetMob(g)->SetBalance(0);
  }
}

void TImportData::DeleteMovedEvents(TPlan& APlan, TImportMobList& AIncoming, int AAge) {
  for (int g = 0; g < AIncoming.GetCount(); ++g) {
    const TImportMob* group = AIncoming.GetMob(g);
    for (int e = 0; e < group->GetEvents().GetCount(); ++e) {
      const std::string id = group->GetEvents().GetEvent(e)->GetEventID();
      if (APlan.MatchingEventFound(id, group, AAge)) continue;
      if (APlan.DeleteEvents(id, group, AAge)) FNum.GetEvents().GetDeleted().Inc();
    }
  }
}

int TImportData::MergeMatchedGroups(TPlan& APlan, int AAge) {
  TImportMobList* incoming = FImportMobs->GetByAge(AAge);
  if (!incoming) return 0;
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  int g = 0;
  while (g < incoming->GetCount()) {
    TImportMob* group = incoming->GetMob(g);
    TImportMob* matched = nullptr;
    for (int m = 0; m < enterprises.GetMobCount() && !matched; ++m) {
      TImportMobList* linked = enterprises.GetMob(m)->GetImportMobs().GetByAge(AAge);
      for (int l = 0; linked && l < linked->GetCount() && !matched; ++l)
        if (linked->GetMob(l)->IsSameAs(*group)) matched = linked->GetMob(l);
    }
    if (!matched) {
      ++g;
      continue;
    }
    matched->SetBalance(group->GetBalance());
    for (int e = 0; e < group->GetEvents().GetCount(); ++e)
      matched->GetEvents().Add()->Assign(*group->GetEvents().GetEvent(e));
    incoming->DeleteItem(g);
  }
  return incoming->GetCount();
}

void TImportData::DeleteRemovedTransactions(TPlan& APlan) {
  for (int d = 0; d < FDeletedEvents->GetCount(); ++d) {
    const std::string id = FDeletedEvents->GetEvent(d)->GetEventID();
    if (!id.empty() && APlan.DeleteEvents(id, nullptr, imAdult)) FNum.GetEvents().GetDeleted().Inc();
  }
}

void TImportData::UpdateGroupNames(TPlan& APlan) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int age = imAdult; age <= imOffspring; ++age) {
    const TImportMobList& incoming = *FImportMobs->GetByAge(age);
    for (int g = 0; g < incoming.GetCount(); ++g) {
      const TImportMob& group = *incoming.GetMob(g);
      for (int m = 0; m < enterprises.GetMobCount(); ++m) {
        TImportMobList& adults = enterprises.GetMob(m)->GetImportMobs().GetAdult();
        for (int l = 0; l < adults.GetCount(); ++l) {
          TImportMob& linked = *adults.GetMob(l);
          if (!linked.IsSameAs(group)) continue;
          linked.SetGroupName(group.GetGroupName());
          linked.SetGroupID(group.GetGroupID());
        }
      }
    }
  }
}

void TImportData::CountStatuses(TPlan& APlan) {
  TImportCountCategory& counts = FNum.GetEvents();
  counts.GetDeleted().Clear();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    mob.GetEvents().RefreshSets();
    for (const TMobEvent* event : ImportEventsOf(mob)) {
      switch (event->GetEventSource().GetStatus()) {
        case esNew: counts.GetAdded().Inc(); break;
        case esUpdated: counts.GetUpdated().Inc(); break;
        case esSuperseded: counts.GetSuperseded().Inc(); break;
        case esDeleted: counts.GetDeleted().Inc(); break;
        default: break;
      }
    }
  }
}
