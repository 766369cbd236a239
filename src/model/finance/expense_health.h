#pragma once

#include "model/finance/expense_array.h"

// The annual animal-health cost per head (currency) of stock-class codes 0-29: 30 values.
class TExpenseHealth : public TExpenseArray {
  UNDO_CLASS(TExpenseHealth, TExpenseArray)
public:
  static constexpr int kCount = 30;

  explicit TExpenseHealth(TUndoObject* AParent) : TExpenseArray(AParent, kCount) {}

  // The cost of a stock class: codes 0-29 their own entry, the mixed classes 30-36 the male class of their age and
  // species (30 Ram Lamb, 31 Ram Hogget, 32 Bull Calf, 33 Stag Fawn, 34 Ram, 35 Bull, 36 Stag); any other code is
  // read as an index, so 0 outside 0-29.
  float GetByStockClass(int ACode) const;
  // Sheep 2.4, cattle 7 and deer 5, then Ewe 3.65, Ram 5, Wether 2, Heifer Calf 12, 1-Year Heifer 8, Cow 12,
  // Bull Calf 18, 1-Year Bull 8, Bull 20, 1-Year Steer 8, 1-Year Hind 7, Hind 4 and 1-Year Stag 7.
  void SetDefault();
};
