#pragma once

#include "common/persist/undo_pointer_list.h"

class TPaddock;

// References to paddocks of a pastoral block's paddock list (its DataList), which it does not own: the paddocks a
// land event covers. Resolve after reading, assigning or copying.
class TPaddockPointerList : public TUndoPointerList {
  UNDO_CLASS(TPaddockPointerList, TUndoPointerList)
public:
  explicit TPaddockPointerList(TUndoObject* AParent) : TUndoPointerList(AParent) {}

  TPaddock* GetPaddock(int AIndex) const;
  // The referenced paddocks' summed area (ha); 0 when empty.
  float GetArea() const;
  // The smallest YPos of the referenced paddocks; 0 when empty.
  float GetYPos() const;
};
