#pragma once

#include "common/series/fixed_single_array.h"

// Twelve undoable floats, one per calendar month (1 = January): values by month that are not keyed by month code.
class TUndoSingleArray12 : public TFixedSingleArray<12> {
  UNDO_CLASS(TUndoSingleArray12, TUndoObject)
public:
  explicit TUndoSingleArray12(TUndoObject* AParent) : TFixedSingleArray<12>(AParent) {}

  // True when some value is above 0; negative values do not count.
  bool GetAnyNonZero() const;
};
