#pragma once

#include "model/land/block.h"

// An "Other" block: land that is neither grazed nor forest. Its children are those of TBlock (Name 0, Area 1,
// InitialUnit 2, Notes 3, LifetimeID 4, SortIndex 5); its icon is the block outline in red 229, green 166, blue 84.
// No legacy stream form.
class TUndevelopedBlock : public TBlock {
  UNDO_CLASS(TUndevelopedBlock, TBlock)
public:
  static constexpr TColour kIconColour = 0x54A6E5;

  explicit TUndevelopedBlock(TUndoObject* AParent) : TBlock(AParent) { FIconColour = kIconColour; }

  TBlockType GetBlockType() const override { return btUndeveloped; }
};
