/*
 * Ties the block list to the forestry block class; GetForestryBlock's static cast relies on the
 * items being of it.
 */
#include "model/land/forestry_block_list.h"

#include "model/land/forestry_block.h"

TForestryBlockList::TForestryBlockList(TUndoObject* AParent) : TBlockList(AParent, &TForestryBlock::ClassInfo()) {}

TForestryBlock* TForestryBlockList::GetForestryBlock(int AIndex) const {
  return static_cast<TForestryBlock*>(GetItem(AIndex));
}

TUndoObject* TForestryBlockList::AddItem() { return AddNamedItem("Forestry"); }
