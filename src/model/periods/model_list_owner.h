#pragma once

class TLandPeriodListSet;
class TStockPeriodListSet;

// What a model period list set asks of a plan that owns it: whether the plan's model results come from the
// block-average list, and its land and stock list sets (which decide the units that share the block-average list).
// An owner that does not implement it is not a plan.
class TModelListOwner {
public:
  virtual ~TModelListOwner() = default;
  virtual bool GetUseBlockAvg() const = 0;
  virtual TLandPeriodListSet* GetLandPeriods() = 0;
  virtual TStockPeriodListSet* GetStockPeriods() = 0;
};
