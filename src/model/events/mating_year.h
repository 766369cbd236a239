#pragma once

#include "model/core/farm_object.h"

class TMating;

// One mating as a mob sees it: its own (YearsBack 0) or a predecessor's one or two years back. Never stored; its
// parent is the mating list that built it. The mating is not owned.
class TMatingYear : public TFarmObject {
  UNDO_CLASS(TMatingYear, TFarmObject)
public:
  explicit TMatingYear(TUndoObject* AParent) : TFarmObject(AParent) {}

  // Writes YearsBack into the shared mating before handing it out, so its dates read YearsBack years earlier: read
  // them straight away, before another view of the same mating is taken.
  TMating* GetMating() const;
  void SetMating(TMating* AMating) { FMating = AMating; }
  TMating* GetRawMating() const { return FMating; }

  int YearsBack = 0;
  bool Marked = false;

  char GetCode() const override { return 114; }
  std::string GetName() const override { return "Mating"; }

private:
  TMating* FMating = nullptr;
};
