#pragma once

#include "model/periods/period_set.h"
#include "model/feed/supp_period.h"

// A selection of a supplement's ten-day periods (never owning them) and their sums, accumulated period by period in
// single precision. The opening values come from the first period and the closing values from the last; an empty set
// reads 0 for them as for every sum.
class TSuppPeriodSet : public TPeriodSet {
public:
  using TPeriodSet::TPeriodSet;

  TSuppPeriod* GetPeriod(int AIndex) const { return static_cast<TSuppPeriod*>(GetItem(AIndex)); }
  TSuppPeriod* First() const { return GetAny() ? static_cast<TSuppPeriod*>(GetFirst()) : nullptr; }
  TSuppPeriod* Last() const { return GetAny() ? static_cast<TSuppPeriod*>(GetLast()) : nullptr; }

  float GetOpen() const;
  float GetOpenCapValue() const;
  float GetClose() const;
  float GetCloseCapValue() const;
  float GetDMClose() const;

  float GetBought() const;
  float GetBoughtInclAuto() const;
  float GetBuyCost() const;
  float GetDeficit() const;
  float GetProdCost() const;
  float GetRegrassingCost() const;
  float GetTotCost() const;
  float GetSellIncome() const;
  float GetSold() const;
  float GetProduced() const;
  float GetFedToMobs() const;
  float GetFedToUnits() const;
  float GetFedToFarm() const;
  float GetDMBoughtInclAuto() const;
  float GetDMFedToMobs() const;
  float GetDMFedToUnits() const;
  float GetDMFedToFarm() const;
  float GetDMSold() const;

  float GetCost() const;  // BuyCost + ProdCost + RegrassingCost
  // Sold / Produced, 0 when nothing was produced.
  float GetSoldRatio() const;
  float GetTurnover() const;  // Open + Produced + Bought + Deficit

private:
  template <class TGetter>
  float Sum(TGetter AGet) const;
};
