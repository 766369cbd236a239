/*
 * Asks the species registry for sheep, beef and deer mobs and checks the classes and constants it
 * gives, then checks how periods are recycled between runs. The first test builds a farm from a
 * start month and a hemisphere flag and follows the objects downward: the mob, its mob class, a
 * mating added to it and a period added to its list. The second fills a period with figures,
 * clears the list for a new run and compares the period handed out next with one the registry
 * makes outside the list.
 */
#include "model/stock/mob_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/stock/beef.h"
#include "model/stock/beef_mating.h"
#include "model/stock/beef_mob_period.h"
#include "model/stock/breed_object.h"
#include "model/stock/deer.h"
#include "model/stock/deer_mating.h"
#include "model/stock/deer_mob_period.h"
#include "model/stock/kestrane_category.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "model/stock/sheep_mating.h"
#include "model/stock/sheep_mob_period.h"
#include "support/livestock_farm.h"
#include "support/test_mob_period.h"

// The program's species as the registry makes them: each mob's class, stock class and constants follow its species
// and the farm's hemisphere, and its first mating falls in the run's first year unless the run starts after its
// month.
TEST(MobSpeciesRegistry, TheProgramsSpeciesStartWithTheirDefaults) {
  // The mating dates depend on both the start month and the hemisphere. Sheep mate on 16 April, so
  // a run from July 2020 has its first mating in 2021 and a run from March 2020 has it in 2020. In
  // the UK the day is 16 October, so July 2020 gives 2020 and November 2020 gives 2021.
  const struct {
    const char* Name;
    TSpecies Species;
    bool UK;
    int StartCode;
    // Class records are compared by address, so a subclass does not pass for the class named here.
    const TUndoClassInfo* Mob;
    const TUndoClassInfo* Mating;
    TBreedType Breed;
    TSexType Sex;
    TKestraneCategory Category;
    int LactDays;
    double MateDate;
    // Differs from Breed where the mob's own breed follows the hemisphere: a UK beef mob is
    // brUKBeef4, while its mate's sire breed stays brBeefType.
    TBreedType MateSire;
    int Decimals, RangeMax;
    float IParam, Green, Dead, UnitsPerBin;
  } kCases[] = {
      {"sheep", spSheep, false, 202007, &TSheep::ClassInfo(), &TSheepMating::ClassInfo(), brRomney, sxEwe, kcFlock,
       90, EncodeDate(2021, 4, 16), brRomney, 1, 100, 0.00057f, 0.9f, 0.1f, 1},
      {"sheep, run from March", spSheep, false, 202003, &TSheep::ClassInfo(), &TSheepMating::ClassInfo(), brRomney,
       sxEwe, kcFlock, 90, EncodeDate(2020, 4, 16), brRomney, 1, 100, 0.00057f, 0.9f, 0.1f, 1},
      {"UK sheep", spSheep, true, 202007, &TSheep::ClassInfo(), &TSheepMating::ClassInfo(), brUKSheep1, sxEwe,
       kcFlock, 90, EncodeDate(2020, 10, 16), brRomney, 1, 100, 0.00057f, 0.9f, 0.1f, 1},
      {"UK sheep, run from November", spSheep, true, 202011, &TSheep::ClassInfo(), &TSheepMating::ClassInfo(),
       brUKSheep1, sxEwe, kcFlock, 90, EncodeDate(2021, 10, 16), brRomney, 1, 100, 0.00057f, 0.9f, 0.1f, 1},
      {"beef", spBeef, false, 202007, &TBeef::ClassInfo(), &TBeefMating::ClassInfo(), brBeefType, sxHeifer, kcBeef,
       154, EncodeDate(2020, 11, 6), brBeefType, 0, 1000, 0.0004f, 0.7f, 0.2f, 10},
      {"beef, run from December", spBeef, false, 202012, &TBeef::ClassInfo(), &TBeefMating::ClassInfo(), brBeefType,
       sxHeifer, kcBeef, 154, EncodeDate(2021, 11, 6), brBeefType, 0, 1000, 0.0004f, 0.7f, 0.2f, 10},
      {"UK beef", spBeef, true, 202007, &TBeef::ClassInfo(), &TBeefMating::ClassInfo(), brUKBeef4, sxHeifer, kcBeef,
       154, EncodeDate(2021, 5, 6), brBeefType, 0, 1000, 0.0004f, 0.7f, 0.2f, 10},
      {"deer", spDeer, false, 202007, &TDeer::ClassInfo(), &TDeerMating::ClassInfo(), brRedDeer, sxHind, kcRed, 112,
       EncodeDate(2021, 4, 1), brRedDeer, 0, 300, 0.00057f, 0.8f, 0.2f, 3},
      {"UK deer", spDeer, true, 202007, &TDeer::ClassInfo(), &TDeerMating::ClassInfo(), brRedDeer, sxHind, kcRed, 112,
       EncodeDate(2020, 10, 1), brRedDeer, 0, 300, 0.00057f, 0.8f, 0.2f, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Declared before the mob, which is made with a pointer to the farm's plan; locals are
    // destroyed in reverse order, so the plan outlives the mob.
    TSpeciesFarm farm(c.StartCode, c.UK);
    std::unique_ptr<TMob> mob = TMobSpeciesRegistry::NewMob(c.Species, &farm.Plan);
    EXPECT_EQ(&mob->GetClass(), c.Mob);
    EXPECT_EQ(mob->GetSpecies(), c.Species);
    const TMobClass& mobClass = mob->GetMobClass();
    EXPECT_EQ(mobClass.GetSireBreed().GetBreed(), c.Breed);
    EXPECT_EQ(mobClass.GetDamBreed().GetBreed(), c.Breed);
    EXPECT_EQ(mobClass.GetSex().GetSex(), c.Sex);
    EXPECT_EQ(mobClass.GetCategory(), c.Category);
    EXPECT_EQ(mob->GetDisplayLwtDecimals(), c.Decimals);
    EXPECT_EQ(mob->GetDisplayRangeMax(), c.RangeMax);
    EXPECT_FLOAT_EQ(mob->GetIParam(), c.IParam);
    EXPECT_FLOAT_EQ(mob->GetPreferenceGreen(), c.Green);
    EXPECT_FLOAT_EQ(mob->GetPreferenceDead(), c.Dead);
    EXPECT_FLOAT_EQ(mob->GetUnitsPerBin(), c.UnitsPerBin);
    // No species, date or length is passed in, so the figures checked below have to come from the
    // mob and its farm.
    TMating* mating = mob->GetMatings()->AddMating();
    EXPECT_EQ(&mating->GetClass(), c.Mating);
    EXPECT_EQ(mating->GetLactDays(), c.LactDays);
    EXPECT_EQ(mating->GetMateDate(), c.MateDate);
    // A UK farm keeps the mate record's own sire breed for sheep.
    if (!c.UK || c.Species != spSheep) {
      EXPECT_EQ(mating->GetMate().GetSireBreed().GetBreed(), c.MateSire);
    }
    TMobPeriod& period = mob->GetMobPeriods().GetAllUnits()->Add();
    // Add returns the base type, so the class is tested by a cast. Unlike the address comparisons
    // above, this also accepts a class derived from the expected one.
    const bool periodClass = c.Species == spSheep   ? dynamic_cast<TSheepMobPeriod*>(&period) != nullptr
                             : c.Species == spBeef ? dynamic_cast<TBeefMobPeriod*>(&period) != nullptr
                                                   : dynamic_cast<TDeerMobPeriod*>(&period) != nullptr;
    EXPECT_TRUE(periodClass);
  }
}

// A run clears its list and makes its periods again: each species' period is made new in the storage of the last
// run's, reading as a new period does (its ages too, once it has other dates), and a spare of a class registered for
// the species since is freed instead.
TEST(MobSpeciesRegistry, ARunsPeriodsAreMadeNewInTheLastRunsStorage) {
  for (const TSpecies species : {spSheep, spBeef, spDeer}) {
    SCOPED_TRACE(static_cast<int>(species));
    TSpeciesFarm farm;
    std::unique_ptr<TMob> mob = TMobSpeciesRegistry::NewMob(species, &farm.Plan);
    TMobPeriodList& list = *mob->GetMobPeriods().GetAllUnits();
    // With a single age and a start age of 14 months, a period's age follows from its date, which
    // the age checks at the end of the loop depend on.
    mob->SetMixedAge(false);
    mob->SetStartAge(14);
    // Each figure is set to something a new period would not be expected to hold, in the nested
    // young, feed and event objects too, so a value left behind shows up in the comparison.
    TMobPeriod& used = list.Add();
    used.SetStartDate(EncodeDate(2020, 7, 1));
    used.SetEndDate(EncodeDate(2020, 7, 10));
    used.SetNumber(40);
    used.SetInitialNumber(42);
    used.SetStartLiveWt(61);
    used.SetInitialLiveWt(60);
    used.SetStartFleeceWt(2);
    used.SetBodyWtGain(0.2f);
    used.SetPregPct(80);
    used.SetUnitIndex(2);
    used.GetOffspringMale().SetNumber(12);
    used.GetSuppField().SetDailyMEPerHead(3);
    used.GetEvents().GetSold().NumberInc(5);
    // Both figures are worked out on request. They are read here, before the clear, so that a
    // result kept from the old dates would be caught below.
    const float usedAge = used.GetAgeMonths(ppStart);
    used.GetDailyMEPerHead(efTotal, ppMean, false);
    // Only the address is needed from here on; the old period must not be read through this
    // pointer or through used once the list is cleared.
    const TPeriod* storage = &used;
    list.ClearForRun();
    EXPECT_EQ(list.GetCount(), 0);
    TMobPeriod& renewed = list.Add();
    EXPECT_EQ(&renewed, storage);
    // The yardstick is given the list but does not join it: the unique_ptr owns it, and the count
    // checked below is still 1.
    const std::unique_ptr<TPeriod> fresh = TMobSpeciesRegistry::NewMobPeriod(species, list);
    auto& made = static_cast<TMobPeriod&>(*fresh);
    // Compares the exact run-time types, so a base or derived class in the old storage would fail.
    EXPECT_TRUE(typeid(renewed) == typeid(made));
    EXPECT_EQ(renewed.GetStartDateInt(), 0);
    EXPECT_EQ(renewed.GetDays(), 0);
    EXPECT_EQ(list.GetCount(), 1);
    // Every figure reads as the new period's, before and after the next run gives both the same dates: a period a
    // month later, whose age the renewed one must not answer from the dates it held.
    for (const bool dated : {false, true}) {
      // The first round compares both periods undated, the second with both set to 1 to 10 August.
      SCOPED_TRACE(dated);
      if (dated)
        for (TMobPeriod* period : {&renewed, &made}) {
          period->SetStartDate(EncodeDate(2020, 8, 1));
          period->SetEndDate(EncodeDate(2020, 8, 10));
        }
      EXPECT_EQ(renewed.GetNumber(), made.GetNumber());
      EXPECT_EQ(renewed.GetInitialNumber(), made.GetInitialNumber());
      EXPECT_EQ(renewed.GetStartLiveWt(), made.GetStartLiveWt());
      EXPECT_EQ(renewed.GetInitialLiveWt(), made.GetInitialLiveWt());
      EXPECT_EQ(renewed.GetStartFleeceWt(), made.GetStartFleeceWt());
      EXPECT_EQ(renewed.GetBodyWtGain(), made.GetBodyWtGain());
      EXPECT_EQ(renewed.GetPregPct(), made.GetPregPct());
      EXPECT_EQ(renewed.GetUnitIndex(), made.GetUnitIndex());
      EXPECT_EQ(renewed.GetOffspringMale().GetNumber(), made.GetOffspringMale().GetNumber());
      EXPECT_EQ(renewed.GetSuppField().GetDailyMEPerHead(), made.GetSuppField().GetDailyMEPerHead());
      EXPECT_EQ(renewed.GetEvents().GetSold().GetNumber(), made.GetEvents().GetSold().GetNumber());
      // Only presence is compared, since two separate periods need not share the same object.
      EXPECT_EQ(renewed.GetEventsAdult() == nullptr, made.GetEventsAdult() == nullptr);
      EXPECT_EQ(renewed.GetEndLiveWt(), made.GetEndLiveWt());
      EXPECT_EQ(renewed.GetDailyMEPerHead(efTotal, ppMean, false), made.GetDailyMEPerHead(efTotal, ppMean, false));
      EXPECT_EQ(renewed.GetAgeMonths(ppStart), made.GetAgeMonths(ppStart));
      EXPECT_EQ(renewed.GetAgeMonths(ppFinish), made.GetAgeMonths(ppFinish));
    }
    // Matching the new period is not enough if age ignored the date altogether: the first reading
    // was for 1 July and this one is for 1 August, so the two must differ.
    EXPECT_NE(renewed.GetAgeMonths(ppStart), usedAge);

    // Puts the renewed period back as a spare of the species' usual class, just before another
    // class is registered. The references to it are not used after this.
    list.ClearForRun();
    // Held in a local object inside the loop, so the replacement ends with this round and the next
    // species starts from its usual registration.
    const TScopedMobSpecies other(species, {nullptr, &TTestMobPeriod::Make, nullptr,
                                            &RenewMobPeriodAs<TTestMobPeriod>});
    // Handing out the spare in storage would give the old class and make this cast null.
    EXPECT_NE(dynamic_cast<TTestMobPeriod*>(&list.Add()), nullptr);
  }
}
