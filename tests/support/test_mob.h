#pragma once

#include <memory>

#include "common/day_number.h"
#include "common/draw/tree_image.h"
#include "common/persist/undo_list.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_pricing_query.h"
#include "model/stock/mob.h"
#include "model/stock/mob_registry.h"
#include "platform/canvas/bitmap.h"
#include "fake_clock.h"  // beside this header, also for the fuzz targets
#include "fake_fill_plan.h"
#include "farm_set_env.h"
#include "test_farm.h"
#include "test_mating.h"
#include "test_mob_period.h"

// A mob of a test species: the species constants of sheep, beef, deer or dairy (units per bin 1, 10, 3, 1), an age
// class that follows the age (1 under 12 months, 2 under 24, else 3; mixed-age 3) unless a test fixes one, a 1 × 1
// icon, counters of icon draws, breed changes and change notices, and the pricing a test gives it. TTestSheepMob ...
// TTestDairyMob fix the species, so that the registry can build them from a parent alone.
class TTestMob : public TMob {
  UNDO_CLASS(TTestMob, TMob)
public:
  TTestMob(TUndoObject* AParent, TSpecies ASpecies) : TMob(AParent, ASpecies) {}

  int FixedAgeClass = 0;  // 0: by age
  int IconDraws = 0;
  int BreedChanges = 0;
  int Changes = 0;  // change notices raised by or reaching the mob, suppressed ones included
  const TEventPricingQuery* Pricing = nullptr;  // none: the mob's own answer

  void Change() override {
    ++Changes;
    TMob::Change();
  }

  const TEventPricingQuery* GetPricing() const override { return Pricing ? Pricing : TMob::GetPricing(); }
  void BreedChanged() override { ++BreedChanges; }
  void DrawTreeIcon(TTreeImage& AImage) override {
    ++IconDraws;
    AImage.SetBitmap(TBitmap(1, 1));
  }
  int GetAgeClass(int ACode) const override {
    if (FixedAgeClass != 0) return FixedAgeClass;
    const int age = GetAge1(ACode);
    return age < 12 ? 1 : age < 24 ? 2 : 3;
  }
  int GetDisplayLwtDecimals() const override { return GetSpecies() == spSheep ? 1 : 0; }
  int GetDisplayRangeMax() const override { return 100; }
  float GetIParam() const override { return GetSpecies() == spSheep ? 1.0f : 0.8f; }
  float GetPreferenceGreen() const override { return 1; }
  float GetPreferenceDead() const override { return 0.5f; }
  float GetUnitsPerBin() const override {
    switch (GetSpecies()) {
      case spBeef:
        return 10;
      case spDeer:
        return 3;
      default:
        return 1;
    }
  }
};

class TTestSheepMob : public TTestMob {
  UNDO_CLASS(TTestSheepMob, TTestMob)
public:
  explicit TTestSheepMob(TUndoObject* AParent) : TTestMob(AParent, spSheep) {}
};

class TTestBeefMob : public TTestMob {
  UNDO_CLASS(TTestBeefMob, TTestMob)
public:
  explicit TTestBeefMob(TUndoObject* AParent) : TTestMob(AParent, spBeef) {}
};

class TTestDeerMob : public TTestMob {
  UNDO_CLASS(TTestDeerMob, TTestMob)
public:
  explicit TTestDeerMob(TUndoObject* AParent) : TTestMob(AParent, spDeer) {}
};

class TTestDairyMob : public TTestMob {
  UNDO_CLASS(TTestDairyMob, TTestMob)
public:
  explicit TTestDairyMob(TUndoObject* AParent) : TTestMob(AParent, spDairy) {}
};

// The test species registered for a test's lifetime: the test mobs of each species with the test mob period and the
// test mating (dairy takes the beef mating and has no mob period class).
class TTestSpecies {
public:
  TTestSpecies()
      : FSheep(spSheep, {&TTestSheepMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}),
        FBeef(spBeef, {&TTestBeefMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}),
        FDeer(spDeer, {&TTestDeerMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}),
        FDairy(spDairy, {&TTestDairyMob::ClassInfo(), nullptr, &TTestMating::ClassInfo()}) {}

private:
  TScopedMobSpecies FSheep, FBeef, FDeer, FDairy;
};

// Mobs of the test species in a list under a test plan (TFakeFillPlan: its farmlets, and the answers of a plan without
// expense plan or supplements until a test sets them) of a test farm whose run and display ranges start at AStartCode
// and last ACount months; the global set of open farms (whose mob run the mobs' period lists fill through) and a
// settings store are installed and the clock fixed.
class TMobFixture {
public:
  explicit TMobFixture(int AStartCode = 202007, int ACount = 12) {
    Cal.GetRun().SetStart1Code(AStartCode);
    Cal.GetRun().SetCount(ACount);
    Cal.GetDisplay().SetStart1Code(AStartCode);
    Cal.GetDisplay().SetCount(ACount);
    Farm.Cal = &Cal;
    Mobs = std::make_unique<TUndoList>(&Plan, &TTestSheepMob::ClassInfo());
  }
  TMobFixture(const TMobFixture&) = delete;
  TMobFixture& operator=(const TMobFixture&) = delete;

  TTestMob& AddMob(TSpecies ASpecies = spSheep, const char* AName = "Ewes") {
    auto* mob = static_cast<TTestMob*>(Mobs->Add(TMobSpeciesRegistry::NewMob(ASpecies, Mobs.get())));
    mob->GetNames().SetByCode(Cal.GetRun().GetStart1Code(), AName);
    return *mob;
  }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TTestSpecies Species;
  TCalendar Cal{nullptr};
  TTestFarm Farm;
  TFakeFillPlan Plan{&Farm};
  std::unique_ptr<TUndoList> Mobs;
};
