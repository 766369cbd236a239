/*
 * Hands out the event data of one mob by allocation unit, making a unit's object on its first
 * request and finding it again by a linear search. A change notice goes to the whole-mob object
 * and to each unit object made so far.
 */
#include "model/events/event_data_set.h"

#include "model/core/allocation_cache.h"
#include "model/events/event_data.h"
#include "model/events/mob_owner_query.h"

TEventDataSet::TEventDataSet(TMobOwnerQuery* AParent)
    : FParent(AParent), FAllUnits(std::make_unique<TEventData>(AParent, -1)) {}

TEventDataSet::~TEventDataSet() = default;

TEventData* TEventDataSet::GetByUnit(int AUnit) {
  if (AUnit == -1) return FAllUnits.get();
  // Membership is tested before the exclusive shortcut, so a unit the mob never enters gives null
  // and not the whole mob's data.
  if (AUnit < 1000 && FParent) {
    const TAllocationCache& units = FParent->GetRunUnits();
    if (!units.GetIncludes(AUnit)) return nullptr;
    if (units.Exclusive()) return FAllUnits.get();
  }
  for (const auto& data : FUnits)
    if (data->GetUnitIndex() == AUnit) return data.get();
  FUnits.push_back(std::make_unique<TEventData>(FParent, AUnit));
  return FUnits.back().get();
}

TEventData* TEventDataSet::GetList(int AIndex) const {
  return AIndex < 0 ? FAllUnits.get() : FUnits.at(static_cast<size_t>(AIndex)).get();
}

void TEventDataSet::Clear() { FUnits.clear(); }

void TEventDataSet::Touch() {
  FAllUnits->Touch();
  for (const auto& data : FUnits) data->Touch();
}
