#pragma once

#include <vector>

#include "model/periods/typed_period_list.h"
#include "model/stock/month_period.h"
#include "model/stock/month_period_set.h"

class TMob;
class TStockPeriodList;
class TUndoObject;

// What a month period list asks of its owner for the product figure: the owner's all-units stock periods. An
// enterprise answers it; a plan's species lists have no such owner.
class TMonthPeriodOwner {
public:
  virtual ~TMonthPeriodOwner() = default;
  virtual TStockPeriodList* GetMonthStockPeriods() = 0;
};

// The month-by-month trading and performance of a group of mobs (an enterprise's, or a plan's mobs of one species):
// one month period per run month with the month's sales and purchases, and the mobs (not owned) whose lists the
// figures read. Filled on demand by the owner's handler, which calls FillFromMobs.
class TMonthPeriodList : public TTypedPeriodList<TMonthPeriod, TMonthPeriodSet> {
public:
  explicit TMonthPeriodList(TUndoObject* AParent);
  ~TMonthPeriodList() override;

  void AddMob(TMob* AMob) { FMobs.push_back(AMob); }
  TMob* GetMob(int AIndex) const { return FMobs.at(static_cast<size_t>(AIndex)); }
  int MobCount() const { return static_cast<int>(FMobs.size()); }
  void ClearMobsAndBlocks() { FMobs.clear(); }
  // The first period of that month code; null when none is.
  TMonthPeriod* GetByCode(int ACode) const;

  // The fill: the periods and mobs cleared, the mobs added, one period per month of the run range, then every
  // event of the mobs that is not null, in a month of the run range, booked by type (sales and purchases, transfers
  // only when valued inside or outside the business), the periods sorted and the sets refreshed.
  void FillFromMobs(const std::vector<TMob*>& AMobs);

private:
  std::vector<TMob*> FMobs;
};
