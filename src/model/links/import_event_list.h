#pragma once

#include "common/persist/undo_list.h"

class TImportEvent;

// The transactions staged for one imported animal group (items TImportEvent, owned), in the list's own stored forms.
class TImportEventList : public TUndoList {
  UNDO_CLASS(TImportEventList, TUndoList)
public:
  explicit TImportEventList(TUndoObject* AParent);

  // Appends an empty transaction.
  TImportEvent* Add();
  // std::out_of_range outside the list.
  TImportEvent* GetEvent(int AIndex) const;
};
