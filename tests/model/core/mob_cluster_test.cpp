/*
 * Checks how the open farms' set runs mobs that depend on each other as one cluster. Reading a
 * stale all-units period list gathers the linked mobs and runs them pass after pass until their
 * results are stable or a limit is reached. Most tests use a fixture whose mobs record each run in
 * a shared script instead of simulating anything; a step in that script can disturb stability,
 * alter a transfer or throw. Other tests only build a cluster, to check which mobs join and in
 * what order. The last one runs unscripted mobs on two farms through a transfer.
 */
#include "model/core/mob_cluster.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/general.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_count.h"
#include "model/events/mating_numbers.h"
#include "model/events/dispose_age.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_registry.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/stability.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/test_mating.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

namespace {

// What one run of a scripted mob saw.
struct TRunRecord {
  TMob* Mob;
  // True in the first pass of a cluster run and false in the passes after it.
  bool FirstTime;
  bool ListRunning;   // the mob's all-units list held running
  bool MobSuppressed;
  bool SetSuppressed;  // the set of open farms' notices suppressed
  // How many busy cursors were open during the run; 0 if the script has no cursor to ask.
  int CursorDepth;
};

// The runs of the scripted mobs, and what each run does besides recording itself: AStep(mob, the mob's run number
// from 0).
struct TRunScript {
  std::vector<TRunRecord> Runs;
  // May be empty, in which case a run only records itself and lays its period.
  std::function<void(TMob& AMob, int ARun)> Step;
  TFakeBusyCursor* Cursor = nullptr;
};
// A global because mobs are made through the species registry, which passes them just a parent.
// The fixture sets it before mobs exist; RunMob reads it without a null check, so no scripted mob
// may run outside the fixture's life.
TRunScript* GScript = nullptr;

// A mob whose run records itself in the script, lays one period over the run range and does the script's step.
class TScriptedMob : public TTestMob {
  UNDO_CLASS(TScriptedMob, TTestMob)
public:
  TScriptedMob(TUndoObject* AParent, TSpecies ASpecies) : TTestMob(AParent, ASpecies) {}

  // Counts this mob's runs across cluster runs too, so a test that wants the step to start from 0
  // again has to reset it.
  int RunCount = 0;

  void RunMob(bool AFirstTime, bool /*AConstrain*/, bool /*AGatherNumbers*/) override {
    TMobPeriodList& list = *GetMobPeriods().GetAllUnits();
    // Recorded before anything else, so a run whose step throws still shows up in the list.
    GScript->Runs.push_back({this, AFirstTime, list.GetRunning(), GetSuppressed(), GetFarmData().GetSuppressed(),
                             GScript->Cursor ? GScript->Cursor->Depth : 0});
    // Each pass fills the list anew; without this the periods of earlier passes would pile up,
    // three after a stable run instead of one.
    list.Clear();
    const TMonthRange& run = GetCal()->GetRun();
    // The end date is inclusive, hence the + 1: 1 July 2020 to 30 June 2021 is a difference of 364
    // and a length of 365 days.
    AddTestMobPeriod(list, run.GetStartDate(), run.GetEndDateInt() - run.GetStartDateInt() + 1, 100, 100, 50, 0, 0);
    // Counted before the step, so a step that throws does not get the same number again in a later
    // run.
    const int runNumber = RunCount++;
    if (GScript->Step) GScript->Step(*this, runNumber);
  }
};

// Fixes the species so that the constructor takes a parent alone, the form in which the registered
// class is created.
class TScriptedSheep : public TScriptedMob {
  UNDO_CLASS(TScriptedSheep, TScriptedMob)
public:
  explicit TScriptedSheep(TUndoObject* AParent) : TScriptedMob(AParent, spSheep) {}
};

class TScriptedDairy : public TScriptedMob {
  UNDO_CLASS(TScriptedDairy, TScriptedMob)
public:
  explicit TScriptedDairy(TUndoObject* AParent) : TScriptedMob(AParent, spDairy) {}
};

// Two open farms, "Home" and "Away", each with an enterprise "Sheep", run July 2020 to June 2021; their mobs are
// scripted mobs.
class MobClusterTest : public ::testing::Test {
protected:
  MobClusterTest() {
    // Comes before the farms are added, so the script is there for whatever mobs they come to
    // hold.
    GScript = &Script;
    Script.Cursor = &Cursor;
    Home = &AddFarm("Home");
    Away = &AddFarm("Away");
    HomeSheep = &AddEnterprise(*Home);
    AwaySheep = &AddEnterprise(*Away);
  }
  // The body runs before the members are destroyed, so the global never points to a Script that is
  // gone.
  ~MobClusterTest() override { GScript = nullptr; }

