/*
 * Finds the largest value over a set's periods by running one reader on each period's record that
 * includes off-farm stock.
 */
#include "model/periods/stock_period_set.h"

#include <algorithm>

#include "model/periods/intake_field.h"
#include "model/periods/stock_period.h"

template <class F>
float TStockPeriodSet::MaxOver(F AValue) const {
  // Starting from 0 means a negative reading can't become the result.
  float result = 0;
  for (int i = 0; i < GetCount(); ++i) result = std::max(result, AValue(GetPeriod(i)->GetData().ReadInclOffFarm()));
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
    // The opening count can exceed the mean when stock leaves during a period: 120 at the start
    // with a mean of 90 gives 120.
    return std::max(AData.GetTransaction(TStockSubData::tkInitial).GetCount(), AData.GetCompoundDaily(TStockSubData::cmNumber, ppMean));
  });
}
