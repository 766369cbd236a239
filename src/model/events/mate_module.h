#pragma once

#include "model/core/farm_object.h"

class TMating;

// The base of a mating's four stage modules: a farm object whose parent is the mating. The modules' dates are stored
// in the mating's own year and read and written through the mating's years-back view.
class TMateModule : public TFarmObject {
  UNDO_CLASS(TMateModule, TFarmObject)
public:
  explicit TMateModule(TUndoObject* AParent) : TFarmObject(AParent) {}

  // The owning mating; a module always lives in one.
  TMating& GetMating() const;

protected:
  // The stored date AStored as the view reads it, and a date of the view as it is stored.
  double ViewDate(double AStored) const;
  double StoredDate(double AView) const;
};
