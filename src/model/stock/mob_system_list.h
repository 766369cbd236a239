#pragma once

#include "model/core/farm_list.h"

class TMob;
class TMobSystem;
class TUndoObject;

// A plan's mob systems (TMobSystem items, owned, with unique names: "System", "System 2", ...). A system is addressed
// in unit-based views as unit 1000 + its index.
class TMobSystemList : public TFarmList {
  UNDO_CLASS(TMobSystemList, TFarmList)
public:
  static constexpr int kFirstUnit = 1000;

  explicit TMobSystemList(TUndoObject* AParent);

  // A new system named "System", else "System 2", "System 3", ... the first name no system has.
  TUndoObject* AddItem() override;
  TMobSystem* GetSystem(int AIndex) const;
  // Whether unit AUnit is a system of the list that holds AMob.
  bool IncludesMob(int AUnit, const TMob* AMob) const;
  // Before AObject is deleted: an enterprise's mobs, or a mob, leave every system; other objects change nothing.
  void RemoveFor(TUndoObject* AObject);
  // After a read: every system's references find their mobs again.
  void Resolve();
};
