/*
 * Keeps one table of class entries, indexed by species number, that the lookup and both factory
 * methods read and registration overwrites. It is a static inside a function, so it is built on
 * the first call, even when that call comes from another file's static initialisation. A lookup
 * outside the table yields an empty entry rather than an error, and the factories turn a missing
 * class into an exception.
 */
#include "model/stock/mob_registry.h"

#include <array>
#include <stdexcept>
#include <string>

#include "model/periods/period.h"
#include "model/stock/beef.h"
#include "model/stock/beef_mating.h"
#include "model/stock/beef_mob_period.h"
#include "model/stock/deer.h"
#include "model/stock/deer_mating.h"
#include "model/stock/deer_mob_period.h"
#include "model/stock/mob.h"
#include "model/stock/sheep.h"
#include "model/stock/sheep_mating.h"
#include "model/stock/sheep_mob_period.h"

namespace {

// The program's own species, entered the first time the table is used. Dairy keeps the empty entry: its mobs and
// matings are of another kind.
std::array<TMobSpeciesClasses, kSpeciesCount> LivestockSpeciesClasses() {
  std::array<TMobSpeciesClasses, kSpeciesCount> table{};
  table[spSheep] = {&TSheep::ClassInfo(), &TSheepMobPeriod::Make, &TSheepMating::ClassInfo(),
                    &RenewMobPeriodInPlace<TSheepMobPeriod>};
  table[spBeef] = {&TBeef::ClassInfo(), &TBeefMobPeriod::Make, &TBeefMating::ClassInfo(),
                   &RenewMobPeriodInPlace<TBeefMobPeriod>};
  table[spDeer] = {&TDeer::ClassInfo(), &TDeerMobPeriod::Make, &TDeerMating::ClassInfo(),
                   &RenewMobPeriodInPlace<TDeerMobPeriod>};
  return table;
}

std::array<TMobSpeciesClasses, kSpeciesCount>& MobSpeciesTable() {
  static std::array<TMobSpeciesClasses, kSpeciesCount> table = LivestockSpeciesClasses();
  return table;
}

const TMobSpeciesClasses& MobSpeciesEntryOf(TSpecies ASpecies) {
  static const TMobSpeciesClasses kNone;
  // A negative value would wrap to a huge index, so the one upper bound test rejects it too.
  const auto index = static_cast<size_t>(ASpecies);
  return index < MobSpeciesTable().size() ? MobSpeciesTable()[index] : kNone;
}

std::string MobSpeciesText(TSpecies ASpecies) {
  std::string text = std::to_string(static_cast<int>(ASpecies));
  SpeciesToString(ASpecies, text);
  return text;
}

}  // namespace

void TMobSpeciesRegistry::Register(TSpecies ASpecies, const TMobSpeciesClasses& AClasses) {
  const auto index = static_cast<size_t>(ASpecies);
  if (index >= MobSpeciesTable().size()) throw std::logic_error("No such species: " + MobSpeciesText(ASpecies));
  // The whole entry is replaced, so a member left null drops the class registered before.
  // References handed out by Get point at this slot and see the change, which is why
  // TScopedMobSpecies keeps a copy.
  MobSpeciesTable()[index] = AClasses;
}

const TMobSpeciesClasses& TMobSpeciesRegistry::Get(TSpecies ASpecies) { return MobSpeciesEntryOf(ASpecies); }

std::unique_ptr<TMob> TMobSpeciesRegistry::NewMob(TSpecies ASpecies, TUndoObject* AParent) {
  const TUndoClass mobClass = MobSpeciesEntryOf(ASpecies).Mob;
  // New returns a plain TUndoObject, so this inheritance test is what makes the static_cast to
  // TMob below valid.
  if (!mobClass || !mobClass->InheritsFrom(TMob::ClassInfo()))
    throw std::logic_error("No mob class is registered for " + MobSpeciesText(ASpecies));
  std::unique_ptr<TUndoObject> object = mobClass->New(AParent);
  return std::unique_ptr<TMob>(static_cast<TMob*>(object.release()));
}

std::unique_ptr<TPeriod> TMobSpeciesRegistry::NewMobPeriod(TSpecies ASpecies, TPeriodList& AList) {
  const auto make = MobSpeciesEntryOf(ASpecies).MobPeriod;
  if (!make) throw std::logic_error("No mob period class is registered for " + MobSpeciesText(ASpecies));
  return make(AList);
}
