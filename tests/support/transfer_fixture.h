/*
 * Builds small in-memory farms on which a test can transfer stock between mobs, within a farm or
 * across two. A lookup runs from the farm set, which finds a farm by name and then its plan, to
 * the plan, which finds an enterprise, and on to the enterprise, which finds the mob. Plans own
 * their enterprises and enterprises their mobs, while the farm set only points at farms held
 * elsewhere. The plan and farm set pointers are handed down as each child is added, so a parent's
 * must be set before its children are made.
 */
#pragma once

// Farms, plans, enterprises and mobs for transfer tests: fakes of the owner queries holding real event lists.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/day_number.h"
#include "common/persist/stream_version.h"
#include "model/calendar/calendar.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "model/calendar/month_range.h"
#include "model/events/mob_enterprise_query.h"
#include "model/events/mob_plan_query.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_farm_set.h"
#include "fake_clock.h"
#include "fake_event_mob.h"
#include "fake_plan_query.h"
#include "test_farm.h"

// An enterprise: a name and mobs it owns, named at month codes by their Names table.
class TFakeMobEnterprise : public TUndoObject, public TMobEnterpriseQuery, public TMobHolderQuery {
  UNDO_CLASS(TFakeMobEnterprise, TUndoObject)
public:
  explicit TFakeMobEnterprise(TUndoObject* AParent) : TUndoObject(AParent) {}

  std::string Name;
  TUndoObject* Plan = nullptr;
  const TTransferFarmSet* FarmSet = nullptr;
  // Held by pointer, so a mob keeps its address as the vector grows and the references AddMob
  // returns stay valid.
  std::vector<std::unique_ptr<TFakeEventMob>> Mobs;
  // Counts the mobs made by AddSpeciesMob; a direct AddMob leaves it alone.
  int Copies = 0;

  TFakeEventMob& AddMob(const std::string& AName) {
    Mobs.push_back(std::make_unique<TFakeEventMob>(this));
    TFakeEventMob& mob = *Mobs.back();
    mob.SetName(AName);
    mob.Enterprise = this;
    mob.Plan = Plan;
    mob.FarmSet = FarmSet;
    return mob;
  }

  std::string GetEnterpriseName() const override { return Name; }
  int GetMobCount() const override { return static_cast<int>(Mobs.size()); }
  TMobOwnerQuery* GetMobAt(int AIndex) const override { return Mobs.at(static_cast<size_t>(AIndex)).get(); }
  // The first mob added wins when two bear the same name at ACode.
  TMobOwnerQuery* FindMobByName(std::string_view AName, int ACode) const override {
    for (const auto& mob : Mobs)
      if (mob->GetMostRecentName(ACode) == AName) return mob.get();
    return nullptr;
  }
  // The extended name of a mob: its names at every code it has, joined by "/".
  TMobOwnerQuery* FindMobByExtendedName(std::string_view AName) const override {
    for (const auto& mob : Mobs) {
      std::string name = mob->GetName();
      for (const auto& [code, value] : mob->Names) name += "/" + value;
      if (name == AName) return mob.get();
    }
    return nullptr;
  }
  // The number goes on the name asked for, not on the last try: with "Ewes" and "Ewes 1" taken,
  // the answer is "Ewes 2". The code 999999 lies above month codes such as 202307.
  std::string UniqueMobName(std::string_view AName) const override {
    std::string name(AName);
    for (int n = 1; FindMobByName(name, 999999); ++n) name = std::string(AName) + " " + std::to_string(n);
    return name;
  }
  // Copies a mob into this enterprise. Plan and FarmSet come from this enterprise through AddMob,
  // not from the source, and the name is taken as it is, even if already in use. A source that is
  // not a TFakeEventMob throws std::bad_cast.
  TMobOwnerQuery* AddSpeciesMob(const TMobOwnerQuery& AMob) override {
    ++Copies;
    const auto& source = dynamic_cast<const TFakeEventMob&>(AMob);
    TFakeEventMob& mob = AddMob(source.GetName());
    mob.Species = source.Species;
    mob.Sex = source.Sex;
    mob.InitialUnit = source.InitialUnit;
    mob.Names = source.Names;
    // A named local, so that it lasts through the Assign below.
    TStreamVersionGuard version(ProgramVersion);
    mob.Events().Assign(source.Events());
    return &mob;
  }
  bool HoldsMob(const TUndoObject* AMob) const override {
    for (const auto& mob : Mobs)
      if (mob.get() == AMob) return true;
    return false;
  }
};

// A plan: farmlet units (from the fake plan) and enterprises it owns.
class TFakeMobPlan : public TFakePlanQuery, public TMobPlanQuery, public TEnterpriseOwnerQuery {
  UNDO_CLASS(TFakeMobPlan, TFakePlanQuery)
public:
  explicit TFakeMobPlan(TUndoObject* AParent) : TFakePlanQuery(AParent) {}

  std::vector<std::unique_ptr<TFakeMobEnterprise>> Enterprises;
  // Set before AddEnterprise: each enterprise copies the pointer when added, and later changes do
  // not reach it.
  const TTransferFarmSet* FarmSet = nullptr;

