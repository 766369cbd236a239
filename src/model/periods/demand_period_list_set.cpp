#include "model/periods/demand_period_list_set.h"

TDemandPeriodListSet::TDemandPeriodListSet() : FAllUnits(std::make_unique<TDemandPeriodList>(this)) {
  FAllUnits->SetUnitIndex(-1);
}

TDemandPeriodListSet::~TDemandPeriodListSet() = default;

TDemandPeriodList& TDemandPeriodListSet::GetByUnit(int AUnit) {
  if (AUnit < 0) return *FAllUnits;
  for (const auto& list : FUnits)
    if (list->GetUnitIndex() == AUnit) return *list;
  FUnits.push_back(std::make_unique<TDemandPeriodList>(this));
  FUnits.back()->SetUnitIndex(AUnit);
  return *FUnits.back();
}

void TDemandPeriodListSet::Clear() {
  FUnits.clear();
  FAllUnits->Clear();
}
