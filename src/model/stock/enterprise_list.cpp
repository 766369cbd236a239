/*
 * Keeps the plan's enterprises and gives the rest of the plan one view across them. Mobs belong to
 * an enterprise's own list, so the plan-wide searches, counts and totals walk the enterprises in
 * order and then the mobs inside each. That walking order also defines the plan-wide mob index.
 * Changes to the list end in Change, which passes staleness down to stock lists and visible mobs
 * and across to the supplements. Cached results are only marked here and are refilled when next
 * read.
 */
#include "model/stock/enterprise_list.h"

#include <stdexcept>

#include "common/persist/undo_string.h"
#include "common/series/monthly_string.h"
#include "model/links/crs_event.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/mating_period_group.h"
#include "model/events/mob_event.h"
#include "model/feed/supplement_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list_set.h"

// The class info tells the base list that its items are TEnterprise, which is what the unchecked
// casts in GetEnterprise and AddItem rely on.
TEnterpriseList::TEnterpriseList(TUndoObject* AParent) : TFarmList(AParent, &TEnterprise::ClassInfo()) {}

TEnterprise* TEnterpriseList::GetEnterprise(int AIndex) const { return static_cast<TEnterprise*>(GetItem(AIndex)); }

TUndoObject* TEnterpriseList::AddItem() {
  // The name is chosen before the item joins the list, so the new enterprise cannot clash with
  // itself.
  const std::string name = UniqueName("Enterprise ", true);
  auto* enterprise = static_cast<TEnterprise*>(TFarmList::AddItem());
  // The loading flag is up only while the default name goes in and must come down again before the
  // item is handed out, or later renames would be treated as part of a load.
  enterprise->SetLoading(true);
  enterprise->SetName(name);
  enterprise->SetLoading(false);
  Change();
  return enterprise;
}

void TEnterpriseList::DeleteItem(int AIndex) {
  TMobList& mobs = GetEnterprise(AIndex)->GetMobs();
  while (mobs.GetCount() > 0) mobs.DeleteItem(0);
  TFarmList::DeleteItem(AIndex);
}

void TEnterpriseList::Change() {
  // A list without an owning plan still notifies its base and touches its own enterprises; only
  // the notice scope and the supplements step are left out.
  TPlan* plan = TPlan::GetOwnerPlan(this);
  if (plan) {
    // Nothing below the enterprises is read by a land list.
    const TPlan::TStockNoticeScope stock(*plan);
    // The call stays inside this block because the scope object covers the notice only while it
    // lives; moved below the brace, the notice would go out as an ordinary one.
    TFarmList::Change();
  } else {
    TFarmList::Change();
  }
  // A mob's stock records read the plan's shares of the supplements, which every mob's demand moves.
  TouchStockLists();
  // The visible lists are caches of their own, which TouchStockLists does not reach.
  for (int e = 0; e < GetCount(); ++e) GetEnterprise(e)->GetMobs().TouchVisible();
  if (plan) plan->GetSupps().TouchMobFeeding();
}

void TEnterpriseList::TouchStockLists() {
  // Each list is filled again when read, and keeps its records when what they read is the same
  // (TMob::FillStockPeriods and the enterprise's sum of them), asking the plan's areas afresh.
  for (int e = 0; e < GetCount(); ++e) {
    TEnterprise* enterprise = GetEnterprise(e);
    // The enterprise's list is a sum over its mobs' lists, so both levels are touched; a stale mob
    // under a fresh sum would leave old totals showing.
    enterprise->GetStockPeriods().Touch();
    TMobList& mobs = enterprise->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) mobs.GetMob(m)->GetStockPeriods().Touch();
  }
}

TEnterprise* TEnterpriseList::FindByName(std::string_view AName) const {
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetName() == AName) return GetEnterprise(e);
  return nullptr;
}

TEnterprise* TEnterpriseList::FindOrCreateEnterprise(TSpecies ASpecies) {
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetSpecies() == ASpecies) return GetEnterprise(e);
  // AddItem gives the default numbered name first; the species name replaces it below, once the
  // species is set.
  auto* enterprise = static_cast<TEnterprise*>(AddItem());
  enterprise->SetSpecies(ASpecies);
  std::string name;
  SpeciesToString(ASpecies, name);
  enterprise->SetName(name);
  return enterprise;
}

TEnterprise* TEnterpriseList::FindOrCreateEnterprise1(std::string_view AName, TSpecies ASpecies) {
  // Both species and name must match, so a sheep enterprise and a beef enterprise sharing one name
  // remain separate.
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetSpecies() == ASpecies && GetEnterprise(e)->GetName() == AName) return GetEnterprise(e);
  auto* enterprise = static_cast<TEnterprise*>(AddItem());
  enterprise->SetSpecies(ASpecies);
  enterprise->SetName(AName);
  return enterprise;
}

