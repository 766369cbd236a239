#pragma once

#include "common/persist/undo_list.h"

class TImportUserID;

// The import accounts of one farm, in order of creation (items TImportUserID, owned). The legacy form is the list's
// own (a count, then each account's record); TImportFarmID writes its last-import values after it.
class TImportUserIDList : public TUndoList {
  UNDO_CLASS(TImportUserIDList, TUndoList)
public:
  explicit TImportUserIDList(TUndoObject* AParent);

  // The account at AIndex: std::out_of_range outside the list.
  TImportUserID* GetID(int AIndex) const;
  TImportUserID* AddID();
};
