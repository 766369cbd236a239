/*
 * Records a move between units as indexes into the plan's farmlet list and looks the units up
 * whenever they are asked for. No farmlet pointer is kept, so captions and unit getters follow the
 * plan's current list. A change passes through the acquisition's own handling before it reaches
 * the mob's allocation.
 */
#include "model/events/unit_move2.h"

#include "common/persist/undo_integer.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan_query.h"
#include "model/events/mob_owner_query.h"

TUnitMove2::TUnitMove2(TUndoObject* AParent) : TAcquire(AParent), FDestIndex(std::make_unique<TUndoInteger>(this)) {}

TUnitMove2::~TUnitMove2() = default;

int32_t TUnitMove2::GetDestIndex() const { return FDestIndex->GetValue(); }

void TUnitMove2::SetDestIndex(int32_t AValue) { FDestIndex->SetValue(AValue); }

TFarmlet* TUnitMove2::UnitAt(int32_t AIndex) const {
  const TPlanQuery* plan = TPlanQuery::FindPlan(GetParent());
  const TFarmletData* units = plan ? plan->GetFarmletData() : nullptr;
  // Valid indexes run from 0 to Count() - 1: with 3 units, 2 is the last and 3 gives null, as does
  // having no plan.
  if (!units || AIndex < 0 || AIndex >= units->Count()) return nullptr;
  return units->GetUnit(AIndex);
}

TFarmlet* TUnitMove2::GetDest() const { return UnitAt(GetDestIndex()); }

TFarmlet* TUnitMove2::GetSource() const { return UnitAt(SourceIndex); }

std::string TUnitMove2::GetCaption() const {
  const TFarmlet* unit = GetDest();
  return "Move To " + (unit ? unit->GetName() : std::string());
}

std::string TUnitMove2::GetAltCaption() const {
  const TFarmlet* unit = GetSource();
  return "Move From " + (unit ? unit->GetName() : std::string());
}

std::string TUnitMove2::GetDatedAltCaption() const { return DateYearAsString() + "  " + GetAltCaption(); }

void TUnitMove2::Change() {
  TAcquire::Change();
  if (TMobOwnerQuery* mob = GetMob()) mob->TouchAllocation();
}

TUndoObject* TUnitMove2::GetChild(int AIndex) const {
  // The one added child sits just past the inherited ones, at 20 when the base has 20.
  // GetChildName must use the same test.
  return AIndex == TAcquire::GetChildCount() ? FDestIndex.get() : TAcquire::GetChild(AIndex);
}

std::string TUnitMove2::GetChildName(int AIndex) const {
  return AIndex == TAcquire::GetChildCount() ? "DestIndex" : TAcquire::GetChildName(AIndex);
}
