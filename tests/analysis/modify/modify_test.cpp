/*
 * Checks what the search tools have in common: month profiles, the items each tool lists, the
 * dialog texts, and how a running search behaves across threads. The item and text tests create
 * the tools on a small farm and compare them with figures read straight from the model. The thread
 * tests run a live weight search on a worker while a second thread reads under the profile and
 * model locks. Change notices stay pending until the main thread resumes them and the fake timers
 * are moved on. Stopping, undoing and failing searches are covered last.
 */
#include "analysis/modify/modify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analysis/modify/modify_class.h"
#include "analysis/modify/modify_lwt.h"
#include "analysis/modify/modify_nitrogen.h"
#include "analysis/modify/modify_numbers.h"
#include "analysis/modify/modify_pgr.h"
#include "analysis/modify/modify_sell.h"
#include "analysis/modify/modify_supp.h"
#include "analysis/plantools/farm_generator.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "modify_scene.h"
#include "platform/timer/timer_factory.h"
#include "support/fake_clock.h"
#include "support/fake_timer_factory.h"
#include "support/farm_set_env.h"

namespace modify_test {

TEST(ModifyProfile, KeepsStartAndEndValuesByMonthAndReadsZeroForAMonthNeverSet) {
  TModifyProfile profile;
  profile.SetStartValue(202607, 1.5f);
  profile.SetEndValue(202607, 2.5f);
  // SetValue writes start and end alike, which the two reads of August confirm.
  profile.SetValue(202608, 7);
  EXPECT_EQ(profile.GetStartValue(202607), 1.5f);
  EXPECT_EQ(profile.GetEndValue(202607), 2.5f);
  EXPECT_EQ(profile.GetStartValue(202608), 7);
  EXPECT_EQ(profile.GetEndValue(202608), 7);
  // Months without a value read 0 whether they lie after the set months, as here, or before them,
  // as December 2025 does.
  EXPECT_EQ(profile.GetStartValue(202609), 0);
  EXPECT_EQ(profile.GetEndValue(202512), 0);
}

// The items of every tool on the standard farm with the standard ewes (1000) and cows (100), display July to June.
TEST(ModifyItems, EachToolListsItsPlanObjectsWithAfterEqualToBefore) {
  TModifyScene scene({{0, 1000}, {2, 100}}, false);
  TPlan& plan = scene.Plan();
  const std::vector<int> codes = scene.DisplayCodes();
  ASSERT_EQ(codes.size(), 12u);
  ASSERT_EQ(codes.front(), 202607);

  std::vector<std::string> mobNames;
  for (int i = 0; i < plan.GetEnterprises().GetMobCount(); ++i)
    mobNames.push_back(plan.GetEnterprises().GetMob(i)->LongName());
  // The count and order of the mobs matter further down: the live weight ranges are listed by
  // position, five of 100 followed by six of 1000.
  ASSERT_EQ(mobNames.size(), 11u);
  EXPECT_EQ(mobNames.front(), "Breeding Ewes - Lambs Store: Ewes");

  std::vector<std::string> feedNames;
  TFeedList& feeds = scene.Farm.GetFeeds();
  // The supplement tool is expected to list the feeds in class order without the cash crops, so
  // the expected names are gathered the same way.
  feeds.SortByFeedClass();
  for (int i = 0; i < feeds.GetCount(); ++i)
    if (feeds.GetFeed(i)->GetFeedClass() != fcCashCrop) feedNames.push_back(feeds.GetFeed(i)->GetCaption());

  // Each enterprise's largest summed start number over the display months.
  std::vector<float> largestHeads;
  // Mobs are summed within a month before the largest month is taken. With two mobs of 600 and 300
  // in one month and 500 and 500 in another, the result is 1000, not the 1100 that adding each
  // mob's own peak would give. A mob without a set for the month adds nothing.
  for (int e = 0; e < plan.GetEnterprises().GetCount(); ++e) {
    float largest = 0;
    const TMobList& mobs = plan.GetEnterprises().GetEnterprise(e)->GetMobs();
    for (const int code : codes) {
      float sum = 0;
      for (int m = 0; m < mobs.GetCount(); ++m)
        if (const TMobPeriodSet* set = mobs.GetMob(m)->GetMobPeriods().GetAllUnits()->GetMonthByCode(code, 0))
          sum += static_cast<float>(set->StartNumber());
      largest = std::max(largest, sum);
    }
    largestHeads.push_back(largest);
  }
  ASSERT_EQ(largestHeads.size(), 2u);
  EXPECT_GT(largestHeads[0], 1000);

  const struct {
    TModifyKind kind;
    std::vector<std::string> names;
    bool ticked;
    // An empty list leaves the range unchecked, as for the sell and supplement tools.
    std::vector<float> rangeMax;  // per item, or one for all
  } kCases[] = {
      {TModifyKind::mkLwt, mobNames, false, {100, 100, 100, 100, 100, 1000, 1000, 1000, 1000, 1000, 1000}},
      {TModifyKind::mkSell, mobNames, false, {}},
      {TModifyKind::mkPGR, {"Block"}, true, {110}},
      {TModifyKind::mkNitrogen, {"Block"}, true, {1.2f}},
      {TModifyKind::mkNumbers,
       {plan.GetEnterprises().GetEnterprise(0)->GetName(), plan.GetEnterprises().GetEnterprise(1)->GetName()},
       true,
       {1.2f * largestHeads[0], 1.2f * largestHeads[1]}},
      {TModifyKind::mkSupp, feedNames, false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const std::unique_ptr<TModify> tool = TModifyClass(c.kind).Create(plan);
    tool->FillObjectList();
    tool->UpdateDisplayData();
    std::vector<std::string> names;
    for (int i = 0; i < tool->Count(); ++i) {
      const TModifyObject& item = *tool->GetItem(i);
      names.push_back(item.GetName());
      EXPECT_EQ(item.GetSelected(), c.ticked) << item.GetName();
      if (!c.rangeMax.empty()) {
        EXPECT_FLOAT_EQ(item.GetRangeMax(), c.rangeMax[c.rangeMax.size() == 1 ? 0 : static_cast<size_t>(i)])
            << item.GetName();
      }
      // No search has run yet, so the after profile must still match the before profile at both
      // ends of each display month.
      for (const int code : codes) {
        EXPECT_EQ(item.GetAfter().GetStartValue(code), item.GetBefore().GetStartValue(code)) << code;
        EXPECT_EQ(item.GetAfter().GetEndValue(code), item.GetBefore().GetEndValue(code)) << code;
      }
    }
    // Two empty profiles would also be equal, so this makes sure that the growth profile really
    // holds figures.
    if (c.kind == TModifyKind::mkPGR) {
      EXPECT_GT(tool->GetItem(0)->GetBefore().GetStartValue(202610), 0);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(tool->AnySelected(), c.ticked);
  }
}

TEST(ModifyItems, ProfilesHoldTheModelsFigures) {
  TModifyScene scene({{0, 1000}}, false);
  TMob& ewes = scene.Mob("Ewes");
  TModifyLwt lwt(scene.Plan());
  lwt.FillObjectList();
  // The expected weights and numbers come from the same month set the plan holds, so the
  // comparisons can be exact.
  const TMobPeriodSet& september = *ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(202609, 0);
  EXPECT_EQ(lwt.GetItem(0)->GetBefore().GetStartValue(202609), september.StartLiveWt());
  EXPECT_EQ(lwt.GetItem(0)->GetBefore().GetEndValue(202609), september.EndLiveWt());
  EXPECT_GT(september.StartLiveWt(), 40);
  TModifySell sell(scene.Plan());
  sell.FillObjectList();
  EXPECT_EQ(sell.GetItem(0)->GetBefore().GetStartValue(202609), static_cast<float>(september.StartNumber()));
  int32_t largest = 0;
  for (const int code : scene.DisplayCodes())
    largest = std::max(largest, ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(code, 0)->StartNumber());
  // September must not be the peak month, or the range check below could not tell the year's
  // largest number from September's.
  EXPECT_GT(largest, september.StartNumber());
  // The range leaves a fifth of headroom: a largest month of 1000 head gives 1200.
  EXPECT_EQ(sell.GetItem(0)->GetRangeMax(), 1.2f * static_cast<float>(largest));
}

// Takes each tool's texts twice, on a feasible plan and on an infeasible one, and keeps them in
// setups[1] and setups[0] so that a bool can pick the right set.
TEST(ModifyClass, SetupWordsEachToolsDialog) {
  // The standard ewes, growth matched, are feasible; twice as many are not.
  TModifyScene scene({{0, 1000}});
  ASSERT_TRUE(scene.DisplayFeasible() && scene.RunFeasible());
  std::vector<TModifySetup> setups[2];
  // The order of this list must match the numeric values of the kinds, because the lookup below
  // uses the kind as its index. A kind out of place would be compared with another tool's texts.
  for (const TModifyKind kind : {TModifyKind::mkLwt, TModifyKind::mkPGR, TModifyKind::mkNitrogen,
                                 TModifyKind::mkNumbers, TModifyKind::mkSupp, TModifyKind::mkSell})
    setups[1].push_back(TModifyClass(kind).Setup(scene.Plan()));
  // Scaling has to wait until the first texts are taken, since the wording depends on the plan's
  // state: the numbers tool changes from increasing to reducing, the growth tool from reducing to
  // increasing.
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 2);
  // Both measures must be infeasible here, just as both had to be feasible above; a mixed state
  // would leave the expected wording unclear.
  ASSERT_FALSE(scene.DisplayFeasible() || scene.RunFeasible());
  for (const TModifyKind kind : {TModifyKind::mkLwt, TModifyKind::mkPGR, TModifyKind::mkNitrogen,
                                 TModifyKind::mkNumbers, TModifyKind::mkSupp, TModifyKind::mkSell})
    setups[0].push_back(TModifyClass(kind).Setup(scene.Plan()));
  const struct {
    TModifyKind kind;
    TModifySetup whenFeasible;
    TModifySetup otherwise;
  } kCases[] = {
      {TModifyKind::mkLwt,
       {"reduced", "mob", "Reduce Live Weights", "Lwt kg", true},
       {"reduced", "mob", "Reduce Live Weights", "Lwt kg", true}},
      {TModifyKind::mkPGR,
       {"adjusted", "block", "Reduce Pasture Growth", "kgDM / ha / d", true},
       {"adjusted", "block", "Increase Pasture Growth", "kgDM / ha / d", true}},
      {TModifyKind::mkNitrogen,
       {"fertilised", "block", "Add Nitrogen", "kg N / ha", true},
       {"fertilised", "block", "Add Nitrogen", "kg N / ha", true}},
      {TModifyKind::mkNumbers,
       {"increased", "enterprise", "Increase Numbers", "Number of Animals", true},
       {"reduced", "enterprise", "Reduce Numbers", "Number of Animals", true}},
      {TModifyKind::mkSupp, {"fed", "feed", "Feed Supplements", "", false}, {"fed", "feed", "Feed Supplements", "", false}},
      {TModifyKind::mkSell,
       {"sold", "mob", "Sell Stock", "Number of Animals", true},
       {"sold", "mob", "Sell Stock", "Number of Animals", true}},
  };
  for (const auto& c : kCases)
    for (const bool isFeasible : {true, false}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << isFeasible);
      const TModifySetup& want = isFeasible ? c.whenFeasible : c.otherwise;
      const TModifySetup& setup = setups[isFeasible][static_cast<size_t>(c.kind)];
      EXPECT_EQ(setup.ActionName, want.ActionName);
      EXPECT_EQ(setup.ObjectName, want.ObjectName);
      EXPECT_EQ(setup.UndoString, want.UndoString);
      EXPECT_EQ(setup.YAxisLabel, want.YAxisLabel);
      EXPECT_EQ(setup.AllowMultipleObjects, want.AllowMultipleObjects);
      EXPECT_NE(TModifyClass(c.kind).Create(scene.Plan()), nullptr);
    }
}

}  // namespace modify_test

