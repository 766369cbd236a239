#pragma once

#include <memory>

#include "model/periods/period_set.h"
#include "model/periods/stock_data.h"

class TStockPeriod;

// A set of stock periods with their results summed (Data, owned): worked out on the first read after the set was
// cleared, and kept. The maxima run over every period of the set (0 for an empty set).
class TStockPeriodSet : public TPeriodSet {
public:
  explicit TStockPeriodSet(TPeriodList* AParentList);
  ~TStockPeriodSet() override;

  TStockData& GetData() const;
  TStockPeriod* GetPeriod(int AIndex) const;
  TStockPeriod* First() const;
  TStockPeriod* Last() const;

  void Clear() override;
  void SetDays(int ADays) override;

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

  std::unique_ptr<TStockData> FData;
};
