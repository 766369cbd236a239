#pragma once

#include "model/core/farm_list.h"

class TPaddock;

// An owning list of paddocks: a pastoral block's "Paddocks" or the plan's own "Paddocks2". Its owner (a
// TPaddockListOwner: the block, or the plan) has its cover log touched whenever the list gains or loses a paddock.
// A change of the list inside a TPaddockData marks that data no longer default. Areas in ha, covers in kg DM/ha.
class TPaddockList : public TFarmList {
  UNDO_CLASS(TPaddockList, TFarmList)
public:
  explicit TPaddockList(TUndoObject* AParent);

  TPaddock* GetPaddock(int AIndex) const;
  TPaddock* AddPaddock();
  float GetTotArea() const;
  float GetTotalArea() const { return GetTotArea(); }
  // Scales the areas to a total of AValue; areas that sum to 0 get equal shares; an empty list is left alone.
  void SetTotArea(float AValue);
  // The area-weighted mean initial cover; with no area the first paddock's, 0 for an empty list.
  float GetInitialCover() const;
  // Through each paddock's setter, so out-of-range values are refused per paddock.
  void SetInitialCover(float AValue);
  // Clears the list and adds ACount paddocks sharing AArea.
  void Initialise(int ACount, float AArea);
  // A list of exactly 15 paddocks (the old default list) becomes one of a paddock per 4 ha (1 to 20), with the same
  // total area and the old weighted initial cover each. Any other list is left alone.
  void Rebuild();
  void MoveYear(int AYears);

  void Change() override;
  // Adds a paddock named "Paddock" and the first free number from 1.
  TUndoObject* AddItem() override;
  void DeleteItem(int AIndex) override;
  void Clear() override;

private:
  void TouchOwnerLog();
};