  TFakeMobEnterprise& AddEnterprise(const std::string& AName) {
    Enterprises.push_back(std::make_unique<TFakeMobEnterprise>(this));
    Enterprises.back()->Name = AName;
    Enterprises.back()->Plan = this;
    Enterprises.back()->FarmSet = FarmSet;
    return *Enterprises.back();
  }
  TUndoObject* FindEnterpriseByName(std::string_view AName) const override {
    for (const auto& e : Enterprises)
      if (e->Name == AName) return e.get();
    return nullptr;
  }
  // Answers the unit's index in the farmlet list, -1 when no unit has the name.
  int FindUnitByName(std::string_view AName) const override {
    for (int i = 0; i < Farmlets->Count(); ++i)
      if (Farmlets->GetUnit(i)->GetName() == AName) return i;
    return -1;
  }
  bool HoldsEnterprise(const TUndoObject* AEnterprise) const override {
    for (const auto& e : Enterprises)
      if (e.get() == AEnterprise) return true;
    return false;
  }
};

// One farm of the fake set: a calendar (run July 2023 - June 2024) and a plan.
struct TFakeTransferFarm {
  // Farm points at this object's own Cal and Plan is built on its Farm, so the object must stay
  // where it was made.
  explicit TFakeTransferFarm(const std::string& AName, const std::string& AScenario = "") : Scenario(AScenario) {
    Cal.GetRun().SetStart1Code(202307);
    Cal.GetRun().SetCount(12);
    Cal.GetDisplay().SetStart1Code(202307);
    Cal.GetDisplay().SetCount(12);
    Farm.Cal = &Cal;
    Farm.SetName(AName);
  }
  std::string Scenario;
  TCalendar Cal{nullptr};
  TTestFarm Farm;
  TFakeMobPlan Plan{&Farm};
};

// The open farms: exact names, the scenario's match first.
class TFakeTransferFarmSet : public TTransferFarmSet {
public:
  std::vector<TFakeTransferFarm*> Farms;

  // The first pass wants name and scenario, the second the name alone. With "Home" open under
  // scenarios "A" and "B", asking for "B" finds the second farm, and asking for "C" falls back to
  // the first.
  TUndoObject* FindBestMatch(std::string_view AName, std::string_view AScenario) const override {
    for (const bool scenario : {true, false})
      for (TFakeTransferFarm* f : Farms)
        if (f->Farm.GetName() == AName && (!scenario || f->Scenario == AScenario)) return &f->Farm;
    return nullptr;
  }
  // Farms are matched by address; one outside the set, or null, gives an empty name.
  std::string GetFarmName(const TUndoObject* AFarm) const override {
    for (TFakeTransferFarm* f : Farms)
      if (&f->Farm == AFarm) return f->Farm.GetName();
    return "";
  }
  std::string GetScenarioName(const TUndoObject* AFarm) const override {
    for (TFakeTransferFarm* f : Farms)
      if (&f->Farm == AFarm) return f->Scenario;
    return "";
  }
  TUndoObject* GetFarmPlan(TUndoObject* AFarm) const override {
    for (TFakeTransferFarm* f : Farms)
      if (&f->Farm == AFarm) return &f->Plan;
    return nullptr;
  }
};

// Farm "Home" with enterprise "Sheep" (mobs "Ewes" and "Hoggets") and enterprise "Beef" (mob "Steers"), and farm
// "Away" with enterprise "Sheep" (mob "Lambs"); both open. The clock stands in March 2024.
struct TTransferFixture {
  TTransferFixture() {
    Set.Farms = {&Home, &Away};
    // Before any enterprise is added, or the mobs would get a null farm set.
    Home.Plan.FarmSet = &Set;
    Away.Plan.FarmSet = &Set;
    TFakeMobEnterprise& sheep = Home.Plan.AddEnterprise("Sheep");
    Ewes = &sheep.AddMob("Ewes");
    Hoggets = &sheep.AddMob("Hoggets");
    Steers = &Home.Plan.AddEnterprise("Beef").AddMob("Steers");
    Lambs = &Away.Plan.AddEnterprise("Sheep").AddMob("Lambs");
    // All four share one pricing object; a mob that a test adds later needs its own Pricing set.
    for (TFakeEventMob* mob : {Ewes, Hoggets, Steers, Lambs}) mob->Pricing = &Pricing;
  }
  // Index 0 because the constructor adds "Sheep" first.
  TFakeMobEnterprise& HomeSheep() const { return *Home.Plan.Enterprises[0]; }

  TFakeClock Clock{EncodeDate(2024, 3, 15) + 0.5};
  // Pricing and Set stand before the farms, so they are destroyed after the mobs that point at
  // them.
  TFakeEventPricing Pricing;
  TFakeTransferFarmSet Set;
  TFakeTransferFarm Home{"Home"};
  TFakeTransferFarm Away{"Away"};
  TFakeEventMob* Ewes = nullptr;
  TFakeEventMob* Hoggets = nullptr;
  TFakeEventMob* Steers = nullptr;
  TFakeEventMob* Lambs = nullptr;
};