  TFarm& AddFarm(const std::string& AName) { return AddOpenFarm(Env.Set(), AName, 202007, 12); }
  static TEnterprise& AddEnterprise(TFarm& AFarm) { return AddFarmEnterprise(AFarm, spSheep, "Sheep"); }
  static TScriptedMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, TSpecies ASpecies = spSheep) {
    TMobList& list = AEnterprise.GetMobs();
    // Made through the registry as the program makes its mobs. The cast holds because the fixture
    // registers scripted classes for the two species used, sheep and dairy; another species would
    // need its own registration.
    auto& mob = *static_cast<TScriptedMob*>(list.Add(TMobSpeciesRegistry::NewMob(ASpecies, &list)));
    mob.GetNames().SetByCode(202007, AName);
    return mob;
  }
  // A transfer out of AFrom of 20 adults on 16 October 2020 to the destination named ADest ("[farm] enterprise:
  // mob").
  static TTransferOut& TransferOut(TMob& AFrom, const std::string& ADest) {
    auto& out = *static_cast<TTransferOut*>(AFrom.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
    out.SetEventDate(EncodeDate(2020, 10, 16));
    out.GetDest().SetName(ADest);
    out.GetAdult().SetModelNum(20);
    // Comes last, so the event sets are refreshed with the date, destination and number already in
    // place.
    AFrom.GetEvents().RefreshSets();
    return out;
  }
  // A mating of ADam on 20 July 2020, weaned in March 2021 into AMale and AFemale.
  static TMating& WeanInto(TMob& ADam, TMob* AMale, TMob* AFemale) {
    // A dairy mob's matings are made by its list as stored ones are.
    TMating& mating = *static_cast<TMating*>(ADam.GetMatings()->AddItem());
    mating.SetMateDate(EncodeDate(2020, 7, 20));
    // Either destination may be null, as in the test that needs a mating without any.
    mating.GetWean().SetMobMale(AMale);
    mating.GetWean().SetMobFemale(AFemale);
    return mating;
  }
  // Gathers a cluster without running it and returns its mobs in the order they joined, starting
  // with AMob itself.
  std::vector<TMob*> Build(TMob& AMob) {
    TMobCluster& cluster = Env.Set().GetCluster();
    cluster.BuildAroundMob(&AMob);
    std::vector<TMob*> mobs;
    for (int i = 0; i < cluster.Count(); ++i) mobs.push_back(cluster.GetMob(i));
    return mobs;
  }
  // The list whose filling runs the cluster; the lists of single farmlets are derived from it.
  static TMobPeriodList& AllUnits(TMob& AMob) { return *AMob.GetMobPeriods().GetAllUnits(); }
  // Reads the mob's all-units list, which runs its cluster when the list is stale.
  static void Read(TMob& AMob) { AllUnits(AMob).GetAll(); }
  // The runs recorded since the last call.
  std::vector<TRunRecord> TakeRuns() {
    // Swapping with an empty vector also clears the record, so the next call returns new runs
    // only.
    std::vector<TRunRecord> runs;
    runs.swap(Script.Runs);
    return runs;
  }

  // These members are built in this order and before the constructor's body, so the clock, the
  // farm set and the species classes are ready when the farms are added. They go in reverse, which
  // removes the registrations before the farms.
  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TScopedMobSpecies Sheep{spSheep, {&TScriptedSheep::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  TScopedMobSpecies Dairy{spDairy, {&TScriptedDairy::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  TFakeBusyCursor Cursor;
  TRunScript Script;
  TFarm* Home = nullptr;
  TFarm* Away = nullptr;
  TEnterprise* HomeSheep = nullptr;
  TEnterprise* AwaySheep = nullptr;
};

}  // namespace

TEST_F(MobClusterTest, ALoneStableMobRunsThreePassesHeldRunningAndSuppressedTheFirstWithFirstTime) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  int treeChanges = 0;
  Env.Set().SetOnTreeChange([&treeChanges](TFarmData&) { ++treeChanges; });
  Read(ewes);
  const std::vector<TRunRecord> runs = TakeRuns();
  // Three passes are the least a cluster takes here, even when nothing is ever unstable.
  ASSERT_EQ(runs.size(), 3u);
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].Mob, &ewes);
    EXPECT_EQ(runs[i].FirstTime, i == 0);
    EXPECT_TRUE(runs[i].ListRunning);
    EXPECT_TRUE(runs[i].MobSuppressed);
    EXPECT_TRUE(runs[i].SetSuppressed);
    EXPECT_EQ(runs[i].CursorDepth, 1);
  }
  EXPECT_TRUE(AllUnits(ewes).GetIntact());
  EXPECT_FALSE(AllUnits(ewes).GetRunning());
  EXPECT_EQ(AllUnits(ewes).GetAll().GetCount(), 1);
  EXPECT_FALSE(ewes.GetSuppressed());
  EXPECT_FALSE(Env.Set().GetSuppressed());
  // One busy cursor spans the whole cluster run, not one for each pass.
  EXPECT_EQ(Cursor.Begun, 1);
  EXPECT_EQ(Cursor.Depth, 0);
  // The unstable flag was clear before and after, so there was no change for the tree to show.
  EXPECT_EQ(treeChanges, 0);

