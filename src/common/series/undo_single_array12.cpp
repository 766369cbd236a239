/*
 * Scans months 1 to 12, stopping at the first positive value.
 */
#include "common/series/undo_single_array12.h"

bool TUndoSingleArray12::GetAnyNonZero() const {
  for (int i = 1; i <= 12; ++i)
    if (GetValue(i) > 0) return true;
  return false;
}