// The searches run from the strongest evidence to the weakest, each over all enterprises before
// the next begins. A template link in the last enterprise therefore beats a name match in the
// first.
TEnterprise* TEnterpriseList::FindEnterpriseFor(const TMob& AMob) {
  const TUndoList* source = AMob.GetMobList();
  for (int e = 0; e < GetCount(); ++e) {
    const TMobList& mobs = GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      const TMob* templ = mobs.GetMob(m)->GetExtendTemplateMob();
      // The null checks matter: without them a template mob in no list would match an AMob that is
      // also in no list.
      if (templ && source && templ->GetMobList() == source) return GetEnterprise(e);
    }
  }
  const TEnterprise* own = AMob.GetEnterprise();
  const std::string name = own ? own->GetName() : std::string();
  // A mob without an enterprise is matched on its own species instead.
  const TSpecies species = own ? own->GetSpecies() : AMob.GetSpecies();
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetName() == name && GetEnterprise(e)->GetSpecies() == species) return GetEnterprise(e);
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetSpecies() == species) return GetEnterprise(e);
  auto* enterprise = static_cast<TEnterprise*>(AddItem());
  enterprise->SetSpecies(AMob.GetSpecies());
  enterprise->SetName(name);
  return enterprise;
}

// Plain names are tried in every enterprise before any prefixed name. With a mob "Ewes" in
// enterprise "Sheep", "Ewes" is found by the first pass and "Sheep: Ewes" by the second. When
// several mobs share a plain name the first enterprise's wins, and the prefixed form is the way to
// tell them apart.
TMob* TEnterpriseList::FindMobByName(std::string_view AName) const {
  const TCalendar* cal = GetCal();
  // Names are a monthly series, so a month code is needed to read one; without a calendar, code 0
  // is used.
  const int code = cal ? cal->GetDisplay().GetStart1Code() : 0;
  for (int e = 0; e < GetCount(); ++e) {
    TAuxMobList& visible = GetEnterprise(e)->GetMobs().GetVisible();
    for (int m = 0; m < visible.GetCount(); ++m)
      if (visible.GetMob(m)->GetNames().GetMostRecent1(code) == AName) return visible.GetMob(m);
  }
  for (int e = 0; e < GetCount(); ++e) {
    const std::string prefix = GetEnterprise(e)->GetName() + ": ";
    TAuxMobList& visible = GetEnterprise(e)->GetMobs().GetVisible();
    for (int m = 0; m < visible.GetCount(); ++m)
      if (prefix + visible.GetMob(m)->GetNames().GetMostRecent1(code) == AName) return visible.GetMob(m);
  }
  return nullptr;
}

TMob* TEnterpriseList::FindMobByLongName(std::string_view AName) const {
  for (int i = 0; i < GetMobCount(); ++i)
    if (GetMob(i)->LongName() == AName) return GetMob(i);
  return nullptr;
}

TMob* TEnterpriseList::FindMobByCorpCode(std::string_view AMobCode) const {
  for (int e = 0; e < GetCount(); ++e)
    if (TMob* mob = GetEnterprise(e)->GetMobs().FindByCorpCode(AMobCode)) return mob;
  return nullptr;
}

TMob* TEnterpriseList::FindMobByCRSCodes(std::string_view AEnt, std::string_view AStockClass) const {
  for (int i = 0; i < GetMobCount(); ++i)
    if (GetMob(i)->GetCRSEnterprise() == AEnt && GetMob(i)->GetCRSStockClass() == AStockClass) return GetMob(i);
  return nullptr;
}

TMobEvent* TEnterpriseList::FindEventByCRSID(std::string_view AID) const {
  for (int i = 0; i < GetMobCount(); ++i) {
    const TEventSet& events = GetMob(i)->GetEvents().GetAll();
    for (int j = 0; j < events.GetCount(); ++j)
      if (events.GetEvent(j)->GetCRS().GetID().GetValue() == AID) return events.GetEvent(j);
  }
  return nullptr;
}

int TEnterpriseList::GetMobCount() const {
  int count = 0;
  for (int e = 0; e < GetCount(); ++e) count += GetEnterprise(e)->GetMobs().GetCount();
  return count;
}

