#pragma once

#include "common/series/fixed_single_array.h"

// Twenty-four undoable floats, one per month of two years (1 = the first month).
class TUndoSingleArray24 : public TFixedSingleArray<24> {
  UNDO_CLASS(TUndoSingleArray24, TUndoObject)
public:
  explicit TUndoSingleArray24(TUndoObject* AParent) : TFixedSingleArray<24>(AParent) {}
};
