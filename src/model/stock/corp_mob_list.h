#pragma once

#include <string_view>

#include "model/core/farm_list.h"

class TCorpMob;

// A mob's records of the outside mobs it stands for: an owning list of TCorpMob.
class TCorpMobList : public TFarmList {
  UNDO_CLASS(TCorpMobList, TFarmList)
public:
  explicit TCorpMobList(TUndoObject* AParent);

  // Adds a new, empty record and returns it.
  using TFarmList::Add;
  TCorpMob* Add();
  // The record at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TCorpMob* GetMob(int AIndex) const;
  // Some record's code equals AMobCode exactly.
  bool ContainsCode(std::string_view AMobCode) const;
};
