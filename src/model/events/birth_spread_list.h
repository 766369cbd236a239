#pragma once

#include "model/core/farm_list.h"

class TBirthSpread;

// The farm's calving spreads, its child "BirthSpreads": TBirthSpread items owned by the list. New spreads are named
// "Calving Spread", then "Calving Spread 2" and so on. Legacy form: a 4-byte count and each spread.
class TBirthSpreadList : public TFarmList {
  UNDO_CLASS(TBirthSpreadList, TFarmList)
public:
  explicit TBirthSpreadList(TUndoObject* AParent);

  // std::out_of_range outside the list.
  TBirthSpread* GetBirthSpread(int AIndex) const;
  // The first spread, after adding the default spread to an empty list.
  TBirthSpread* DefaultSpread();
  // Adds the spread "Default": ten weeks of 7, 15, 19, 17, 12, 10, 8, 6, 4 and 2 %.
  TBirthSpread* AddDefaultSpread();

  TUndoObject* AddItem() override;
};