  // The list is intact now, so reading it runs nothing; only the Touch below makes it stale and
  // brings another three passes.
  Read(ewes);
  EXPECT_TRUE(TakeRuns().empty());
  ewes.Touch();
  Read(ewes);
  EXPECT_EQ(TakeRuns().size(), 3u);
}

TEST_F(MobClusterTest, PassesGoOnUntilStableAndFlagTheMobsAtTheLimitUnlessOnlyWeightsMove) {
  // Ewes transfer to Lambs on the other farm: reading Ewes runs both.
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& lambs = AddMob(*AwaySheep, "Lambs");
  TransferOut(ewes, "[Away] Sheep: Lambs");
  constexpr int kLimit = TMobCluster::kMaxPasses;
  const struct {
    const char* Name;
    // A pointer to the member function that picks the aspect, so one step can disturb a different
    // part of the stability record in each case.
    TStableItem& (TStability::*Aspect)();
    int UnstableRuns;  // Lambs' runs that leave the aspect unstable
    int Passes;
    bool Flagged;
  } kCases[] = {
      {"stable", &TStability::GetTransfers, 0, 3, false},
      {"weights settle in the fifth pass", &TStability::GetWeights, 5, 6, false},
      {"sales settle in the last pass", &TStability::GetSales, kLimit - 1, kLimit, false},
      {"transfers never settle", &TStability::GetTransfers, 99, kLimit, true},
      {"ageing never settles", &TStability::GetAgeing, 99, kLimit, true},
      {"weaning never settles", &TStability::GetWeaning, 99, kLimit, true},
      {"weights never settle", &TStability::GetWeights, 99, kLimit, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    int treeChanges = 0;
    Env.Set().SetOnTreeChange([&treeChanges](TFarmData&) { ++treeChanges; });
    Script.Step = [&c](TMob& AMob, int ARun) {
      // The mob reports where the set's record is: the run's stability query.
      if (AMob.GetName() == "Lambs" && ARun < c.UnstableRuns) (AMob.GetRunStability().*c.Aspect)().MakeUnstable();
    };
    // The step compares the run number with UnstableRuns, so both counts must start at 0 in each
    // case.
    ewes.RunCount = lambs.RunCount = 0;
    ewes.Touch();
    lambs.Touch();
    Read(ewes);
    const std::vector<TRunRecord> runs = TakeRuns();
    // Two mobs run in each pass, Ewes at the even positions and Lambs at the odd ones, as the
    // cluster gathered them.
    ASSERT_EQ(runs.size(), static_cast<size_t>(2 * c.Passes));
    for (int pass = 0; pass < c.Passes; ++pass) {
      EXPECT_EQ(runs[2 * pass].Mob, &ewes);
      EXPECT_EQ(runs[2 * pass + 1].Mob, &lambs);
    }
    EXPECT_EQ(ewes.GetUnstable(), c.Flagged);
    EXPECT_EQ(lambs.GetUnstable(), c.Flagged);
    EXPECT_TRUE(AllUnits(lambs).GetIntact());
    // Both mobs change their flag, yet the set reports the tree change once for the whole run.
    EXPECT_EQ(treeChanges, c.Flagged ? 1 : 0);
    // The next run starts with every flag clear.
    Script.Step = nullptr;
    // Touching Ewes is enough: its transfer draws Lambs into the cluster, so the flags of both are
    // cleared.
    ewes.Touch();
    Read(ewes);
    TakeRuns();
    EXPECT_FALSE(ewes.GetUnstable());
    EXPECT_FALSE(lambs.GetUnstable());
  }
}

// Passes whose exchanged state alternates (here a weight a transfer passes on: 40.5, 40, 40.5 kg...) end on the least
// state of the cycle; a second run, which starts from that state, takes as many passes and ends on it too.
TEST_F(MobClusterTest, PassesThatCycleEndOnTheLeastStateOfTheCycleAndAnotherRunEndsThere) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& lambs = AddMob(*AwaySheep, "Lambs");
  TTransferOut& out = TransferOut(ewes, "[Away] Sheep: Lambs");
  std::vector<float> left;
  Script.Step = [&](TMob& AMob, int) {
    if (&AMob != &ewes) return;
    // Flips the weight in each pass, so the state never repeats from one pass to the next but does
    // repeat every second one. 40.5 is exact in binary, so the comparison is reliable.
    out.GetAdult().SetActualLiveWt(out.GetAdult().GetActualLiveWt() == 40.5f ? 40 : 40.5f);
    left.push_back(out.GetAdult().GetActualLiveWt());
  };
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    left.clear();
    ewes.Touch();
    lambs.Touch();
    Read(ewes);
    TakeRuns();
    // Pass 3 brings back the state of pass 1, which closes the cycle; the run goes on to pass 4 to
    // stop on 40, the lesser of the two. The second run starts from 40, so its first flip gives
    // 40.5 and the sequence is the same.
    EXPECT_EQ(left, (std::vector<float>{40.5f, 40, 40.5f, 40}));
    EXPECT_EQ(Env.Set().GetCluster().GetPasses(), 4);
    // A cycle ended on its chosen state counts as settled, so no mob is flagged although the
    // passes never agreed.
    EXPECT_TRUE(Env.Set().GetCluster().GetSettled());
    EXPECT_FALSE(ewes.GetUnstable());
  }
}

