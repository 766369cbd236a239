#pragma once

#include <memory>
#include <new>
#include <typeinfo>

#include "common/persist/undo_class.h"
#include "model/stock/livestock_species.h"

class TMob;
class TPeriod;
class TPeriodList;
class TUndoObject;

// The classes of one species: its mob (a TMob subclass built from its parent alone), its mob period (made for a
// period list) and its mating (the item class of the mob's mating list). Any of them may be missing: a dairy mob
// keeps no periods of its own. RenewMobPeriod makes a spare period of the species' period class new again for a list
// in the spare's own storage (RenewMobPeriodAs, RenewMobPeriodInPlace); without it a list makes every period afresh.
struct TMobSpeciesClasses {
  TUndoClass Mob = nullptr;
  std::unique_ptr<TPeriod> (*MobPeriod)(TPeriodList& AList) = nullptr;
  TUndoClass Mating = nullptr;
  bool (*RenewMobPeriod)(std::unique_ptr<TPeriod>& ASpare, TPeriodList& AList) = nullptr;
};

// A mob run clears its list and makes every period again on each of its passes: the periods of the last pass are
// made new in their own storage rather than freed and allocated again. The spare (a period of class TP, which no set
// or reader still holds) is destroyed and a TP is built in its place by the constructor a new period gets, so it is
// in every field exactly as a new one. False, the spare left as it is, when the spare is of another class. Should the
// constructor throw, the storage is freed and the spare left empty.
template <class TP>
bool RenewMobPeriodAs(std::unique_ptr<TPeriod>& ASpare, TPeriodList& AList) {
  const TPeriod& spare = *ASpare;
  if (typeid(spare) != typeid(TP)) return false;
  TP* old = static_cast<TP*>(ASpare.release());
  void* storage = old;
  old->~TP();
  try {
    ASpare.reset(::new (storage) TP(&AList));
  } catch (...) {
    ::operator delete(storage);
    throw;
  }
  return true;
}

// The same for a class that renews its own state (TMobPeriod::Renew): the spare is made new where it stands, without
// being destroyed and built again.
template <class TP>
bool RenewMobPeriodInPlace(std::unique_ptr<TPeriod>& ASpare, TPeriodList& /*AList*/) {
  TPeriod& spare = *ASpare;
  if (typeid(spare) != typeid(TP)) return false;
  static_cast<TP&>(spare).Renew();
  return true;
}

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
