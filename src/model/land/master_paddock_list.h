#pragma once

#include <cstdint>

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

private:
  TPaddockSort FSorted = psNone;
  TUndoList* FBlockList = nullptr;  // not owned
};