TEST_F(MobClusterTest, AFailingPassStillFinishesEveryMobAndPropagatesWithoutATreeChange) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& lambs = AddMob(*AwaySheep, "Lambs");
  TransferOut(ewes, "[Away] Sheep: Lambs");
  lambs.SetUnstable(true);  // cleared by the run: the tree changes
  int treeChanges = 0;
  Env.Set().SetOnTreeChange([&treeChanges](TFarmData&) { ++treeChanges; });
  Script.Step = [](TMob& AMob, int ARun) {
    // Run 1 is Lambs' second, so the first pass completes and the failure comes at the end of the
    // second.
    if (AMob.GetName() == "Lambs" && ARun == 1) throw std::runtime_error("run failed");
  };
  EXPECT_THROW(Read(ewes), std::runtime_error);
  // Ewes and Lambs in pass 1, then Ewes and the failing Lambs in pass 2; no further pass starts
  // after the exception.
  EXPECT_EQ(TakeRuns().size(), 4u);
  for (TMob* mob : std::vector<TMob*>{&ewes, &lambs}) {
    EXPECT_FALSE(AllUnits(*mob).GetRunning());
    EXPECT_FALSE(mob->GetSuppressed());
  }
  // Lambs' list was marked intact; the list being read failed and fills again on its next read.
  EXPECT_TRUE(AllUnits(lambs).GetIntact());
  EXPECT_FALSE(AllUnits(ewes).GetIntact());
  EXPECT_FALSE(Env.Set().GetSuppressed());
  EXPECT_EQ(Cursor.Depth, 0);
  EXPECT_EQ(Cursor.Ended, Cursor.Begun);
  // The change is remembered on the set but its event is not fired, because the run ended in an
  // exception.
  EXPECT_TRUE(Env.Set().GetTreeChanged());
  EXPECT_EQ(treeChanges, 0);
}

