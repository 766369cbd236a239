#pragma once

#include "model/land/block_group.h"

class TForestryBlockList;

// The group of a plan's forestry blocks, named "Forestry"; its icon is two conifers, green or silver.
class TForestryBlockGroup : public TBlockGroup {
  UNDO_CLASS(TForestryBlockGroup, TBlockGroup)
public:
  explicit TForestryBlockGroup(TUndoObject* AParent);

  TForestryBlockList& GetForestryList() const;
  void RebuildImage(TTreeImage& AImage) override;
};
