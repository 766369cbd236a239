/*
 * Sums its periods' results on demand and keeps the sum until the set is cleared.
 */
#include "model/periods/land_period_set.h"

#include "model/periods/land_period.h"

TLandPeriodSet::TLandPeriodSet(TPeriodList* AParentList)
    : TPeriodSet(AParentList), FData(std::make_unique<TLandData>(this)) {}

TLandPeriodSet::~TLandPeriodSet() = default;

TLandData& TLandPeriodSet::GetData() const {
  if (!FData->GetIntact()) {
    // Clearing first keeps an earlier sum from being added to; the intact flag is set only after
    // the last period is in. A lone period is passed as both first and last, and an empty set
    // stays cleared.
    FData->Clear();
    const int count = GetCount();
    for (int i = 0; i < count; ++i) FData->AddAdjacent(GetPeriod(i)->GetData(), i == 0, i == count - 1);
    FData->SetIntact(true);
  }
  return *FData;
}

TLandPeriod* TLandPeriodSet::GetPeriod(int AIndex) const { return static_cast<TLandPeriod*>(GetItem(AIndex)); }
TLandPeriod* TLandPeriodSet::First() const { return static_cast<TLandPeriod*>(GetFirst()); }
TLandPeriod* TLandPeriodSet::Last() const { return static_cast<TLandPeriod*>(GetLast()); }

void TLandPeriodSet::Clear() {
  TPeriodSet::Clear();
  FData->Clear();
}

void TLandPeriodSet::SetDays(int ADays) {
  TPeriodSet::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}