// Turns a plan-wide index into a position in one enterprise by taking off the size of each list
// passed. With lists of 3 and 2 mobs, index 4 fails 4 < 3, becomes 1, and gives the second
// enterprise's mob 1; index 5 becomes 2, then 0, and falls out as null.
TMob* TEnterpriseList::GetMob(int AIndex) const {
  if (AIndex < 0) return nullptr;
  for (int e = 0; e < GetCount(); ++e) {
    const TMobList& mobs = GetEnterprise(e)->GetMobs();
    if (AIndex < mobs.GetCount()) return mobs.GetMob(AIndex);
    AIndex -= mobs.GetCount();
  }
  return nullptr;
}

// The inverse of GetMob, adding list sizes where that subtracts them: mob 1 of the second
// enterprise, after a list of 3, gives 3 + 1 = 4. Both must walk in the same order.
int TEnterpriseList::MobIndexOf(const TMob* AMob) const {
  int offset = 0;
  for (int e = 0; e < GetCount(); ++e) {
    const TMobList& mobs = GetEnterprise(e)->GetMobs();
    const int index = mobs.IndexOf(AMob);
    if (index >= 0) return offset + index;
    offset += mobs.GetCount();
  }
  return -1;
}

int TEnterpriseList::GetCountBySpecies(TSpecies ASpecies) const {
  int count = 0;
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetSpecies() == ASpecies) ++count;
  return count;
}

TEnterprise* TEnterpriseList::GetEnterpriseBySpecies(TSpecies ASpecies, int AIndex) const {
  for (int e = 0; e < GetCount(); ++e)
    if (GetEnterprise(e)->GetSpecies() == ASpecies && AIndex-- == 0) return GetEnterprise(e);
  return nullptr;
}

bool TEnterpriseList::AnyMatingActuals() const {
  for (int i = 0; i < GetMobCount(); ++i)
    if (GetMob(i)->GetMatings()->AnyActuals()) return true;
  return false;
}

float TEnterpriseList::GetTotalVelvet() const {
  float total = 0;
  for (int e = 0; e < GetCount(); ++e) total += GetEnterprise(e)->GetMobs().GetTotalVelvet();
  return total;
}

float TEnterpriseList::GetTotalWool() const {
  float total = 0;
  for (int e = 0; e < GetCount(); ++e) total += GetEnterprise(e)->GetMobs().GetTotalWool();
  return total;
}

void TEnterpriseList::TouchAll() {
  for (int e = 0; e < GetCount(); ++e) GetEnterprise(e)->TouchAll();
}

void TEnterpriseList::TouchAllocations() {
  for (int e = 0; e < GetCount(); ++e) GetEnterprise(e)->TouchAllocations();
}

void TEnterpriseList::TouchAllFinancial() {
  for (int e = 0; e < GetCount(); ++e) GetEnterprise(e)->TouchFinancial();
}

void TEnterpriseList::RefreshSets() {
  for (int e = 0; e < GetCount(); ++e) {
    TEnterprise* enterprise = GetEnterprise(e);
    enterprise->GetStockPeriods().RefreshSets();
    enterprise->GetFinancialPeriods().RefreshSets();
    enterprise->GetMatingPeriods().RefreshSets();
    enterprise->GetMonthPeriods().RefreshSets();
    TMobList& mobs = enterprise->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob* mob = mobs.GetMob(m);
      mob->GetEvents().RefreshSets();
      mob->GetMobPeriods().RefreshSets();
      // The all-units list can be absent, for this and for the stock periods, and is then skipped.
      if (TPeriodList* list = mob->GetFinancialPeriods().GetAllUnits()) list->RefreshSets();
      if (TPeriodList* list = mob->GetStockPeriods().GetAllUnits()) list->RefreshSets();
    }
  }
}

void TEnterpriseList::MoveYear(int AYears) {
  for (int e = 0; e < GetCount(); ++e) GetEnterprise(e)->GetMobs().MoveYear(AYears);
}

// Returns a reference, so a bad index has to throw where GetMob would answer null.
TMob& TEnterpriseList::GetPlanMob(int AIndex) const {
  TMob* mob = GetMob(AIndex);
  if (!mob) throw std::out_of_range("The plan has no such mob.");
  return *mob;
}

// Collects the mobs in GetMob's order in a single walk, whereas fetching them by index would
// search from the first enterprise each time. The pointers are borrowed and last only as long as
// the mobs stay in their lists.
std::vector<TMob*> TEnterpriseList::GetPlanMobs() const {
  std::vector<TMob*> result;
  for (int e = 0; e < GetCount(); ++e) {
    const TMobList& mobs = GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob* mob = mobs.GetMob(m);
      if (!mob) throw std::out_of_range("The plan has no such mob.");
      result.push_back(mob);
    }
  }
  return result;
}