TEST_F(MobClusterTest, AFarmletsListIsBuiltFromTheAllUnitsListWithoutACluster) {
  Home->GetPlan()->GetFarmlets().GetList().AddItem();
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  // Fills the all-units list first, as the farmlet's list is built from it; the runs this takes
  // are then thrown away so that the check below sees new ones only.
  Read(ewes);
  TakeRuns();
  TPeriodList& unit = *ewes.GetMobPeriods().GetUnitList(0);
  Env.Set().RunMobs(unit);
  EXPECT_TRUE(TakeRuns().empty());
  ASSERT_EQ(unit.GetCount(), 1);
  EXPECT_EQ(unit.GetItem(0)->GetStartDateInt(), AllUnits(ewes).GetItem(0)->GetStartDateInt());
  EXPECT_EQ(unit.GetItem(0)->GetEndDateInt(), AllUnits(ewes).GetItem(0)->GetEndDateInt());
}

TEST_F(MobClusterTest, OnlyAMobsPeriodListsRunAsMobs) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  // A list without a parent belongs to no mob, so there is nothing to build a cluster around.
  TMobPeriodList orphan(nullptr);
  // A stock period list belongs to a mob too, but it is of the wrong kind and is refused before
  // any mob runs.
  EXPECT_THROW(Env.Set().RunMobs(*ewes.GetStockPeriods().GetAllUnits()), std::logic_error);
  EXPECT_THROW(Env.Set().RunMobs(orphan), std::logic_error);
  EXPECT_TRUE(TakeRuns().empty());
}

TEST_F(MobClusterTest, TransfersGatherTheirDestinationsAndStaleSources) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& lambs = AddMob(*AwaySheep, "Lambs");
  TScriptedMob& wethers = AddMob(*AwaySheep, "Wethers");
  TransferOut(ewes, "[Away] Sheep: Lambs");
  EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes, &lambs}));
  // The link works from the receiving side as well: Lambs needs the figures of Ewes, which is
  // still stale.
  EXPECT_EQ(Build(lambs), (std::vector<TMob*>{&lambs, &ewes}));
  // An intact source already has its figures and need not run again, so Lambs stands alone.
  AllUnits(ewes).MarkAsIntact();
  EXPECT_EQ(Build(lambs), (std::vector<TMob*>{&lambs}));
  // Transfers both ways and a chain: each mob once, breadth first.
  TransferOut(lambs, "[Home] Sheep: Ewes");
  TransferOut(lambs, "[Away] Sheep: Wethers");
  // Lambs leads back to Ewes, which is in the cluster already and is not added twice, and then on
  // to Wethers.
  EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes, &lambs, &wethers}));
  // A null transfer out links nothing.
  for (TScriptedMob* mob : {&ewes, &lambs})
    for (int i = 0; i < mob->GetEvents().GetCount(); ++i) mob->GetEvents().GetEvent(i)->SetIsNull(true);
  // Ewes was marked intact above, which alone would keep it out. Making it stale again shows that
  // the null transfers are what cut the link.
  AllUnits(ewes).Touch();
  EXPECT_EQ(Build(lambs), (std::vector<TMob*>{&lambs}));
}

// The stale sources of a mob's transfers in join in the order of the farms, their enterprises and mobs, whatever order
// the mobs were gathered in, each once however many transfers it makes.
TEST_F(MobClusterTest, StaleSourcesJoinInTheOrderOfTheFarmsAndTheirMobs) {
  // The mobs of Away are added first although Home is the first farm, so the order of creation
  // cannot pass for the order of the farms.
  TScriptedMob& lambs = AddMob(*AwaySheep, "Lambs");
  TScriptedMob& wethers = AddMob(*AwaySheep, "Wethers");
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& hoggets = AddMob(*HomeSheep, "Hoggets");
  TransferOut(wethers, "[Away] Sheep: Lambs");
  TransferOut(hoggets, "[Away] Sheep: Lambs");
  TransferOut(hoggets, "[Away] Sheep: Lambs");
  TransferOut(ewes, "[Away] Sheep: Wethers");
  // Hoggets and Wethers both feed Lambs, and Hoggets comes first because Home precedes Away; its
  // two transfers count once. Ewes feeds only Wethers, so it joins a level later.
  EXPECT_EQ(Build(lambs), (std::vector<TMob*>{&lambs, &hoggets, &wethers, &ewes}));
  // A source made intact while others stay stale drops out alone.
  AllUnits(hoggets).MarkAsIntact();
  EXPECT_EQ(Build(lambs), (std::vector<TMob*>{&lambs, &wethers, &ewes}));
}

