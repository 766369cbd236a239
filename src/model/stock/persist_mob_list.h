#pragma once

#include "common/persist/undo_list.h"

class TMob;
class TPersistMob;

// The mobs of a mob system as stored references (TPersistMob items, owned).
class TPersistMobList : public TUndoList {
  UNDO_CLASS(TPersistMobList, TUndoList)
public:
  explicit TPersistMobList(TUndoObject* AParent);

  TPersistMob* GetItem(int AIndex) const;
  // Adds a reference to AMob (undoable).
  TPersistMob& AddMob(TMob* AMob);
  TMob* GetMob(int AIndex) const;
  // The first reference to AMob; -1 when none.
  int IndexOfMob(const TMob* AMob) const;
  // Deletes the first reference to AMob, when there is one (undoable).
  void DeleteMob(const TMob* AMob);
  void Resolve();
};
