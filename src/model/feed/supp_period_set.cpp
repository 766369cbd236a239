/*
 * Reduces a selection of stock parts to single figures. Flows such as purchases and feeding are
 * added up by Sum, which is handed the period getter to call, while stock levels are read at one
 * end of the set, since adding levels would count the same stock again in each part. The periods
 * must therefore stand in date order.
 */
#include "model/feed/supp_period_set.h"

template <class TGetter>
float TSuppPeriodSet::Sum(TGetter AGet) const {
  float sum = 0;
  // The running sum is rounded to single after each period, so summing in double and narrowing
  // once could change the last digits.
  for (int i = 0; i < GetCount(); ++i) sum = static_cast<float>(static_cast<double>(sum) + (GetPeriod(i)->*AGet)());
  return sum;
}

// GetAny has to be asked first, because First and Last give null for an empty set.
float TSuppPeriodSet::GetOpen() const { return GetAny() ? First()->GetOpen() : 0.0f; }
float TSuppPeriodSet::GetOpenCapValue() const { return GetAny() ? First()->GetOpenCapValue() : 0.0f; }
float TSuppPeriodSet::GetClose() const { return GetAny() ? Last()->GetClose() : 0.0f; }
float TSuppPeriodSet::GetCloseCapValue() const { return GetAny() ? Last()->GetCloseCapValue() : 0.0f; }
float TSuppPeriodSet::GetDMClose() const { return GetAny() ? Last()->GetDMClose() : 0.0f; }

float TSuppPeriodSet::GetBought() const { return Sum(&TSuppPeriod::GetBought); }
float TSuppPeriodSet::GetBoughtInclAuto() const { return Sum(&TSuppPeriod::GetBoughtInclAuto); }
float TSuppPeriodSet::GetBuyCost() const { return Sum(&TSuppPeriod::GetBuyCost); }
float TSuppPeriodSet::GetDeficit() const { return Sum(&TSuppPeriod::GetDeficit); }
float TSuppPeriodSet::GetProdCost() const { return Sum(&TSuppPeriod::GetProdCost); }
float TSuppPeriodSet::GetRegrassingCost() const { return Sum(&TSuppPeriod::GetRegrassingCost); }
float TSuppPeriodSet::GetTotCost() const { return Sum(&TSuppPeriod::GetTotCost); }
float TSuppPeriodSet::GetSellIncome() const { return Sum(&TSuppPeriod::GetSellIncome); }
float TSuppPeriodSet::GetSold() const { return Sum(&TSuppPeriod::GetSold); }
float TSuppPeriodSet::GetProduced() const { return Sum(&TSuppPeriod::GetProduced); }
float TSuppPeriodSet::GetFedToMobs() const { return Sum(&TSuppPeriod::GetFedToMobs); }
float TSuppPeriodSet::GetFedToUnits() const { return Sum(&TSuppPeriod::GetFedToUnits); }
float TSuppPeriodSet::GetFedToFarm() const { return Sum(&TSuppPeriod::GetFedToFarm); }
float TSuppPeriodSet::GetDMBoughtInclAuto() const { return Sum(&TSuppPeriod::GetDMBoughtInclAuto); }
float TSuppPeriodSet::GetDMFedToMobs() const { return Sum(&TSuppPeriod::GetDMFedToMobs); }
float TSuppPeriodSet::GetDMFedToUnits() const { return Sum(&TSuppPeriod::GetDMFedToUnits); }
float TSuppPeriodSet::GetDMFedToFarm() const { return Sum(&TSuppPeriod::GetDMFedToFarm); }
float TSuppPeriodSet::GetDMSold() const { return Sum(&TSuppPeriod::GetDMSold); }

float TSuppPeriodSet::GetCost() const {
  // Adds three finished sums, so the last digits can differ from GetTotCost, which rounds each
  // period's cost before summing.
  return static_cast<float>(static_cast<double>(GetBuyCost()) + GetProdCost() + GetRegrassingCost());
}

float TSuppPeriodSet::GetSoldRatio() const {
  const float produced = GetProduced();
  // Selling 30 of 120 produced gives 0.25; the ratio can pass 1 when opening or bought stock is
  // sold too.
  return produced > 0 ? static_cast<float>(static_cast<double>(GetSold()) / produced) : 0.0f;
}

float TSuppPeriodSet::GetTurnover() const {
  return static_cast<float>(static_cast<double>(GetOpen()) + GetProduced() + GetBought() + GetDeficit());
}
