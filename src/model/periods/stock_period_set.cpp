#include "model/periods/stock_period_set.h"

#include <algorithm>

#include "model/periods/intake_field.h"
#include "model/periods/stock_period.h"

TStockPeriodSet::TStockPeriodSet(TPeriodList* AParentList)
    : TPeriodSet(AParentList), FData(std::make_unique<TStockData>(this)) {}

TStockPeriodSet::~TStockPeriodSet() = default;

TStockData& TStockPeriodSet::GetData() const {
  if (!FData->GetIntact()) {
    FData->Clear();
    const int count = GetCount();
    for (int i = 0; i < count; ++i) FData->AddAdjacent(GetPeriod(i)->GetData(), i == 0, i == count - 1);
    FData->SetIntact(true);
  }
  return *FData;
}

TStockPeriod* TStockPeriodSet::GetPeriod(int AIndex) const { return static_cast<TStockPeriod*>(GetItem(AIndex)); }
TStockPeriod* TStockPeriodSet::First() const { return static_cast<TStockPeriod*>(GetFirst()); }
TStockPeriod* TStockPeriodSet::Last() const { return static_cast<TStockPeriod*>(GetLast()); }

void TStockPeriodSet::Clear() {
  TPeriodSet::Clear();
  FData->Clear();
}

void TStockPeriodSet::SetDays(int ADays) {
  TPeriodSet::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}

template <class F>
float TStockPeriodSet::MaxOver(F AValue) const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i) result = std::max(result, AValue(GetPeriod(i)->GetData().GetInclOffFarm()));
  return result;
}

float TStockPeriodSet::MaxDailyDM() const {
  return MaxOver([](const TStockSubData& AData) { return AData.GetDemandField().GetTotDMEaten(true); });
}

float TStockPeriodSet::MaxDailyDMPerGrazeHa() const {
  return MaxOver([](const TStockSubData& AData) {
    return AData.GetDemandField().GetTotal().GetEaten().GetDM().GetDailyPerGrazeHa();
  });
}

float TStockPeriodSet::MaxDailyDMPerFarmHa() const {
  return MaxOver([](const TStockSubData& AData) {
    return AData.GetDemandField().GetTotal().GetEaten().GetDM().GetDailyPerFarmHa();
  });
}

float TStockPeriodSet::MaxNumber() const {
  return MaxOver([](const TStockSubData& AData) {
    return std::max(AData.GetInitial().GetCount(), AData.GetNumber().GetDaily());
  });
}
