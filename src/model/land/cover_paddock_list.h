#pragma once

#include "common/persist/undo_list.h"

class TCoverPaddock;
class TMasterPaddock;

// The paddock covers of one older farm cover event (its "Paddocks"): TCoverPaddock items owned by the list.
class TCoverPaddockList : public TUndoList {
  UNDO_CLASS(TCoverPaddockList, TUndoList)
public:
  explicit TCoverPaddockList(TUndoObject* AParent);

  TCoverPaddock* GetPaddock(int AIndex) const;
  // The first paddock cover whose master is AMaster; nullptr without one.
  TCoverPaddock* FindByPaddockObject(const TMasterPaddock* AMaster) const;
  // The first paddock cover whose master is the AIndex-th master paddock of the older cover data above (nullptr
  // without one, or outside such data); FindOrCreateByPaddock appends one referring to it when there is none.
  TCoverPaddock* FindByPaddock(int AIndex) const;
  TCoverPaddock* FindOrCreateByPaddock(int AIndex);
  // Ascending by Cover.
  void SortByCover();
};
