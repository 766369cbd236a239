#pragma once

#include "model/finance/expense_array.h"

// A shearing or crutching cost per head (currency) for lambs (index 0), hoggets (1) and adult sheep (2).
class TExpenseShear : public TExpenseArray {
  UNDO_CLASS(TExpenseShear, TExpenseArray)
public:
  static constexpr int kCount = 3;

  explicit TExpenseShear(TUndoObject* AParent) : TExpenseArray(AParent, kCount) {}

  // Lamb codes 0, 3, 6 and 30 read index 0, hogget codes 1, 4, 7 and 31 index 1, adult codes 2, 5, 8 and 34
  // index 2; any other code (not a sheep class) reads 0.
  float GetByStockClass(int ACode) const;
  void SetDefaultShear();  // 3.25, 3.55, 3.55
  void SetDefaultCrutch();  // 1.15, 1.5, 1.5
};
