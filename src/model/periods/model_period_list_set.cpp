/*
 * Chooses which model period list answers for a unit: the plain all-units list, the shared
 * block-average list or the unit's own. The choice depends on whether the owner is a plan and on
 * which lists its land and stock sets return for that unit.
 */
#include "model/periods/model_period_list_set.h"

#include "common/persist/undo_object.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_list_owner.h"
#include "model/periods/stock_period_list_set.h"

TModelPeriodListSet::TModelPeriodListSet(TUndoObject* AParent)
    : TPeriodListSet(AParent, TPeriodList::ClassOf<TModelPeriodList>()),
      FAllUnitsAvg(std::make_unique<TModelPeriodList>(AParent)) {
  FAllUnitsAvg->SetUnitIndex(-2);
  FAllUnitsAvg->SetOnFill([this](TPeriodList& AList) { FillAvg(AList); });
}

TModelPeriodListSet::~TModelPeriodListSet() = default;

void TModelPeriodListSet::FillAvg(TPeriodList& AList) {
  // The handler is looked up at fill time, so it may be set after the lists are wired to this
  // method; with none set, the list is left as it is.
  if (FOnFillAvg) FOnFillAvg(AList);
}

TModelPeriodList* TModelPeriodListSet::GetAllUnits() const {
  const auto* plan = dynamic_cast<const TModelListOwner*>(GetParent());
  return plan && plan->GetUseBlockAvg() ? FAllUnitsAvg.get() : GetPlainAllUnits();
}

TModelPeriodList* TModelPeriodListSet::GetByUnit(int AUnit) {
  if (AUnit == -1) return GetAllUnits();
  // Unit 999 still goes through the plan's rules below, while 1000 goes straight to its own list
  // and keeps that list's fill handler.
  if (AUnit > 999) return static_cast<TModelPeriodList*>(GetUnitList(AUnit));
  auto* plan = dynamic_cast<TModelListOwner*>(GetParent());
  if (!plan) return GetAllUnits();
  TLandPeriodListSet* landSet = plan->GetLandPeriods();
  TStockPeriodListSet* stockSet = plan->GetStockPeriods();
  const TPeriodList* land = landSet ? landSet->GetByUnit(AUnit) : nullptr;
  if (!land) return nullptr;
  // A negative index marks an all-units list. Land at -1 with stock at 4 gives the unit its own
  // list; with no stock list, land alone decides.
  bool same = land->GetUnitIndex() < 0;
  if (const TPeriodList* stock = stockSet ? stockSet->GetByUnit(AUnit) : nullptr)
    same = same && stock->GetUnitIndex() < 0;
  if (same) return FAllUnitsAvg.get();
  TPeriodList* list = GetUnitList(AUnit);
  list->SetOnFill([this](TPeriodList& AList) { FillAvg(AList); });
  return static_cast<TModelPeriodList*>(list);
}

void TModelPeriodListSet::Touch() {
  TPeriodListSet::Touch();
  // This list is held outside the base set, so the base call does not reach it.
  FAllUnitsAvg->Touch();
}
