/*
 * Ties the general block list to one item class and one base name.
 */
#include "model/land/undeveloped_block_list.h"

#include "model/land/undeveloped_block.h"

TUndevelopedBlockList::TUndevelopedBlockList(TUndoObject* AParent)
    : TBlockList(AParent, &TUndevelopedBlock::ClassInfo()) {}

TUndoObject* TUndevelopedBlockList::AddItem() { return AddNamedItem("Other"); }
