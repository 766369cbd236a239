#pragma once

#include "common/persist/undo_list.h"

class TImportMob;

// A list of imported animal groups (items TImportMob, owned), in the list's own stored forms: one of the two lists
// of groups linked to a mob, or the import's own list.
class TImportMobList : public TUndoList {
  UNDO_CLASS(TImportMobList, TUndoList)
public:
  explicit TImportMobList(TUndoObject* AParent);

  // Appends an empty group.
  TImportMob* Add();
  // std::out_of_range outside the list.
  TImportMob* GetMob(int AIndex) const;
  // Whether some group of the list IsSameAs AGroup; false for no group.
  bool MatchExists(const TImportMob* AGroup) const;
};
