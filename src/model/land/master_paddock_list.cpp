#include "model/land/master_paddock_list.h"

#include "common/persist/undo_object_pointer.h"
#include "model/land/master_paddock.h"

TMasterPaddockList::TMasterPaddockList(TUndoObject* AParent) : TUndoList(AParent, &TMasterPaddock::ClassInfo()) {}

TMasterPaddock* TMasterPaddockList::GetPaddock(int AIndex) const {
  return static_cast<TMasterPaddock*>(GetItem(AIndex));
}

void TMasterPaddockList::SetBlockList(TUndoList* AList) {
  FBlockList = AList;
  for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->GetBlockPointer().SetDataList(AList);
}

void TMasterPaddockList::RemoveBlock(const TUndoObject* ABlock) {
  if (!ABlock) return;
  for (int i = 0; i < GetCount(); ++i)
    if (GetPaddock(i)->GetBlock() == ABlock) GetPaddock(i)->SetBlock(nullptr);
}
