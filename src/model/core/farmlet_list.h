#pragma once

#include "model/core/farm_list.h"
#include "platform/canvas/bitmap.h"

class TFarmlet;

// The farmlets of a plan in unit order: position i is unit i. A new farmlet is named "Farmlet 1", "Farmlet 2"...
// (the first free number) and takes the first of seven colours that no farmlet has. Deletion is undoable (the
// farmlet stays hidden in the list).
class TFarmletList : public TFarmList {
  UNDO_CLASS(TFarmletList, TFarmList)
public:
  explicit TFarmletList(TUndoObject* AParent);

  // Appends a farmlet named UniqueName("Farmlet") in NextColor, then sends a change notice.
  TUndoObject* AddItem() override;
  // Hides farmlet AIndex; the later farmlets move down one unit number, and so do the units the plan's blocks (of
  // every kind) and mobs start in and its mobs' unit moves go to (those of farmlet AIndex become 0).
  void DeleteItem(int AIndex) override;
  TFarmlet* GetUnit(int AIndex) const;
  // The first of 0080FF, FFBA75, 61D366, FF80FF, 7DFFFF, 8080FF and C9DA34 that no farmlet has; C9DA34 when all
  // seven are taken.
  TColour NextColor() const;
};
