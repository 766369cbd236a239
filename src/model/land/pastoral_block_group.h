#pragma once

#include "model/land/block_group.h"

class TPastoralBlock;
class TPastoralBlockList;

// The group of a plan's pastoral blocks, named "Pastoral": the tree node that owns the plan's TPastoralBlockList.
// Its icon is the base group's.
class TPastoralBlockGroup : public TBlockGroup {
  UNDO_CLASS(TPastoralBlockGroup, TBlockGroup)
public:
  explicit TPastoralBlockGroup(TUndoObject* AParent);

  TPastoralBlockList& GetPastoralList() const;
  TPastoralBlock* GetPastoralBlock(int AIndex) const;
};
