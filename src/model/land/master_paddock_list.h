#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_list.h"

class TMasterPaddock;

// The key the master paddocks were last sorted by; one byte, never stored.
enum TPaddockSort : uint8_t { psNone = 0, psArea = 1, psName = 2, psWalk = 3, psCover = 4 };

// The paddocks of the plan's older cover data (its "Paddocks"): TMasterPaddock items owned by the list, with the
// block list their block references point into (the plan's pastoral block list; not owned, none by default) and the
// key they were last sorted by (Sorted, psNone at creation, not stored).
class TMasterPaddockList : public TUndoList {
  UNDO_CLASS(TMasterPaddockList, TUndoList)
public:
  explicit TMasterPaddockList(TUndoObject* AParent);

  TMasterPaddock* GetPaddock(int AIndex) const;
  TPaddockSort GetSorted() const { return FSorted; }
  void SetSorted(TPaddockSort AValue) { FSorted = AValue; }
  TUndoList* GetBlockList() const { return FBlockList; }
  // Every master paddock's block reference then points into AList.
  void SetBlockList(TUndoList* AList);
  // Clears every reference to ABlock, and no other; called before the block is deleted.
  void RemoveBlock(const TUndoObject* ABlock);

  float TotalArea() const;  // ha
  // The name with the most characters (the first of equal length); empty without paddocks.
  std::string LongestName() const;
  // Each sort is ascending, every comparison negated while ReverseSort is set; with AReversible, a sort by the key
  // the list is already sorted by flips ReverseSort first. Area and block share the psArea state; block compares the
  // block names as they are, name the names in upper case, walk order breaks ties by TempDelta, cover compares the
  // covers of the paddocks in the events' Current event (0 for a paddock without one).
  void SortByArea(bool AReversible);
  void SortByBlock(bool AReversible);
  void SortByName(bool AReversible);
  void SortByWalkOrder(bool AReversible);
  void SortByCover(bool AReversible);
  bool GetReverseSort() const { return FReverseSort; }
  void SetReverseSort(bool AValue) { FReverseSort = AValue; }
  // Gives the paddocks walk orders 1, 2, ... in walk order (a paddock just moved down before one of the same number,
  // one just moved up after it), keeping their positions in the list.
  void RenumberWalkOrders();
  // Removes the paddock covers referring to the paddock from every event of the older cover data, deletes the
  // paddock and renumbers the walk orders.
  void DeleteItem(int AIndex) override;

private:
  void SortBy(TPaddockSort AState, bool AReversible, const TCompare& ACompare);

  TPaddockSort FSorted = psNone;
  TUndoList* FBlockList = nullptr;  // not owned
  bool FReverseSort = false;
};
