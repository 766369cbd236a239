#pragma once

#include <functional>
#include <string>

#include "model/stock/breed_type.h"
#include "model/stock/byte_code_object.h"
#include "model/stock/livestock_species.h"

// One breed, as a mob class holds its dam and sire breeds: the breed value is stored (child "Breed", one byte in
// every stored form) and everything else is looked up in the program's fixed breed table. A value outside the table
// (a damaged byte) reads as a breed without name, species sheep, weights 0 and factors 1, so that no look-up runs
// off the table. Weights are kg per head; factors scale the mob's wool growth and lambing percentage.
class TBreedObject : public TByteCodeObject {
  UNDO_CLASS(TBreedObject, TByteCodeObject)
public:
  using TNotifyEvent = std::function<void(TBreedObject& ASender)>;

  explicit TBreedObject(TUndoObject* AParent, TBreedType ABreed = brRomney)
      : TByteCodeObject(AParent, "Breed", ABreed) {}

  TBreedType GetBreed() const;
  // Equal values change nothing; otherwise the value is recorded for undo, the change notice climbs the tree, and
  // then OnChange runs.
  void SetBreed(TBreedType AValue);
  void SetOnChange(TNotifyEvent AEvent) { FOnChange = std::move(AEvent); }

  std::string GetName() const;
  std::string GetShortName() const;
  TSpecies GetSpecies() const;
  float MatureWtFemale() const;  // kg
  float MatureWtMale() const;    // kg: the female weight x 1.3 sheep, x 1.4 cattle, x 2 deer
  float MatureWtNeuter() const;  // kg: the female weight x 1.15 sheep, x 1.4 / 1.25 cattle, 0 deer
  float WoolGrowthFactor() const;
  float FecundityFactor() const;
  int OverseerBreed() const;  // the breed number of the nutrient-budget export
  bool IsExotic() const;
  bool UK() const;          // a live-weight band offered to farms in the United Kingdom
  bool Deprecated() const;  // offered only where it is already chosen

private:
  TNotifyEvent FOnChange;
};
