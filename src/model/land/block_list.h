#pragma once

#include "model/core/farm_list.h"

class TBlock;

// The blocks of one kind (items of the block class the owning group gives), with the farm tree's expanded state.
class TBlockList : public TFarmList {
  UNDO_CLASS(TBlockList, TFarmList)
public:
  TBlockList(TUndoObject* AParent, TUndoObjectClass AClass) : TFarmList(AParent, AClass) {}

  // The summed area (ha) of the blocks that start the run in farmlet AUnit; of every block when AUnit is negative.
  float GetArea(int AUnit) const;
  TBlock* GetBlock(int AIndex) const;
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }

private:
  bool FExpanded = false;
};