namespace modify_thread_test {

// A timer that records the thread of every Start and Stop.
class TThreadTimer : public TFakeSingleShotTimer {
public:
  explicit TThreadTimer(std::vector<std::thread::id>& AThreads) : FThreads(AThreads) {}
  void Start() override {
    // The thread is noted before the call is passed on, so the fake timer otherwise behaves as
    // usual.
    FThreads.push_back(std::this_thread::get_id());
    TFakeSingleShotTimer::Start();
  }
  void Stop() override {
    FThreads.push_back(std::this_thread::get_id());
    TFakeSingleShotTimer::Stop();
  }

private:
  // Refers to the factory's list, so the timers of one factory all write to the same place; the
  // list must outlive their last Start or Stop.
  std::vector<std::thread::id>& FThreads;
};

class TThreadTimerFactory : public TTimerFactory {
public:
  // Registers itself for as long as it lives, so it must exist before the code whose timers are to
  // be recorded creates them.
  TThreadTimerFactory() { SetTimerFactory(this); }
  ~TThreadTimerFactory() override { SetTimerFactory(nullptr); }
  std::unique_ptr<TSingleShotTimer> CreateTimer() override {
    auto timer = std::make_unique<TThreadTimer>(Threads);
    // The caller owns the timer; the pointer kept here is valid only while that owner keeps it.
    Timers.push_back(timer.get());
    return timer;
  }
  std::vector<std::thread::id> Threads;
  std::vector<TThreadTimer*> Timers;
};

// The overstocked ewes (August and September short) on a set whose timers record their threads.
struct TThreadScene {
  // Growth is matched to the 1000 ewes first and the numbers are raised by half afterwards, which
  // creates the shortage. Matching after the scaling would fit growth to the larger mobs instead.
  TThreadScene() {
    CreateGlobalFarmData();
    TFarm& farm = GetFarmData().AddFarm();
    Enterprises = BuildStandardFarm(farm, 2026, {{0, 1000}});
    farm.GetPlan()->MatchGrowthToDemand();
    TFarmGenerator::ScaleEnterprise(*Enterprises[0], 1.5);
    Plan = farm.GetPlan();
  }
  // The farm data goes first, while the clock, the environment and the timer factory still exist;
  // members are destroyed only after this body.
  ~TThreadScene() {
    FreeGlobalFarmData();
    EndUndoMoments();
  }

