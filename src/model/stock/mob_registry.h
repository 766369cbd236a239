#pragma once

#include <memory>

#include "common/persist/undo_class.h"
#include "model/stock/livestock_species.h"

class TMob;
class TPeriod;
class TPeriodList;
class TUndoObject;

// The classes of one species: its mob (a TMob subclass built from its parent alone), its mob period (made for a
// period list) and its mating (the item class of the mob's mating list). Any of them may be missing: a dairy mob
// keeps no periods of its own.
struct TMobSpeciesClasses {
  TUndoClass Mob = nullptr;
  std::unique_ptr<TPeriod> (*MobPeriod)(TPeriodList& AList) = nullptr;
  TUndoClass Mating = nullptr;
};

// The table by TSpecies through which the mob list, the mob period lists and the mating lists make a species' objects.
// Sheep, beef cattle and deer are entered the first time the table is used; tests register their own species for
// the time of a test (TScopedMobSpecies puts the previous entry back).
class TMobSpeciesRegistry {
public:
  static void Register(TSpecies ASpecies, const TMobSpeciesClasses& AClasses);
  // The entry of a species; an empty entry for a species no class is registered for.
  static const TMobSpeciesClasses& Get(TSpecies ASpecies);
  // A new mob of the species under AParent; std::logic_error when the species has no mob class.
  static std::unique_ptr<TMob> NewMob(TSpecies ASpecies, TUndoObject* AParent);
  // A new mob period of the species for AList; std::logic_error when the species has no period class (dairy).
  static std::unique_ptr<TPeriod> NewMobPeriod(TSpecies ASpecies, TPeriodList& AList);
};

// Registers a species' classes for the guard's lifetime, then restores what was registered before.
class TScopedMobSpecies {
public:
  TScopedMobSpecies(TSpecies ASpecies, const TMobSpeciesClasses& AClasses)
      : FSpecies(ASpecies), FPrevious(TMobSpeciesRegistry::Get(ASpecies)) {
    TMobSpeciesRegistry::Register(ASpecies, AClasses);
  }
  ~TScopedMobSpecies() { TMobSpeciesRegistry::Register(FSpecies, FPrevious); }
  TScopedMobSpecies(const TScopedMobSpecies&) = delete;
  TScopedMobSpecies& operator=(const TScopedMobSpecies&) = delete;

private:
  TSpecies FSpecies;
  TMobSpeciesClasses FPrevious;
};
