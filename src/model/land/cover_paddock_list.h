#pragma once

#include "common/persist/undo_list.h"

class TCoverPaddock;

// The paddock covers of one older farm cover event (its "Paddocks"): TCoverPaddock items owned by the list.
class TCoverPaddockList : public TUndoList {
  UNDO_CLASS(TCoverPaddockList, TUndoList)
public:
  explicit TCoverPaddockList(TUndoObject* AParent);

  TCoverPaddock* GetPaddock(int AIndex) const;
};