TEST_F(MobClusterTest, WeaningDestinationsAndTheirDamsAreFollowedExceptForDairy) {
  for (TEnterprise* enterprise : {HomeSheep, AwaySheep}) {
    // The second round puts dairy mobs into the other farm's enterprise, so the same matings are
    // checked for a species whose weanings are not followed.
    const TSpecies species = enterprise == HomeSheep ? spSheep : spDairy;
    SCOPED_TRACE(species);
    TScriptedMob& dams = AddMob(*enterprise, "Dams", species);
    TScriptedMob& rams = AddMob(*enterprise, "Rams", species);
    TScriptedMob& ewes = AddMob(*enterprise, "Ewes", species);
    WeanInto(dams, &rams, &ewes);
    if (species == spSheep) {
      EXPECT_EQ(Build(dams), (std::vector<TMob*>{&dams, &rams, &ewes}));
      // From Ewes the link goes back to the stale Dams, and from there to its other destination,
      // Rams.
      EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes, &dams, &rams}));
      AllUnits(dams).MarkAsIntact();
      // With Dams intact the way to Rams is closed too, since it leads through Dams.
      EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes}));
    } else {
      EXPECT_EQ(Build(dams), (std::vector<TMob*>{&dams}));
      EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes}));
    }
  }
}

TEST_F(MobClusterTest, LongTermLinksFollowAgeingAndUnstableSiblings) {
  Home->GetGeneral().SetLongTerm(true);
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& hoggets = AddMob(*HomeSheep, "Hoggets");
  TScriptedMob& rams = AddMob(*HomeSheep, "Rams");
  // Ewes age from Hoggets.
  ewes.SetOtherMob(&hoggets);
  ewes.SetOpenState(osAged);
  // Ageing links both ways: the source brings the mob that ages from it, and that mob brings its
  // stale source.
  EXPECT_EQ(Build(hoggets), (std::vector<TMob*>{&hoggets, &ewes}));
  EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes, &hoggets}));
  AllUnits(hoggets).MarkAsIntact();
  EXPECT_EQ(Build(ewes), (std::vector<TMob*>{&ewes}));
  // An unstable sibling counts only once it is gathered; an unstable mob gathers its whole enterprise.
  hoggets.SetUnstable(true);
  EXPECT_EQ(Build(rams), (std::vector<TMob*>{&rams}));
  rams.SetUnstable(true);
  // The two siblings join in the order of the enterprise's mob list, Ewes before Hoggets.
  EXPECT_EQ(Build(rams), (std::vector<TMob*>{&rams, &ewes, &hoggets}));
}

TEST_F(MobClusterTest, SettingUnstableMarksTheSetsTreeChanged) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  // Building the farms and mobs may have marked the tree already, so the mark is cleared before
  // the first check.
  Env.Set().SetTreeChanged(false);
  ewes.SetUnstable(false);
  EXPECT_FALSE(Env.Set().GetTreeChanged());
  ewes.SetUnstable(true);
  EXPECT_TRUE(Env.Set().GetTreeChanged());
  Env.Set().SetTreeChanged(false);
  // Setting the value it already has marks nothing; only a real change of the flag does.
  ewes.SetUnstable(true);
  EXPECT_FALSE(Env.Set().GetTreeChanged());
}

