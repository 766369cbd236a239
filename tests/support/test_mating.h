#pragma once

#include <cmath>

#include "common/day_number.h"
#include "common/number_format.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/breed_object.h"

// A species mating for tests: the model constants of sheep, beef or deer (gestation, birth spread, survival to
// weaning, wean-weight sex factor, lactation length, mate date and sire breed at creation), a birth weight and model
// wean weight from fields, read through the mating's caches (the counters show how often they were worked out), and
// flat energy answers. The species matings themselves come with the mobs.
class TTestMating : public TMating {
  UNDO_CLASS(TTestMating, TMating)
public:
  // Made through the item class (by a mating list), it takes the species of the mob above it, sheep without one.
  explicit TTestMating(TUndoObject* AParent) : TTestMating(AParent, MobSpeciesAbove(AParent)) {}
  TTestMating(TUndoObject* AParent, TSpecies ASpecies) : TMating(AParent), FSpecies(ASpecies) {
    static const struct {
      int LactDays, Month, Day;
      TBreedType Sire;
    } kCreation[] = {{90, 4, 16, brRomney}, {154, 11, 6, brBeefType}, {112, 4, 1, brRedDeer}};
    const auto& c = kCreation[ASpecies == spBeef ? 1 : ASpecies == spDeer ? 2 : 0];
    GetMate().GetSireBreed().SetBreed(c.Sire);
    SetLactDays(c.LactDays);
    SetMateDate(EncodeDate(CreationYear(c.Month), c.Month, c.Day));
  }

  float BirthWt = 5;     // kg
  float WeanWt = 30;     // kg, the model mean wean weight
  float FleeceFemale = 0;  // kg
  float FleeceMale = 0;    // kg
  float ConceptusWt = 0;   // kg, at every date
  int BirthWtWorkings = 0;
  int WeanWtWorkings = 0;

  float GetBirthWt() override {
    if (!BirthWtCache().GetIntact()) {
      ++BirthWtWorkings;
      BirthWtCache().SetValue(BirthWt);
      BirthWtCache().SetIntact(true);
    }
    return BirthWtCache().GetValue();
  }
  float ModelWeanWt() override {
    if (!WeanWtCache().GetIntact()) {
      ++WeanWtWorkings;
      WeanWtCache().SetValue(WeanWt);
      WeanWtCache().SetIntact(true);
    }
    return WeanWtCache().GetValue();
  }
  float GetConceptusWt(double /*ADate*/) override { return ConceptusWt; }
  float GetMEPreg(double /*ADate*/, float /*APregPct*/) override { return 0; }
  float GetMELact(double /*ADate*/, float /*ABodyMEPerHead*/, float /*ALactPct*/) override { return 0; }
  float GetMEOffspring(double /*ADate*/) override { return 0; }
  float GetWeanFleeceFemale() override { return FleeceFemale; }
  float GetWeanFleeceMale() override { return FleeceMale; }

  int GetModelBirthSpreadDays() const override {
    if (FSpecies == spBeef) return 21;
    if (FSpecies == spDeer) return 17;
    int year = 0, month = 0, day = 0;
    const double mate = GetMateDate();
    DecodeDate(mate, year, month, day);
    double d = std::trunc(mate - EncodeDate(year, 1, 1));
    // A mate date that is no day (NaN) takes the shortest day count, so the spread stays a whole number of days.
    d = std::isnan(d) || d < 50 ? 50 : d > 110 ? 110 : d;
    return RoundToInt32(84 * std::pow(10.0, -0.0085 * d));
  }
  int GetModelGestationDays() const override { return FSpecies == spBeef ? 279 : FSpecies == spDeer ? 229 : 147; }
  TSpecies GetSpecies() const override { return FSpecies; }
  float ModelWeanSurvival() const override { return FSpecies == spBeef ? 99 : FSpecies == spDeer ? 95 : 97; }
  float GetWeanWtSexFactor() const override {
    return FSpecies == spBeef ? 1.07f : FSpecies == spDeer ? 1.0f : 1.068f;
  }

private:
  static TSpecies MobSpeciesAbove(TUndoObject* AParent) {
    for (TUndoObject* o = AParent; o; o = o->GetParent())
      if (auto* mob = dynamic_cast<TMobOwnerQuery*>(o)) return mob->GetMobSpecies();
    return spSheep;
  }

  TSpecies FSpecies;
};
