/*
 * Sets up the group of "Other" blocks entirely in its constructor, giving it a list, name, type
 * and colour.
 */
#include "model/land/undeveloped_block_group.h"

#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_list.h"

TUndevelopedBlockGroup::TUndevelopedBlockGroup(TUndoObject* AParent) : TBlockGroup(AParent) {
  SetList(std::make_unique<TUndevelopedBlockList>(this));
  SetName("Other");
  FBlockType = btUndeveloped;
  FIconColour = TUndevelopedBlock::kIconColour;
}