TEST_F(MobClusterTest, ChangedSaleMatedAndTransferNumbersReachTheSetsStabilityRecord) {
  TScriptedMob& ewes = AddMob(*HomeSheep, "Ewes");
  TScriptedMob& lambs = AddMob(*AwaySheep, "Lambs");
  TStability& stability = Env.Set().GetStability();

  auto& sale = *static_cast<TSale*>(ewes.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(EncodeDate(2020, 12, 5));
  // The check is switched on by hand, as no run is under way here to do it.
  sale.StabilityCheck = true;
  // Resets the record after the event is set up, so that only the change of number on the next
  // line can disturb it. The two parts below do the same.
  stability.MakeStable();
  sale.GetAdult().SetModelNum(12);
  EXPECT_TRUE(stability.GetSales().Unstable());
  // AsString gives a letter for each unstable aspect, so a lone "S" also shows that nothing but
  // sales was disturbed.
  EXPECT_EQ(stability.AsString(), "S");

  TMating& mating = WeanInto(ewes, nullptr, nullptr);
  stability.MakeStable();
  mating.GetNumbers().GetMate().SetMatedCount(30);
  EXPECT_EQ(stability.AsString(), "W");

  TTransferOut& out = TransferOut(ewes, "[Away] Sheep: Lambs");
  // The destination is given by name; resolving ties it to Lambs, so that UpdateDestEvent has an
  // event to pass the figures to.
  Env.Set().ResolveAllTransfers();
  stability.MakeStable();
  out.GetCacheMain().Set(25, 45, 0, 0);
  // No run has filled the cache, so the figures set by hand are declared ready here, before they
  // are passed on.
  out.CacheInitialised = true;
  out.UpdateDestEvent();
  EXPECT_TRUE(stability.GetTransfers().Unstable());
  // Lambs is on the other farm yet uses the same record: there is one for the set, which lets mobs
  // of different farms judge stability together.
  EXPECT_EQ(&lambs.GetRunStability(), &stability);
}

TEST(MobClusterRun, ATransferToAnotherOpenFarmRunsBothMobsInOneCluster) {
  TFakeClock clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv env;
  TTestSpecies species;
  int fills = 0;
  // The handler takes the place of the usual one, so it has to call RunMobs itself; without that
  // call no list would be filled.
  env.Set().SetOnRunMobs([&](TPeriodList& AList) {
    ++fills;
    env.Set().RunMobs(AList);
  });
  std::vector<TMob*> mobs;
  for (const char* name : {"Home", "Away"}) {
    TFarm& farm = AddOpenFarm(env.Set(), name, 202007, 12);
    TMob& mob = *AddFarmEnterprise(farm, spSheep, "Sheep").GetMobs().AddSpeciesItem(spSheep);
    mob.GetNames().SetByCode(202007, farm.GetName() == "Home" ? "Ewes" : "Lambs");
    TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
    adult.SetNumber(farm.GetName() == "Home" ? 100 : 50);
    adult.SetLiveWt(50);
    adult.SetLiveCV(0.1f);
    mobs.push_back(&mob);
  }
  TMob& ewes = *mobs[0];
  TMob& lambs = *mobs[1];
  auto& out = *static_cast<TTransferOut*>(ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  out.SetEventDate(EncodeDate(2020, 10, 16));
  out.SetRuleType(rtRandom);
  out.GetSell().SetVerb(svNumber);
  out.GetSell().SetNumber(20);
  out.GetDest().SetName("[Away] Sheep: Lambs");
  ewes.GetEvents().RefreshSets();
  // Runs after both farms and their mobs exist, since the destination is looked up by the name of
  // a farm, enterprise and mob.
  env.Set().ResolveAllTransfers();

  TMobPeriodList& ewesList = *ewes.GetMobPeriods().GetAllUnits();
  TMobPeriodList& lambsList = *lambs.GetMobPeriods().GetAllUnits();
  ewesList.RunIfNeeded();
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(env.Set().GetCluster().Count(), 2);
  EXPECT_TRUE(lambsList.GetIntact());
  // Before the transfer of 16 October Lambs has its opening 50; afterwards 50 + 20 = 70, while
  // Ewes falls from 100 to 80.
  EXPECT_EQ(lambsList.GetByDate(EncodeDate(2020, 9, 15))->GetNumber(), 50);
  EXPECT_EQ(lambsList.GetByDate(EncodeDate(2020, 11, 15))->GetNumber(), 70);
  EXPECT_EQ(lambsList.GetByDate(EncodeDate(2021, 6, 15))->GetNumber(), 70);
  EXPECT_EQ(ewesList.GetByDate(EncodeDate(2020, 11, 15))->GetNumber(), 80);
  // The run started for Ewes has filled this list too, so reading it starts no second one.
  lambsList.GetAll();
  EXPECT_EQ(fills, 1);

  // A new run leaves the results that follow from its mobs stale: the other farm's plan sums them again.
  TStockPeriodList& awayStock = *TPlan::GetOwnerPlan(&lambs)->GetStockPeriods()->GetAllUnits();
  awayStock.GetAll();
  ASSERT_TRUE(awayStock.GetIntact());
  // Ewes' list is still intact, so RunIfNeeded would do nothing here; the run has to be forced.
  ewesList.ForceRun(true);
  EXPECT_EQ(fills, 2);
  EXPECT_FALSE(awayStock.GetIntact());
}
