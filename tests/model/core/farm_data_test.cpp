/*
 * Puts a set of farms through edits, closing, splitting, undo and cloud installation, and checks
 * what the set reports and when it fires. An edit on a farm reaches the set as a notice, which
 * arms a 100 ms single-shot timer; OnChange runs when that timer ends. The timer is moved by hand
 * with Advance, while undo depends on the separate fake clock, so a test has to move the right one
 * of the two. Most tests share a fixture whose set is the global one; those that create or free
 * the global set themselves build their environment with false.
 */
#include "model/core/farm_data.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_session.h"
#include "common/app/app_log.h"
#include "common/app/cloud_status.h"
#include "common/app/undo_log.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/compare_name.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/periods/land_period_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period_list.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/livestock_species.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_cloud_status.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"

namespace {

class FarmDataTest : public ::testing::Test {
protected:
  TFarmData& Set() { return FEnv.Set(); }
  // The cast is unchecked, so it holds only while the environment gives its set a
  // TFakeSingleShotTimer.
  TFakeSingleShotTimer& Timer() { return static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()); }
  // Leaves FChanges as it is: a test that needs a count from zero resets it after its own
  // preparations.
  void CountChanges() {
    Set().SetOnChange([this](TFarmData&) { ++FChanges; });
  }
  // A farm whose run starts at AStart for ACount months.
  TFarm& FarmWithRun(const std::string& AName, int AStart, int ACount) {
    TFarm& farm = Set().AddFarm();
    farm.SetName(AName);
    // A month code is the year times 100 plus the month: 202207 with a count of 24 runs from July
    // 2022 to June 2024.
    farm.GetCalendar().GetRun().SetStart1Code(AStart);
    farm.GetCalendar().GetRun().SetCount(ACount);
    return farm;
  }

  // Declared before the environment, so the clock exists before the set is built and outlives it
  // on destruction.
  TFakeClock FClock{45000.5};
  TFarmSetEnv FEnv;
  int FChanges = 0;
};

TEST_F(FarmDataTest, TenEditsGiveOneTouchOfTheAggregatePlanThenOneChange100msAfterTheLast) {
  TFarm& farm = Set().AddFarm();
  TAggregatePlan& combined = Set().GetCombined();
  TPeriodList* lists[] = {&combined.GetStockPeriods(), &combined.GetLandPeriods(), &combined.GetFinancialPeriods(),
                          &combined.GetModelPeriods()};
  // What OnChange finds of the aggregate's lists: how many were still intact.
  int intactAtChange = -1;
  Set().SetOnChange([&](TFarmData&) {
    ++FChanges;
    // The start value -1 would remain if OnChange never ran, so a final 0 proves both that it ran
    // and that all four lists had lost their intact state by then.
    intactAtChange = 0;
    for (TPeriodList* list : lists) intactAtChange += list->GetIntact() ? 1 : 0;
  });
  // Lets the notice from adding the farm run out, so that it can't be counted with the edits
  // below.
  Timer().Advance(1000);
  FChanges = 0;
  // Makes the four lists intact first; otherwise finding them not intact later would prove
  // nothing.
  for (TPeriodList* list : lists) list->RunIfNeeded();
  for (int i = 0; i < 10; ++i) {
    // A new name in each pass, S0 to S9, so that every call is a real change.
    farm.SetScenarioName('S' + std::to_string(i));
    // 60 ms is less than the 100 ms delay, so each edit restarts the timer before it ends. 600 ms
    // go by in the loop without a change being fired.
    Timer().Advance(60);
  }
  EXPECT_EQ(FChanges, 0);
  // The loop's last step already used 60 ms of the final delay: 39 more make 99, still too early,
  // and the 1 ms further down makes 100.
  Timer().Advance(39);
  EXPECT_EQ(FChanges, 0);
  // The aggregate's lists are touched when the delay ends and not at the edit, so they are still
  // intact at 99 ms.
  for (TPeriodList* list : lists) EXPECT_TRUE(list->GetIntact());
  Timer().Advance(1);
  EXPECT_EQ(FChanges, 1);
  EXPECT_EQ(intactAtChange, 0);
  // The timer is single-shot, so a further second brings no second call.
  Timer().Advance(1000);
  EXPECT_EQ(FChanges, 1);
  EXPECT_EQ(Timer().GetInterval(), 100);
}

