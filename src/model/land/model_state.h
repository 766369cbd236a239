#pragma once

#include "common/persist/undo_class.h"
#include "common/persist/undo_object.h"
#include "model/land/pasture_state.h"

// The working state of one pastoral block in the multi-block pasture model: owned by the block, rebuilt by every run,
// never stored. Its day list has the state as parent.
class TModelState : public TUndoObject, public TPastureState {
  UNDO_CLASS(TModelState, TUndoObject)
public:
  explicit TModelState(TUndoObject* AParent);
  ~TModelState() override;
};
