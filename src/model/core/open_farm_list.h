#pragma once

#include <string_view>

#include "model/core/farm.h"
#include "common/persist/store_list.h"

class TCloudModel;

// The farms open in a set of open farms (TFarmData), its one tree child: an ordinary undoable list of TFarm, so its
// Clear hides the farms (undo brings them back) while CloseItem frees one at once.
class TOpenFarmList : public TStoreList {
  UNDO_CLASS(TOpenFarmList, TStoreList)
public:
  explicit TOpenFarmList(TUndoObject* AParent);

  TFarm* GetFarm(int i) const;  // std::out_of_range outside the list
  // The i-th farm (from 0) of those included in reports; nullptr when there are not that many.
  TFarm* GetIncluded(int i) const;
  int IncludedCount() const;
  // The first active farm whose name is AName (exact) or, unless AExactName, whose name AName begins with (a-z and
  // A-Z the same; an empty farm name matches anything); with AMatchScenario only farms whose scenario name is SName
  // (exact). nullptr when none.
  TFarm* FindByName1(std::string_view AName, std::string_view SName, bool AExactName, bool AMatchScenario) const;
  // FindByName1 with exact names, first matching the scenario, then not.
  TFarm* FindBestMatch(std::string_view AName, std::string_view SName) const;

  // Releases the farm's cloud lock unless its link keeps it or the farm is read-only, then removes and frees it
  // (not undoable).
  void CloseItem(int AIndex) override;
  // Releases every farm's cloud lock, then hides every farm (undoable).
  void ClearAndUnlock();
  // Some open farm's cloud link has AModel as its model; false for none.
  bool IncludesCloudModel(const TCloudModel* AModel) const;
  // Some open farm is linked to the cloud model id AModelID (above 0).
  bool IncludesCloudModelID(int32_t AModelID) const;
};
