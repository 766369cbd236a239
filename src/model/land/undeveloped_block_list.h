#pragma once

#include "model/land/block_list.h"

// The "Other" blocks of a plan; new blocks are named "Other", then "Other 2", "Other 3" and so on.
class TUndevelopedBlockList : public TBlockList {
  UNDO_CLASS(TUndevelopedBlockList, TBlockList)
public:
  explicit TUndevelopedBlockList(TUndoObject* AParent);

  TUndoObject* AddItem() override;
};