TEST_F(FarmDataTest, EveryAcceptedNoticeRatifiesTheUndoLogWhichLogsIt) {
  TFarm& farm = Set().AddFarm();
  FEnv.UndoLog().Add("Rename", "farm", "Dale");
  farm.SetName("Dale");
  EXPECT_EQ(FEnv.UndoLog().GetRatifiedCount(), 1);
  // Item 1 is the latest log line; it has to contain the ratified message, though other text may
  // surround it.
  EXPECT_NE(Set().GetAppLog().GetRecentLogItem(1).find(FEnv.UndoLog().GetLastRatifiedMessage()), std::string::npos);
  // A temporary set doesn't accept the notice, so the second undo entry stays unratified and the
  // count stays at 1.
  Set().SetTemporary(true);
  FEnv.UndoLog().Add("Rename", "farm", "Hill");
  farm.SetName("Hill");
  EXPECT_EQ(FEnv.UndoLog().GetRatifiedCount(), 1);
}

TEST_F(FarmDataTest, ANoticeWhileHeldBackCancelsThePendingOne) {
  // The lambdas capture nothing, which lets them convert to the plain function pointers this table
  // holds.
  const struct {
    const char* name;
    void (*hold)(TFarmData&, bool);
  } kCases[] = {
      {"suppressed", [](TFarmData& s, bool on) { s.SetSuppressed(on); }},
      {"temporary", [](TFarmData& s, bool on) { s.SetTemporary(on); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFarm& farm = Set().AddFarm();
    CountChanges();
    // Zeroed after AddFarm, so that only the edits of this pass count.
    FChanges = 0;
    farm.SetScenarioName("A");
    EXPECT_TRUE(Timer().IsActive());
    c.hold(Set(), true);
    // The notice of B is refused, yet it also stops the timer that A armed. If it didn't, A's
    // change would fire during the 200 ms below, while the set is held back.
    farm.SetScenarioName("B");
    EXPECT_FALSE(Timer().IsActive());
    Timer().Advance(200);
    EXPECT_EQ(FChanges, 0);
    c.hold(Set(), false);
  }
  // Suspended: the pending notice goes; releasing the suspension sends one that arms the timer again.
  TFarm& farm = *Set().GetCurrent();
  farm.SetScenarioName("C");
  Set().SetSuspended(true);
  farm.SetScenarioName("D");
  EXPECT_FALSE(Timer().IsActive());
  Set().SetSuspended(false);
  EXPECT_TRUE(Timer().IsActive());
  Timer().Advance(100);
  // FChanges was last zeroed in the second pass of the loop, so the edits C and D and the release
  // together give this single call.
  EXPECT_EQ(FChanges, 1);
}

// Building the set must leave neither an armed timer nor the creating flag behind, as either would
// disturb the first edit.
TEST_F(FarmDataTest, NothingIsPendingAfterCreation) {
  EXPECT_FALSE(Timer().IsActive());
  EXPECT_FALSE(Set().GetCreating());
}

TEST_F(FarmDataTest, CloseAllFiresAtOnceAndAgainWhenFarmsWereClosed) {
  CountChanges();
  Set().CloseAll();
  // Fires without any Advance, even though the set had no farms to close.
  EXPECT_EQ(FChanges, 1);
  Timer().Advance(100);
  // With no farm closed there was no delayed notice either, so the count stays at 1.
  EXPECT_EQ(FChanges, 1);
  Set().AddFarm();
  Set().AddFarm();
  // Uses up the notices of the two added farms before the count starts again.
  Timer().Advance(100);
  FChanges = 0;
  Set().CloseAll();
  EXPECT_EQ(FChanges, 1);
  EXPECT_TRUE(Set().None());
  Timer().Advance(100);
  // Closing real farms gives two calls: one at once from CloseAll and one when the 100 ms delay
  // ends. A handler has to cope with being called twice.
  EXPECT_EQ(FChanges, 2);
}

TEST_F(FarmDataTest, AddFarmAndTheCurrentFarm) {
  // On an empty set AllSaved and AllSameFarm are true, having no farm to contradict them, but
  // AllUK is false.
  EXPECT_TRUE(Set().AllSaved());
  EXPECT_FALSE(Set().AllUK());
  EXPECT_TRUE(Set().AllSameFarm());
  EXPECT_FALSE(Set().RangeWarning());
  EXPECT_EQ(Set().Base(), nullptr);
  EXPECT_EQ(Set().GetCurrent(), nullptr);
  // Compares addresses: with no farm open, repeated calls must still give the same context object
  // and not a new one each time.
  EXPECT_EQ(&Set().GetContext(), &Set().GetContext());
  EXPECT_EQ(Set().GetContext().GetRegion(), 0);

  TFarm& first = Set().AddFarm();
  EXPECT_EQ(first.GetName(), "Farm 1");
  EXPECT_TRUE(first.GetSaved());
  EXPECT_EQ(Set().GetCurrent(), &first);
  EXPECT_EQ(Set().NextCurrent(), nullptr);
  // Null is ignored and doesn't clear the current farm.
  Set().SetCurrent(nullptr);
  EXPECT_EQ(Set().GetCurrent(), &first);

  TFarm& second = Set().AddFarm();
  EXPECT_EQ(second.GetName(), "Farm 2");
  EXPECT_EQ(Set().GetCurrent(), &second);
  // With the second farm current this gives the first, which is also the farm that becomes current
  // after CloseCurrent below.
  EXPECT_EQ(Set().NextCurrent(), &first);
  EXPECT_FALSE(Set().AllSameFarm());
  second.SetScenarioName("x");
  EXPECT_FALSE(Set().AllSaved());
  Set().MarkAllAsSaved();
  EXPECT_TRUE(Set().AllSaved());
  Set().CloseCurrent();
  EXPECT_EQ(Set().GetCurrent(), &first);
  EXPECT_EQ(Set().GetFarms().GetCount(), 1);
}

TEST_F(FarmDataTest, DisplayRangeAndRangeWarning) {
  // The first farm runs from July 2022 to June 2024, and the display range is what the two runs
  // share. A second run from July 2023 shares its first 12 months with it. A run from July 2025
  // shares none, so the display takes the second farm's own run and the warning is raised.
  const struct {
    const char* name;
    int start2, count2;
    int wantStart, wantCount;
    bool wantWarning;
  } kCases[] = {
      {"24 shared", 202207, 24, 202207, 24, false},
      {"12 shared", 202307, 24, 202307, 12, false},
      {"disjoint", 202507, 12, 202507, 12, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set().CloseAll();
    FarmWithRun("A", 202207, 24);
    FarmWithRun("B", c.start2, c.count2);
    const TMonthRange& display = Set().GetCal().GetDisplay();
    EXPECT_EQ(display.GetStart1Code(), c.wantStart);
    EXPECT_EQ(display.GetCount(), c.wantCount);
    EXPECT_EQ(Set().RangeWarning(), c.wantWarning);
  }
  // The farms of the disjoint case are still open. The set's run covers both and the gap between
  // them: July 2022 to June 2026, 48 months.
  EXPECT_EQ(Set().GetCal().GetRun().GetStart1Code(), 202207);
  EXPECT_EQ(Set().GetCal().GetRun().GetCount(), 48);
}

TEST_F(FarmDataTest, AlignedYearsShiftTheLaterFarms) {
  TFarm& early = FarmWithRun("Early", 201907, 12);
  TFarm& late = FarmWithRun("Late", 202107, 12);
  EXPECT_EQ(late.GetCalDelta(), 0);
  CountChanges();
  Set().SetAlignYears(true);
  EXPECT_EQ(Set().EarliestStartYear(), 2019);
  EXPECT_EQ(late.GetCalendar().GetOffsetYears(), 2);
  // The offset of 2 years becomes 200 in month codes, because the year counts in hundreds: 202107
  // - 200 = 201907, the month in which the early farm starts.
  EXPECT_EQ(late.GetCalDelta(), 200);
  EXPECT_EQ(late.GetRunCode1(), 202107 - 200);
  EXPECT_EQ(early.GetCalDelta(), 0);
  EXPECT_EQ(Set().GetCal().GetRun().GetStart1Code(), 201907);
  // After the shift both runs cover the same twelve months, so the set's run is 12 long and no
  // range warning is due.
  EXPECT_EQ(Set().GetCal().GetRun().GetCount(), 12);
  EXPECT_FALSE(Set().RangeWarning());
  Timer().Advance(100);
  EXPECT_EQ(FChanges, 1);
  Set().SetAlignYears(false);
  EXPECT_EQ(late.GetCalendar().GetOffsetYears(), 0);
  EXPECT_EQ(late.GetCalDelta(), 0);
  // Without the shift the runs are July 2019 to June 2020 and July 2021 to June 2022, which share
  // no month.
  EXPECT_TRUE(Set().RangeWarning());
}

TEST_F(FarmDataTest, FindByName) {
  TFarm& hill = Set().AddFarm();
  hill.SetName("Hill");
  hill.SetScenarioName("Base");
  TOpenFarmList& farms = Set().GetFarms();
  // The loose search ignores case and accepts a farm whose name only begins the sought one: "Hill"
  // for "HILL COUNTRY". The first flag, tried next, turns that off.
  EXPECT_EQ(farms.FindByName1("HILL COUNTRY", "", false, false), &hill);
  EXPECT_EQ(farms.FindByName1("HILL COUNTRY", "", true, false), nullptr);
  // With both flags set the case of the scenario counts too, so "base" doesn't find "Base".
  EXPECT_EQ(farms.FindByName1("Hill", "base", true, true), nullptr);
  EXPECT_EQ(farms.FindByName1("Hill", "Base", true, true), &hill);
  // No farm has the scenario "Other", so the best match falls back on the farm name alone.
  EXPECT_EQ(farms.FindBestMatch("Hill", "Other"), &hill);
  TFarm& blank = Set().AddFarm();
  blank.SetName("");
  // An empty name begins every text, so in the loose search a farm without a name matches
  // anything; the exact search below leaves it out.
  EXPECT_EQ(farms.FindByName1("Anything", "", false, false), &blank);
  EXPECT_EQ(farms.FindByName1("Anything", "", true, false), nullptr);
}

TEST_F(FarmDataTest, SplitPlansMakesAnActualAndAPlanFarm) {
  const struct {
    const char* scenario;
    int plans;
    const char* wantActual;
    const char* wantPlan;
  } kCases[] = {  // the second copy of three plans is made from the farm already renamed once
      {"Dry", 2, "Actual Dry", "Plan Dry"}, {"", 2, "Actual", "Plan"}, {"Dry", 3, "Actual Plan Dry", "Plan Plan Dry"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.plans);
    Set().CloseAll();
    TFakeMessagePrompt prompt;
    TFarm& farm = Set().AddFarm();
    farm.SetName("Hill");
    farm.SetScenarioName(c.scenario);
    farm.SetFileName("Hill.tvx");
    farm.SetFileNameWithPath("/f/Hill.tvx");
    // The folder name also holds a dot, which shows that "Plan" is put before the extension and
    // not at the first dot of the path.
    farm.GetGeneral().SetLastUsedFileName("C:\\a.b\\Hill.tvx");
    while (farm.GetPlans().GetCount() < c.plans) farm.GetPlans().AddPlan();
    farm.GetPlans().GetPlan(0)->SetName("Plan");
    farm.GetPlans().GetPlan(c.plans - 1)->SetName("Actual");
    // Marks the last plan, so that it can be recognised in the farm it ends up in.
    farm.GetPlans().GetPlan(c.plans - 1)->SetCapValMonthCode(202401);
    EXPECT_TRUE(Set().SplitPlans(true));
    ASSERT_EQ(Set().GetFarms().GetCount(), c.plans);
    // New farms go in before the one that was split, which stays last. With two plans this is
    // index 0 and with three index 1, the copy made last.
    TFarm* actual = Set().GetFarms().GetFarm(c.plans - 2);
    EXPECT_EQ(actual->GetScenarioName(), c.wantActual);
    EXPECT_EQ(actual->GetPlans().GetCount(), 1);
    EXPECT_EQ(actual->GetPlan()->GetName(), "Farm");
    EXPECT_FALSE(actual->GetSaved());
    EXPECT_EQ(Set().GetCurrent(), actual);
    EXPECT_EQ(Set().GetFarms().GetFarm(c.plans - 1), &farm);
    EXPECT_EQ(farm.GetScenarioName(), c.wantPlan);
    EXPECT_EQ(farm.GetPlans().GetCount(), 1);
    EXPECT_EQ(farm.GetPlan()->GetName(), "Farm");
    EXPECT_FALSE(farm.GetPlan()->GetLocked());
    EXPECT_TRUE(farm.GetConverted());
    // The split farm gives up its file name and path, so it no longer points at the file it was
    // read from.
    EXPECT_EQ(farm.GetFileName(), "");
    EXPECT_EQ(farm.GetFileNameWithPath(), "");
    EXPECT_FALSE(farm.GetSaved());
    EXPECT_EQ(farm.GetGeneral().GetLastUsedFileName(),
              c.plans == 2 ? "C:\\a.b\\HillPlan.tvx" : "C:\\a.b\\HillPlanPlan.tvx");
    // The first copy keeps the original name. The split farm gets one "Plan" for each copy made:
    // HillPlan.tvx after one, HillPlanPlan.tvx after two.
    EXPECT_EQ(Set().GetFarms().GetFarm(0)->GetGeneral().GetLastUsedFileName(), "C:\\a.b\\Hill.tvx");
    // With three plans the marked plan went into the first copy, at index 0, and not into the farm
    // checked here.
    if (c.plans == 2) {
      EXPECT_EQ(actual->GetPlan()->GetCapValMonthCode(), 202401);
      EXPECT_EQ(actual->GetFileName(), "Hill.tvx");
    }
    // One message for the whole call, however many farms it made.
    ASSERT_EQ(prompt.Shown().size(), 1u);
    EXPECT_EQ(prompt.Shown()[0].Text,
              "This file has been split into separate Actual and Plan files, \rbecause Tovrel Quenlar no longer "
              "supports having more than one model in the same file. ");
    EXPECT_EQ(prompt.Shown()[0].Kind, TPromptKind::Warning);
    // Each farm now has a single plan, so a second call finds nothing to split, returns false and
    // shows no message.
    EXPECT_FALSE(Set().SplitPlans(true));
    EXPECT_EQ(prompt.Shown().size(), 1u);
  }
}

TEST_F(FarmDataTest, SplitPlansGivesEachCopyThePlanThatWasLast) {
  TFakeMessagePrompt prompt;
  TFarm& farm = Set().AddFarm();
  while (farm.GetPlans().GetCount() < 4) farm.GetPlans().AddPlan();
  for (int i = 0; i < 4; ++i) farm.GetPlans().GetPlan(i)->SetCapValMonthCode(202401 + i);
  EXPECT_TRUE(Set().SplitPlans(false));
  ASSERT_EQ(Set().GetFarms().GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TFarm* split = Set().GetFarms().GetFarm(i);
    ASSERT_EQ(split->GetPlans().GetCount(), 1);
    // Plans leave from the end: farm 0 gets the last plan, 202404, farm 1 gets 202403, and the
    // original farm at index 3 keeps its first plan, 202401.
    EXPECT_EQ(split->GetPlan()->GetCapValMonthCode(), 202404 - i);
  }
  // The farm that was split writes all its plans again.
  farm.GetPlans().AddPlan();
  // Belongs to no set, so the copy doesn't change the farms being tested.
  TFarm copy(nullptr);
  copy.Assign(farm);
  EXPECT_EQ(copy.GetPlans().GetCount(), 2);
  // SplitPlans was called with false, which splits in the same way but shows no message.
  EXPECT_TRUE(prompt.Shown().empty());
}

TEST_F(FarmDataTest, ResolveAllTransfersKeepsALoneFarmSavedAndEndsWithASnapshot) {
  TFarm& farm = Set().AddFarm();
  farm.SetScenarioName("A");
  Set().MarkAllAsSaved();
  Set().ResolveAllTransfers();
  EXPECT_TRUE(farm.GetSaved());
  // Moves the clock on so that the snapshot is clearly older than the edit. Undo is given the time
  // of the edit and goes back to the state saved before it.
  FClock.AdvanceSeconds(10);
  const double edit = FClock.Now();
  farm.SetScenarioName("B");
  Set().Undo(edit);
  EXPECT_EQ(farm.GetScenarioName(), "A");
}

TEST_F(FarmDataTest, AFarmInItsSet) {
  // Needed only while the farm is added: it makes the new farm's year start in January. It is
  // switched off at once so that farms added later aren't affected.
  Set().SetTempUK(true);
  TFarm& uk = Set().AddFarm();
  Set().SetTempUK(false);
  EXPECT_EQ(uk.GetCalendar().GetRun().GetStart1Month(), 1);
  EXPECT_EQ(uk.GetCalendar().GetDisplay().GetStart1Month(), 1);

  // The directory ends after the last backslash, slash or drive colon, and that character is kept.
  const struct {
    const char* path;
    const char* want;
  } kPaths[] = {{"C:\\Farms\\Hill.tvx", "C:\\Farms\\"}, {"/home/u/Hill.tvx", "/home/u/"}, {"D:Hill.tvx", "D:"}};
  for (const auto& p : kPaths) {
    uk.GetGeneral().SetLastUsedFileName(p.path);
    EXPECT_EQ(Set().GetLastUsedDir(), p.want);
  }
  // A farm outside the set has no say in the set's last directory, which stays at "D:" from the
  // last path above.
  TFarm loose(nullptr);
  loose.GetGeneral().SetLastUsedFileName("/elsewhere/x.tvx");
  EXPECT_EQ(Set().GetLastUsedDir(), "D:");

  // A rename outside a read resolves transfers, which ends with a snapshot: the next rename can be undone.
  uk.SetName("Dale");
  FClock.AdvanceSeconds(10);
  const double edit = FClock.Now();
  uk.SetName("Ridge");
  Set().Undo(edit);
  EXPECT_EQ(uk.GetName(), "Dale");

  uk.SetName("Hill Station");
  uk.SetScenarioName("Dry");
  TFarm& other = Set().AddFarm();
  other.SetName("Coast Farm");
  Set().BuildCompareNames();
  EXPECT_EQ(uk.GetCompareName().GetFarmName(), "Hill");
  EXPECT_EQ(uk.GetCompareName().GetShortName(), "Hill Station Dry");
  // With two farms in the reports the short name was "Hill Station Dry". With this one left out,
  // "Hill" is enough once the names are built again.
  other.SetIncludeInReports(false);
  Set().BuildCompareNames();
  EXPECT_EQ(uk.GetCompareName().GetShortName(), "Hill");
  EXPECT_EQ(Set().GetFarms().IncludedCount(), 1);
  EXPECT_EQ(Set().GetFarms().GetIncluded(0), &uk);
  EXPECT_EQ(Set().GetFarms().GetIncluded(1), nullptr);
}

TEST_F(FarmDataTest, ClearAndUnlockHidesCloseAllFrees) {
  TFarm& farm = Set().AddFarm();
  // Undo needs a snapshot that still lists the farm, so it is taken before the list is cleared.
  Set().SaveSnapshot();
  FClock.AdvanceSeconds(10);
  const double edit = FClock.Now();
  Set().GetFarms().ClearAndUnlock();
  EXPECT_EQ(Set().GetFarms().GetCount(), 0);
  // The list looks empty but still owns the farm object. That is why Undo can bring back the same
  // object, at the same address, and not a copy.
  EXPECT_TRUE(Set().GetFarms().Holds(&farm));
  Set().Undo(edit);
  ASSERT_EQ(Set().GetFarms().GetCount(), 1);
  EXPECT_EQ(Set().GetFarms().GetFarm(0), &farm);
  Set().CloseAll();
  // The farm is gone here, so the reference serves only for its address and must not be read.
  EXPECT_FALSE(Set().GetFarms().Holds(&farm));
}

TEST_F(FarmDataTest, TheGlobalSetBindsTheUndoLogToItsApplicationLog) {
  EXPECT_TRUE(static_cast<bool>(FEnv.UndoLog().OnRatify()));
  EXPECT_EQ(&GetFarmData(), &Set());
  EXPECT_EQ(Set().GetCode(), 'A');
  EXPECT_EQ(Set().GetChildCount(), 2);
  // Children are numbered from 1. The second is counted although it is null here, so code that
  // walks the children has to allow for null.
  EXPECT_EQ(Set().GetChild(1), &Set().GetFarms());
  EXPECT_EQ(Set().GetChild(2), nullptr);
}

}  // namespace

namespace {

TEST(FarmDataInstance, AShortLivedSetWorksWithoutTheGlobalOne) {
  TFarmSetEnv env(false);
  TFarmData set(nullptr);
  // Asking for the global set when there is none gives null, and the local set doesn't take its
  // place.
  EXPECT_EQ(FindFarmData(), nullptr);
  TFarm& farm = set.AddFarm();
  EXPECT_EQ(farm.GetFarmSet(), &set);
  while (farm.GetPlans().GetCount() < 2) farm.GetPlans().AddPlan();
  EXPECT_TRUE(set.SplitPlans(false));
  set.CloseCurrent();
  // Splitting two plans made two farms, and closing the current one leaves one.
  EXPECT_EQ(set.GetFarms().GetCount(), 1);
}

TEST(FarmDataCloud, TheGlobalSetOwnsTheInstalledManifestRootAndInstallsItAsTheCloudStatus) {
  TFarmSetEnv env(false);
  {
    TFarmData temporary(nullptr);
    EXPECT_EQ(temporary.GetCloud(), nullptr);
    EXPECT_EQ(temporary.GetProxy(), nullptr);
  }
  // There is no global set yet to receive the cloud session, and a temporary set doesn't count as
  // one.
  EXPECT_THROW(InstallCloudSession(), std::logic_error);
  // The model makes no cloud services of its own: the program's start installs them.
  TFarmData& set = CreateGlobalFarmData();
  EXPECT_EQ(set.GetCloud(), nullptr);
  EXPECT_EQ(set.GetProxy(), nullptr);
  EXPECT_EQ(GetCloudStatus(), nullptr);
  InstallCloudSession();
  // A second installation is refused, so the objects already handed out stay the ones in use.
  EXPECT_THROW(InstallCloudSession(), std::logic_error);
  TCloudData* cloud = set.GetCloud();
  ASSERT_NE(cloud, nullptr);
  EXPECT_FALSE(cloud->GetIsDairy());
  EXPECT_EQ(cloud->GetConnect()->GetProxy(), set.GetProxy());
  EXPECT_EQ(GetCloudStatus(), cloud);
  EXPECT_EQ(set.GetAppLog().Cloud(), cloud);
  EXPECT_FALSE(FarmCloudOffline());
  set.GetAppLog().LogToFile("online line");
  EXPECT_EQ(set.GetAppLog().GetRecentLogItem(1).find("[Offline]"), std::string::npos);
  {
    TFakeCloudErrorDialog dialog;
    cloud->GetConnect()->GoOffline();
  }
  set.GetAppLog().LogToFile("offline line");
  EXPECT_NE(set.GetAppLog().GetRecentLogItem(1).find("[Offline] offline line"), std::string::npos);
  EXPECT_TRUE(FarmCloudOffline());
  EXPECT_EQ(FarmCloudSuffix(), " (Offline)");
  // Freeing the set also takes its cloud object out of the global status, which would otherwise
  // point at freed memory.
  FreeGlobalFarmData();
  EXPECT_EQ(GetCloudStatus(), nullptr);

  // A status installed in between is left alone.
  CreateGlobalFarmData();
  InstallCloudSession();
  TFakeCloudStatus other;
  SetCloudStatus(&other);
  FreeGlobalFarmData();
  EXPECT_EQ(GetCloudStatus(), &other);
  // The fake status is local to this test, so the global pointer has to be cleared before it goes
  // out of scope.
  SetCloudStatus(nullptr);
}

}  // namespace

// The species queries of a farm and of the set: any enterprise of a species counts, stocked or not; dairy is the one
// species AnyNonDairy leaves out.
TEST_F(FarmDataTest, TheSpeciesQueriesAskEveryEnterpriseOfEveryPlan) {
  const struct {
    const char* Name;
    std::vector<TSpecies> Species;  // the second farm's enterprises
    bool AnyEnterprises, AnySheep, AnyBeefOrDeer, AnyNonDairy;
  } kCases[] = {
      {"no enterprise", {}, false, false, false, false},
      {"one sheep enterprise", {spSheep}, true, true, false, true},
      {"beef and deer", {spBeef, spDeer}, true, false, true, true},
      {"dairy alone", {spDairy}, true, false, false, false},
      {"dairy and sheep", {spDairy, spSheep}, true, true, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Set().CloseAll();
    // A first farm without enterprises, so that the set's queries must look past it to find the
    // species.
    Set().AddFarm();
    TFarm& farm = Set().AddFarm();
    for (size_t i = 0; i < c.Species.size(); ++i)
      farm.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("E" + std::to_string(i), c.Species[i]);
    EXPECT_EQ(farm.GetAnyEnterprises(), c.AnyEnterprises);
    EXPECT_EQ(farm.GetAnyBySpecies(SpeciesSetOf({spSheep})), c.AnySheep);
    EXPECT_EQ(farm.GetAnyBySpecies(SpeciesSetOf({spBeef, spDeer})), c.AnyBeefOrDeer);
    // An empty species set matches nothing, even on a farm that has enterprises.
    EXPECT_FALSE(farm.GetAnyBySpecies(TSpeciesSet()));
    EXPECT_EQ(Set().AnyBySpecies(SpeciesSetOf({spSheep})), c.AnySheep);
    EXPECT_EQ(Set().AnyBySpecies(SpeciesSetOf({spBeef, spDeer})), c.AnyBeefOrDeer);
    EXPECT_EQ(Set().AnyNonDairy(), c.AnyNonDairy);
  }
}
