/*
 * Maps a stock class code to one of three costs per head and fills the array with either shearing
 * or crutching defaults, one class serving both.
 */
#include "model/finance/expense_shear.h"

float TExpenseShear::GetByStockClass(int ACode) const {
  switch (ACode) {
    case 0: case 3: case 6: case 30:
      return GetByIndex(0);
    case 1: case 4: case 7: case 31:
      return GetByIndex(1);
    case 2: case 5: case 8: case 34:
      return GetByIndex(2);
    default:
      return 0;
  }
}

void TExpenseShear::SetDefaultShear() {
  SetByIndex(0, 3.25f);
  SetByIndex(1, 3.55f);
  SetByIndex(2, 3.55f);
}

void TExpenseShear::SetDefaultCrutch() {
  SetByIndex(0, 1.15f);
  SetByIndex(1, 1.5f);
  SetByIndex(2, 1.5f);
}
