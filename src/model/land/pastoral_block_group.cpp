/*
 * Hands the base group a TPastoralBlockList at construction, which is what lets the getters cast
 * the base's list down without a runtime check.
 */
#include "model/land/pastoral_block_group.h"

#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

TPastoralBlockGroup::TPastoralBlockGroup(TUndoObject* AParent) : TBlockGroup(AParent) {
  SetList(std::make_unique<TPastoralBlockList>(this));
  SetName("Pastoral");
  FBlockType = btPastoral;
}

TPastoralBlockList& TPastoralBlockGroup::GetPastoralList() const {
  return static_cast<TPastoralBlockList&>(GetList());
}

TPastoralBlock* TPastoralBlockGroup::GetPastoralBlock(int AIndex) const { return GetPastoralList().GetBlock(AIndex); }
