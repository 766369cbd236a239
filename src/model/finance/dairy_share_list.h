#pragma once

#include "model/core/farm_list.h"

class TDairyShare;

// The farm's dairy sharing schemes (TDairyShare), which it owns. A plan points at the one it uses.
class TDairyShareList : public TFarmList {
  UNDO_CLASS(TDairyShareList, TFarmList)
public:
  explicit TDairyShareList(TUndoObject* AParent);

  // A new scheme named "Sharing Scheme", or "Sharing Scheme 2", 3, ... when the name is taken; announced.
  TUndoObject* AddItem() override;
  // A new scheme named "No Sharing": the one scheme of a farm whose file holds none.
  TDairyShare* AddDefaultScheme();
  // The scheme at AIndex, the default scheme being added first to an empty list. std::out_of_range outside the
  // list, std::bad_cast for an item of another class.
  TDairyShare* GetShare(int AIndex);
};
