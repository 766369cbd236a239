#pragma once

#include "model/land/block_list.h"

class TForestryBlock;

// The forestry blocks of a plan; new blocks are named "Forestry", then "Forestry 2", "Forestry 3" and so on.
class TForestryBlockList : public TBlockList {
  UNDO_CLASS(TForestryBlockList, TBlockList)
public:
  explicit TForestryBlockList(TUndoObject* AParent);

  TForestryBlock* GetForestryBlock(int AIndex) const;
  TUndoObject* AddItem() override;
};
