#pragma once

#include "model/land/block_group.h"

// The group of a plan's "Other" blocks, named "Other", drawn in the other block's icon colour.
class TUndevelopedBlockGroup : public TBlockGroup {
  UNDO_CLASS(TUndevelopedBlockGroup, TBlockGroup)
public:
  explicit TUndevelopedBlockGroup(TUndoObject* AParent);
};
