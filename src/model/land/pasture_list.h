#pragma once

#include "model/core/farm_list.h"

class TLegacyPasture;

// The farm's pasture types in the older form, its child "Pastures": TLegacyPasture records owned by the list. The
// farm refreshes it from its TPastureTypeList before writing its legacy or tagged stream and rebuilds the types from
// it after a read that found only these records. New records are named "Pasture", then "Pasture 2" and so on.
class TPastureList : public TFarmList {
  UNDO_CLASS(TPastureList, TFarmList)
public:
  explicit TPastureList(TUndoObject* AParent);

  // The record at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TLegacyPasture* GetPasture(int AIndex) const;
  // Appends a record with the first free name, the "Medium Quality" sward and the default energies.
  TUndoObject* AddItem() override;
};
