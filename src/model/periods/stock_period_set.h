#pragma once

#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/summed_period_set.h"

// A set of stock periods with their results summed. The maxima run over every period of the set (0 for an empty set).
class TStockPeriodSet : public TSummedPeriodSet<TStockPeriod, TStockData> {
public:
  using TSummedPeriodSet::TSummedPeriodSet;

  // Largest daily DM eaten (pasture and supplements) of InclOffFarm.DemandField: per day, per grazed hectare, per
  // farm hectare.
  float MaxDailyDM() const;
  float MaxDailyDMPerGrazeHa() const;
  float MaxDailyDMPerFarmHa() const;
  // Largest of InclOffFarm's initial count and daily head count.
  float MaxNumber() const;
  float MaxDailyPGR() const { return 0; }
  float MaxTargetCover() const { return 0; }

private:
  template <class F>
  float MaxOver(F AValue) const;
};