  // These members are set up before the constructor body creates the farm data, so the farm starts
  // with the fake clock and the recording timers in place.
  TFakeClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TFarmSetEnv Env{false};
  TThreadTimerFactory Timers;
  std::vector<TEnterprise*> Enterprises;
  TPlan* Plan = nullptr;
};

TEST(ModifyThreads, NoticesStayOnTheMainThreadAndReadersShareTheModel) {
  TThreadScene scene;
  TFarmData& set = GetFarmData();
  std::vector<std::thread::id> handlers;
  set.SetOnChange([&](TFarmData&) { handlers.push_back(std::this_thread::get_id()); });
  set.SetOnStatusChange([&](TFarmData&) { handlers.push_back(std::this_thread::get_id()); });
  // Drops what building the farm recorded, so the list covers only the search and what follows it.
  scene.Timers.Threads.clear();

  TModifyLwt tool(*scene.Plan);
  tool.FillObjectList();
  tool.UpdateDisplayData();
  Tick(tool, {"Ewes"});
  // The search's callbacks write these two while the reader polls them, hence atomics. The
  // worker's id is read only after the join and needs none.
  std::atomic<bool> done{false};
  std::atomic<int> passes{0};
  std::thread::id worker;
  tool.SetOnProgress([&](TModify&) {
    worker = std::this_thread::get_id();
    ++passes;
  });
  tool.SetOnFinished([&](TModify&, const std::string&) { done = true; });
  // Another thread reads the profiles every millisecond and, between passes, the model.
  int profileReads = 0, modelReads = 0;
  std::thread reader([&] {
    while (!done) {
      {
        // Held over the whole loop, so the sum is not taken across an update of the profiles made
        // under the same lock.
        const std::lock_guard lock(tool.GetProfileLock());
        float sum = 0;
        for (int i = 0; i < tool.Count(); ++i)
          sum += tool.GetItem(i)->GetAfter().GetStartValue(202609) + tool.GetItem(i)->GetRangeMax();
        EXPECT_GT(sum, 0);
        ++profileReads;
      }
      // This is only a first filter: the search may end while the reader waits for the model lock,
      // so done is tested again once the lock is held.
      if (passes > 0 && tool.GetRunning()) {
        const std::scoped_lock lock(set.GetModelLock());
        if (!done) {
          EXPECT_GT(scene.Plan->GetModelPeriods()->GetAllUnits()->GetMonthByCode(202609, 0)->StartArea(), 0);
          ++modelReads;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  tool.Start();
  // The reader leaves its loop only when the finished handler has set done, so the search is
  // joined before the reader.
  tool.Join();
  reader.join();
  EXPECT_GT(passes, 2);
  EXPECT_GT(profileReads, 0);
  EXPECT_GT(modelReads, 0);
  // The search changed the farm and ran the model on the worker; no timer moved and no handler ran there.
  for (const std::thread::id thread : scene.Timers.Threads) EXPECT_NE(thread, worker);
  // Neither thread has reached a handler yet: the search's notices are still held back at this
  // point.
  EXPECT_TRUE(handlers.empty());
  // Back on the main thread the set gives the status notice and one change notice.
  set.ResumeNotices();
  ASSERT_FALSE(scene.Timers.Timers.empty());
  // The change notice waits on a timer, so each fake timer is moved on by the full delay. Together
  // with the status notice that makes two handler calls.
  for (TThreadTimer* timer : scene.Timers.Timers) timer->Advance(TFarmData::kChangeDelay);
  ASSERT_EQ(handlers.size(), 2u);
  for (const std::thread::id thread : handlers) EXPECT_EQ(thread, std::this_thread::get_id());
  for (const std::thread::id thread : scene.Timers.Threads) EXPECT_EQ(thread, std::this_thread::get_id());
  // Resuming again with nothing pending must not repeat a notice.
  set.ResumeNotices();
  EXPECT_EQ(handlers.size(), 2u);
}

TEST(ModifyThreads, AStoppedSearchEndsAtTheEndOfItsPassAndUndoRestoresTheFarm) {
  TModifyScene scene({{0, 1000}});
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 1.5);
  ASSERT_EQ(scene.Months(), "100111111111");
  // The stream and the undo moment are taken after the scaling, so the undo leads back to the
  // overstocked farm and not to the one before it was scaled.
  const std::string stream = scene.Tagged();
  const double before = scene.Before();
  TModifyLwt tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Ewes"}); },
                                   [](TModify& ATool, int APass) {
                                     if (APass == 2) ATool.RequestStop();
                                   });
  // The stop came during the second pass's refresh; the third pass saw it after its change.
  EXPECT_EQ(run.Passes, 2);
  EXPECT_EQ(run.Finished, 1);
  EXPECT_NE(scene.Tagged(), stream);
  // One undo to the moment takes back the changes of all passes, including the one the stopped
  // pass had already made.
  scene.Farm.Undo(before);
  EXPECT_EQ(scene.Tagged(), stream);
  EXPECT_EQ(scene.Months(), "100111111111");
}

// An exception thrown in the pass callback has to reach the caller as the error text of a single
// finished notice, with the running flag cleared. The failing pass still counts, so Passes is 1.
TEST(ModifyThreads, AnErrorInsideAPassEndsTheSearchOnceWithItsText) {
  TModifyScene scene({{0, 1000}});
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 1.5);
  TModifyLwt tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Ewes"}); },
                                   [](TModify&, int APass) {
                                     if (APass == 1) throw std::runtime_error("The display failed.");
                                   });
  EXPECT_EQ(run.Passes, 1);
  EXPECT_EQ(run.Finished, 1);
  EXPECT_EQ(run.Error, "The display failed.");
  EXPECT_FALSE(tool.GetRunning());
  // The farm stays usable: its model runs and another search can run on it.
  EXPECT_EQ(scene.Months().size(), 12u);
  // A new tool on the same farm must get past the first pass, where the failed search ended, which
  // it could not do if that search had left the model locked.
  TModifyLwt again(scene.Plan());
  const TSearchRun second = RunSearch(again, [](TModify& ATool) { Tick(ATool, {"Ewes"}); });
  EXPECT_EQ(second.Error, "");
  EXPECT_EQ(second.Finished, 1);
  EXPECT_GT(second.Passes, 1);
}

}  // namespace modify_thread_test
