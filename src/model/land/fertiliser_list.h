#pragma once

#include "model/core/farm_list.h"

class TFertiliser;

// A pastoral block's fertiliser records, its child "Fertilisers": TFertiliser items owned by the list. New records are
// named "Fertiliser", then "Fertiliser 2", "Fertiliser 3" and so on.
class TFertiliserList : public TFarmList {
  UNDO_CLASS(TFertiliserList, TFarmList)
public:
  explicit TFertiliserList(TUndoObject* AParent);

  // The record at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TFertiliser* GetFertiliser(int AIndex) const;

  // Appends a new record with the first free name and announces the change.
  TUndoObject* AddItem() override;
};
