#pragma once

#include "analysis/modify/modify.h"

// One mob in the sales tool; the axis top is 1.2 × its largest monthly start number.
class TModifySellMob : public TModifyRangeObject {};

// The sales tool: for each display month but the first, in order, while the month is infeasible, raises the sales of
// the ticked mobs in the month before it to 5 %, 10 %, ... of what would then remain at the end of that month
// (truncated to whole head), up to 100 %; sales only ever rise, and a month still infeasible at 100 % is left so.
// Items: the mobs in enterprise order, by long name, none ticked; profiles the mob's start number in each display
// month.
class TModifySell : public TModify {
public:
  using TModify::TModify;
  ~TModifySell() override { StopAndJoin(); }

  void FillObjectList() override;
  void UpdateDisplayData() override;

protected:
  void Execute() override;

private:
  // Each mob's start number by display month.
  std::vector<std::vector<float>> Numbers() const;
};
