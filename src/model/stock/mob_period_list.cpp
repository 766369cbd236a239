#include "model/stock/mob_period_list.h"

#include <stdexcept>
#include <vector>

#include "model/core/plan.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_registry.h"
#include "model/stock/mob_system_list.h"

TMobPeriodList::TMobPeriodList(TUndoObject* AParent) : TTypedPeriodList(AParent) {}

TMob& TMobPeriodList::GetMob() const {
  TMob* mob = FMob.Get([this] { return dynamic_cast<TMob*>(GetParent()); });
  if (!mob) throw std::logic_error("A mob period list belongs to a mob.");
  return *mob;
}

TMobPeriod& TMobPeriodList::Add() {
  const TSpecies species = GetMob().GetSpecies();
  std::unique_ptr<TPeriod> period;
  if (!FSpare.empty()) {
    period = std::move(FSpare.back());
    FSpare.pop_back();
    // A spare of another class (one registered for the species meanwhile) is freed.
    const auto renew = TMobSpeciesRegistry::Get(species).RenewMobPeriod;
    if (!renew || !renew(period, *this)) period.reset();
  }
  if (!period) period = TMobSpeciesRegistry::NewMobPeriod(species, *this);
#ifdef NDEBUG
  // A run makes a mob period for every few days of every mob: the optimised build trusts the registry's classes,
  // which the debug build checks.
  auto* result = static_cast<TMobPeriod*>(period.get());
#else
  auto* result = dynamic_cast<TMobPeriod*>(period.get());
  if (!result) throw std::logic_error("A species' mob period class makes mob periods.");
#endif
  TPeriodList::Add(std::move(period));
  return *result;
}

void TMobPeriodList::ClearForRun() { MovePeriodsTo(FSpare); }

void TMobPeriodList::BuildForUnit(int AUnit) {
  Clear();
  TMob& mob = GetMob();
  if (AUnit >= 1000) {
    const auto* plan = dynamic_cast<const TPlan*>(mob.GetPlanObject());
    if (!plan || !plan->GetMobSystems().IncludesMob(AUnit, &mob)) return;
  } else if (AUnit >= 0) {
    std::vector<TUnitFacts> facts;
    mob.GetUnitFacts(akStock, AUnit, facts);
    bool used = false;
    for (const TUnitFacts& f : facts) used = used || f.Includes;
    if (!used) return;
  }
  const TMobPeriodSet& all = static_cast<TMobPeriodList&>(*mob.GetMobPeriods().GetAllUnits()).GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const TMobPeriod& source = *all.GetPeriod(i);
    TMobPeriod& period = Add();
    period.SetStartDate(source.GetStartDate());
    period.SetEndDate(source.GetEndDate());
    if (AUnit < 0 || AUnit >= 1000 || AUnit == source.GetUnitIndex()) period.CopyFrom(source);
  }
  RefreshSets();
  // A unit's periods open as the one before closed, whichever unit the mob was on meanwhile.
  for (int i = 1; i < GetCount(); ++i) {
    const auto& before = static_cast<const TMobPeriod&>(*GetItem(i - 1));
    auto& period = static_cast<TMobPeriod&>(*GetItem(i));
    period.SetInitialNumber(before.GetNumber());
    period.SetInitialLiveWt(before.GetEndLiveWt());
  }
}

void TMobPeriodList::MarkAsRunning() {
  FRunning = true;
  FIntact = false;
}

void TMobPeriodList::MarkAsIntact() {
  FRunning = false;
  FIntact = true;
}
