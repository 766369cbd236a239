#pragma once

#include <string>

#include "model/stock/byte_code_object.h"
#include "model/stock/sex_type.h"
#include "model/stock/livestock_species.h"

// One sex, as a mob class holds it: the value is stored (child "Sex", one byte in every stored form) and its name,
// species and kind come from the program's fixed sex table. Exactly one of IsFemale, IsMale, IsNeuter and IsMixed
// holds for each of the fourteen sexes; a value outside the table (a damaged byte) has no name, species sheep and
// none of the four kinds.
class TSexObject : public TByteCodeObject {
  UNDO_CLASS(TSexObject, TByteCodeObject)
public:
  explicit TSexObject(TUndoObject* AParent, TSexType ASex = sxEwe) : TByteCodeObject(AParent, "Sex", ASex) {}

  TSexType GetSex() const;
  void SetSex(TSexType AValue);  // recorded for undo; the change notice climbs the tree

  std::string GetName() const;
  TSpecies GetSpecies() const;
  bool IsFemale() const;
  bool IsMale() const;
  bool IsNeuter() const;
  bool IsMixed() const;
  // Whether animals of AOther may run with animals of this sex: the same sex, either side mixed, an entire male
  // beside wethers or steers, a neuter beside any entire male.
  bool GetIsLike(TSexType AOther) const;
};
