// The plan's tools: stripping actuals, moving by years, the import's event look-ups and the repairs after loading.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "model/links/import_event_id.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/dispose_age.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/sale.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/decay_list.h"
#include "model/land/decay_record.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "support/enterprise_plan.h"
#include "support/fake_busy_cursor.h"
#include "support/model_run_plan.h"
#include "support/model_run_scene.h"

namespace {

// The encoded date is cut to a whole day number, so that days can be compared as integers and
// reached by plain arithmetic such as First + 1.
int D(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// Gives the days in the log's own order, so one comparison with a literal vector checks the number
// of points, their order and their dates. The masses are left out, so a test that cares about them
// must read them itself.
std::vector<int> PointDays(const TCoverLog& ALog) {
  std::vector<int> days;
  for (int i = 0; i < ALog.GetCount(); ++i) days.push_back(ALog.GetPoint(i)->GetDate());
  return days;
}

// A plan of an open farm whose run is January to April 2024, with one farmlet, a sheep enterprise and two pastoral
// blocks (10 ha growing 40 and 5 ha growing 20 kg DM/ha/day from 2000 kg DM/ha) whose pasture runs through the
// plan's whole-farm model.
class PlanTools : public ::testing::Test {
protected:
  void SetUp() override {
    Plan.GetFarmlets().GetList().AddItem();
    TPastureType& type = LoadLosslessTypes(*S.Farm);
    AddModelRunBlock(Plan, type, 10, 40, 2000, 0);
    AddModelRunBlock(Plan, type, 5, 20, 2000, 0);
  }

  // AIndex must name an existing block, 0 or 1 after SetUp, because the pointer is dereferenced
  // unchecked.
  TPastoralBlock& Block(int AIndex) { return *Plan.GetPastoralBlocks().GetBlock(AIndex); }
  // The codes are year * 100 + month, here 202401 to 202404. They are read from the farm's
  // calendar, so loops over them follow the fixture's run if it changes.
  std::vector<int> RunCodes() {
    std::vector<int> codes;
    const TMonthList& months = S.Farm->GetCalendar().GetRun().GetMonths();
    for (int i = 0; i < months.GetCount(); ++i) codes.push_back(months.GetMonth(i)->GetCode());
    return codes;
  }

  // The order of these members matters, since C++ initialises them as declared: the cursor exists
  // before the farm is built and outlives it, and Plan and Sheep are taken from S, so they must
  // stay below it.
  TFakeBusyCursor Cursor;
  TEnterprisePlan S{202401, 4, true};
  TPlan& Plan = S.Plan;
  TEnterprise& Sheep = S.AddEnterprise(spSheep, "Sheep");
  const int First = D(2024, 1, 1);
};

// The model's growth is recorded while the measurements still shape it, the covers are stripped,
// and the blocks' own daily growth must then equal what was recorded. Reading the model after the
// strip would not do, as the measurements are gone by then.
TEST_F(PlanTools, StripCoversKeepsTheFirstDaysCoversAndTheGrowthTheMeasurementsImplied) {
  // Measurements on the run's first day, the day after and in February, in every place a plan keeps them.
  for (TCoverLog* log : {&Plan.GetCovers(), &Block(0).GetCovers(), &Plan.GetPaddocks2().AddPaddock()->GetCovers(),
                         &Block(1).GetPaddocks().AddPaddock()->GetCovers()}) {
    // These two neighbouring days sit on either side of the boundary: the first must survive the
    // strip and the second must go.
    log->SetMassOn(First, 2000);
    log->SetMassOn(First + 1, 2050);
  }
  // From 2050 on 2 January, 44 days at 40 would give 2050 + 44 * 40 = 3810 with nothing eaten or
  // lost. A cover of 2900 implies only 850 / 44, about 19 a day, so the growth has to move well
  // away from the block's own rate.
  Block(0).GetCovers().SetMassOn(D(2024, 2, 15), 2900);
  Plan.GetOldCovers().GetEvents().FindOrCreateOn(First)->SetCover(2000);
  Plan.GetOldCovers().GetEvents().FindOrCreateOn(First + 1)->SetCover(2050);
  // The potential growth the model gives each block's ten-day parts with the measurements in place.
  std::map<std::pair<int, int>, float> before[2];
  bool anyCalibrated = false;
  // Two blocks, four months and three parts a month give 24 recorded values.
  for (int b = 0; b < 2; ++b)
    for (const int code : RunCodes())
      for (int part = 1; part <= 3; ++part) {
        float growth = -1;
        ASSERT_TRUE(Block(b).GetModelPotentialGrowth(code, part, growth));
        before[b][{code, part}] = growth;
        // One part that differs by more than 0.01 is enough; the margin keeps float rounding from
        // passing as a change made by the measurements.
        anyCalibrated = anyCalibrated || std::abs(growth - Block(b).GetPGRDaily().GetDailyByMonth(code, part)) > 0.01;
      }
  ASSERT_TRUE(anyCalibrated) << "the measurements change no growth: the test shows nothing";
  // The later loop over this list would also pass if the list had been empty from the start, so
  // there must be more than one occasion before the strip.
  ASSERT_GT(Plan.GetCoverEventList().GetCount(), 1);
  // The clock moves on so that the strip stands apart in time from the setup above. The same
  // moment is given to Undo below, which must take back the strip but leave the measurements made
  // during setup.
  S.Clock.AdvanceSeconds(10);
  const double stripped = S.Clock.Now();

  Plan.StripActuals(true, false);

  for (const TCoverLog* log : {&Plan.GetCovers(), &Block(0).GetCovers(), &Plan.GetPaddocks2().GetPaddock(0)->GetCovers(),
                               &Block(1).GetPaddocks().GetPaddock(0)->GetCovers()})
    EXPECT_EQ(PointDays(*log), std::vector<int>{First});
  // The block above the paddock keeps at most the point the paddock's first-day cover made.
  for (const int day : PointDays(Block(1).GetCovers())) EXPECT_EQ(day, First);
  ASSERT_EQ(Plan.GetOldCovers().GetEvents().GetCount(), 1);
  EXPECT_EQ(Plan.GetOldCovers().GetEvents().GetEvent(0)->GetDateInt(), First);
  for (int i = 0; i < Plan.GetCoverEventList().GetCount(); ++i)
    EXPECT_EQ(Plan.GetCoverEventList().GetEvent(i)->GetDate(), First);
  // With the measurements gone, a block left at its setup rates would grow 40 or 20 again. The
  // strip has to write the recorded growth into the block's own daily series, and the temporary
  // series must be released afterwards.
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(Block(b).GetPGRTemp(), nullptr);
    for (const auto& [key, growth] : before[b])
      EXPECT_NEAR(Block(b).GetPGRDaily().GetDailyByMonth(key.first, key.second), growth, 1e-3)
          << key.first << " part " << key.second;
  }
  // The strip suspends the plan and shows the busy cursor while it works; both must be back to
  // normal at the end. Depth 0 with Begun above 0 means that each begin had its end.
  EXPECT_FALSE(Plan.GetSuspended());
  EXPECT_GT(Cursor.Begun, 0);
  EXPECT_EQ(Cursor.Depth, 0);
  // Without this check an empty log would be asked for item -1 on the next line.
  ASSERT_GT(S.Env.UndoLog().GetCount(), 0);
  const TUndoLogItem& entry = *S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1);
  EXPECT_EQ(entry.GetAction(), "Strip");
  EXPECT_EQ(entry.Element(), "Actual Covers");

  // One undo brings the measurements and the growth rates back.
  S.Env.Set().Undo(stripped);
  EXPECT_EQ(PointDays(Block(0).GetCovers()), (std::vector<int>{First, First + 1, D(2024, 2, 15)}));
  EXPECT_EQ(Plan.GetOldCovers().GetEvents().GetCount(), 2);
  // The middle part of February holds the measurement of the 15th. The rate there is back at the
  // 40 the block was set up with, so undo restores the growth along with the covers.
  EXPECT_FLOAT_EQ(Block(0).GetPGRDaily().GetDailyByMonth(202402, 2), 40);
}

// The exception leaves through StripActuals itself, so the temporary series, the suension and the
// cursor must be released while the stack unwinds, not just at the end of a normal run.
TEST(PlanStrip, AFailedStripStillFreesItsSeriesAndResumesThePlan) {
  TFakeBusyCursor cursor;
  TModelRunScene scene(2);
  scene.AddBlock(10, 40, 2000);
  scene.AddBlock(5, 20, 2000);
  scene.FPlan->OnAsk = [] { throw std::runtime_error("no land"); };
  scene.FPlan->Model.Touch();
  EXPECT_THROW(scene.FPlan->StripActuals(true, false), std::runtime_error);
  for (int b = 0; b < 2; ++b) EXPECT_EQ(scene.FPlan->GetPastoralBlocks().GetBlock(b)->GetPGRTemp(), nullptr);
  EXPECT_FALSE(scene.FPlan->GetSuspended());
  EXPECT_EQ(cursor.Begun, 1);
  EXPECT_EQ(cursor.Depth, 0);
}

// The two flags of StripActuals work independently: here only the matings are stripped, in the
// test above only the covers.
TEST_F(PlanTools, StripMatingsForgetsEveryMatingsActualResults) {
  std::vector<TMating*> matings;
  for (const char* name : {"Ewes", "Hoggets"}) {
    TMob& mob = S.AddMob(Sheep, name);
    TMating& mating = *mob.GetMatings()->AddMating();
    mating.GetMate().SetPregPctActual(140);
    mating.GetWean().SetWeanNumActual(120);
    mating.GetWean().SetWtFemaleActual(30);
    // Shows that the values above count as actuals; otherwise the check after the strip would pass
    // without anything being cleared.
    ASSERT_TRUE(mating.AnyActuals());
    matings.push_back(&mating);
  }
  // A strip of covers would remove this point, as it lies after the run's first day. It must still
  // be there when only matings are stripped.
  Block(0).GetCovers().SetMassOn(First + 1, 2050);

  Plan.StripActuals(false, true);

  for (const TMating* mating : matings) EXPECT_FALSE(mating->AnyActuals());
  EXPECT_EQ(PointDays(Block(0).GetCovers()), std::vector<int>{First + 1});
  const TUndoLogItem& entry = *S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1);
  EXPECT_EQ(entry.GetAction(), "Strip");
  EXPECT_EQ(entry.Element(), "Actual Mating");
  EXPECT_FALSE(Plan.GetSuspended());
}

TEST_F(PlanTools, MoveYearMovesTheDatedDataOfThePlan) {
  // Set through the plan but read back through a block, a year later.
  Plan.GetDecay().SetDecayPct(202402, 3, 9);
  TMob& mob = S.AddMob(Sheep, "Ewes");
  auto& sale = *static_cast<TSale*>(mob.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(D(2024, 3, 10));
  mob.GetEvents().RefreshSets();
  // The first ten days of February; 5 February 2025 is read below as a day well inside the moved
  // stretch.
  Block(0).GetPGRDaily().SetDailyBetween(D(2024, 2, 1), D(2024, 2, 10), 55);
  // 29 February 2024 has no counterpart in 2025, so the move has to settle on the 28th.
  Plan.GetCovers().SetMassOn(D(2024, 2, 29), 2300);
  Plan.GetCoverEventList().FindOrCreateOn(D(2024, 3, 1));

  Plan.MoveYear(1);

  EXPECT_FLOAT_EQ(Block(0).GetDecay().GetDecayPct(202502, 3), 9);
  EXPECT_DOUBLE_EQ(sale.GetEventDate(), D(2025, 3, 10));
  EXPECT_FLOAT_EQ(Block(0).GetPGRDaily().GetValueAt(D(2025, 2, 5)), 55);
  EXPECT_EQ(PointDays(Plan.GetCovers()), std::vector<int>{D(2025, 2, 28)});
  // The measuring occasions stay where they were.
  EXPECT_NE(Plan.GetCoverEventList().GetByDate(D(2024, 3, 1)), nullptr);
}

// The two sales differ only in date and null mark. The live one has its adult and offspring
// numbers set to 0, while the null one keeps its 50 and 7.
TEST_F(PlanTools, ClearSoldNumbersSkipsNullEvents) {
  TMob& mob = S.AddMob(Sheep, "Ewes");
  std::vector<TSale*> sales;
  for (int day : {5, 20}) {
    auto& sale = *static_cast<TSale*>(mob.GetEvents().AddEvent(&TSale::ClassInfo()));
    sale.SetEventDate(D(2024, 2, day));
    sale.GetAdult().SetModelNum(50);
    sale.GetOffspring().SetModelNum(7);
    sales.push_back(&sale);
  }
  sales[1]->SetIsNull(true);
  mob.GetEvents().RefreshSets();

  Plan.ClearSoldNumbers();

  EXPECT_EQ(sales[0]->GetAdult().GetModelNum(), 0);
  EXPECT_EQ(sales[0]->GetOffspring().GetModelNum(), 0);
  EXPECT_EQ(sales[1]->GetAdult().GetModelNum(), 50);
  EXPECT_EQ(sales[1]->GetOffspring().GetModelNum(), 7);
}

// Three mobs with an event imported as "T-1" each; the first is linked to the imported group for its adults.
class PlanImportedEvents : public PlanTools {
protected:
  void SetUp() override {
    // GoogleTest calls only the overriding SetUp, so the farmlet and blocks of the base fixture
    // have to be made from here.
    PlanTools::SetUp();
    Group.SetGroupName("Mixed age ewes");
    for (const char* name : {"Ewes", "Hoggets", "Rams"}) {
      TMob& mob = S.AddMob(Sheep, name);
      auto& sale = *static_cast<TSale*>(mob.GetEvents().AddEvent(&TSale::ClassInfo()));
      sale.SetEventDate(D(2024, 2, 5));
      sale.GetEventSource().SetSource(esFarmIQ);
      sale.GetEventSource().AddID("T-1");
      mob.GetEvents().RefreshSets();
      // The pointers are not owned and follow the order of the mobs: index 0 belongs to the linked
      // mob, 1 and 2 to the others.
      Events.push_back(&sale);
    }
    // The link matches Group by its name and is entered under adults only, which is why the same
    // group asked for as offspring finds no mob.
    Sheep.GetMobs().GetMob(0)->GetImportMobs().GetAdult().Add()->SetGroupName("Mixed age ewes");
  }

  TImportMob Group{nullptr};
  std::vector<TMobEvent*> Events;
};

// Each of the three mobs holds "T-1", so the last two cases fail for want of a link and not for
// want of the id.
TEST_F(PlanImportedEvents, MatchingEventFoundAsksTheLinkedMobsOnly) {
  const struct {
    const char* name;
    const char* id;
    const TImportMob* group;
    int age;
    bool found;
  } kCases[] = {{"linked mob holds the id", "T-1", &Group, imAdult, true},
                {"another id", "T-2", &Group, imAdult, false},
                {"linked for adults, asked for offspring", "T-1", &Group, imOffspring, false},
                {"no group: no mob is linked", "T-1", nullptr, imAdult, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plan.MatchingEventFound(c.id, c.group, c.age), c.found);
  }
}

// This picks the opposite mobs to MatchingEventFound: an event with the id is dropped where its
// mob is not linked to the group for that age. Dropping means marking it null and deleted, so the
// event object stays and can be inspected. The result tells whether an event was marked.
TEST_F(PlanImportedEvents, DeleteEventsMarksTheEventsOfMobsNotLinked) {
  EXPECT_FALSE(Plan.DeleteEvents("T-2", nullptr, imAdult));
  for (const TMobEvent* event : Events) EXPECT_FALSE(event->GetIsNull());

  EXPECT_TRUE(Plan.DeleteEvents("T-1", &Group, imAdult));
  EXPECT_FALSE(Events[0]->GetIsNull());
  EXPECT_EQ(Events[0]->GetEventSource().GetStatus(), esNormal);
  for (int i : {1, 2}) {
    EXPECT_TRUE(Events[i]->GetIsNull());
    EXPECT_EQ(Events[i]->GetEventSource().GetStatus(), esDeleted);
  }

  // With no group every mob counts as not linked.
  EXPECT_TRUE(Plan.DeleteEvents("T-1", nullptr, imAdult));
  EXPECT_TRUE(Events[0]->GetIsNull());
  EXPECT_EQ(Events[0]->GetEventSource().GetStatus(), esDeleted);
}

TEST_F(PlanImportedEvents, ResetEventSourcesMakesEveryEventAndMeasuringOccasionTheProgramsOwn) {
  Plan.GetCovers().SetMassOn(D(2024, 2, 1), 2100);
  // The occasion is reached through the cover point, and the reference is held across the reset to
  // show that the same object is changed.
  TCoverEvent& occasion = Plan.GetCovers().GetPoint(0)->GetEvent();
  occasion.SetEventSource(esFarmIQ);

  Plan.ResetEventSources();

  for (const TMobEvent* event : Events) {
    EXPECT_EQ(event->GetEventSource().GetSource(), esTovrel);
    // Only the source changes; the imported id stays with the event.
    EXPECT_TRUE(event->GetEventSource().ContainsID("T-1"));
  }
  EXPECT_EQ(occasion.GetEventSource(), esTovrel);
}

TEST_F(PlanTools, EnsureValidFarmletsMovesMobsAndBlocksOfMissingFarmletsToUnitZero) {
  Plan.GetFarmlets().GetList().AddItem();
  // Valid units run from 0 to count - 1, so count - 1 and count test both sides of the limit. With
  // two farmlets, unit 1 is kept while 2 and 5 become 0.
  const int count = Plan.GetFarmlets().Count();
  TMob& kept = S.AddMob(Sheep, "Ewes");
  kept.SetInitialUnit(count - 1);
  TMob& moved = S.AddMob(Sheep, "Hoggets");
  moved.SetInitialUnit(count);
  Block(0).SetInitialUnit(count - 1);
  Block(1).SetInitialUnit(count + 3);

  // Reading the plan repairs them too.
  TFarm copy(nullptr);
  // The copy is made before the plan itself is repaired, so the zeros found in it come from the
  // reading.
  copy.Assign(*S.Farm);
  const TPlan& read = *copy.GetPlan();
  EXPECT_EQ(read.GetEnterprises().GetMob(0)->GetInitialUnit(), count - 1);
  EXPECT_EQ(read.GetEnterprises().GetMob(1)->GetInitialUnit(), 0);
  EXPECT_EQ(read.GetPastoralBlocks().GetBlock(1)->GetInitialUnit(), 0);

  Plan.EnsureValidFarmlets();

  EXPECT_EQ(kept.GetInitialUnit(), count - 1);
  EXPECT_EQ(moved.GetInitialUnit(), 0);
  EXPECT_EQ(Block(0).GetInitialUnit(), count - 1);
  EXPECT_EQ(Block(1).GetInitialUnit(), 0);
}

// Three transfers cover the choices: a live one to a named farm gets " Plan" added to the name, a
// null one is skipped, and one without a farm name keeps it empty rather than becoming " Plan".
TEST_F(PlanTools, AdjustPlanTransfersNamesThePlanOfTheFarmOnTheFarSide) {
  TMob& mob = S.AddMob(Sheep, "Ewes");
  TTransferOut& live = AddTestTransfer(mob, "Hoggets", D(2024, 2, 5));
  live.GetDest().GetFarm().SetName("Hill Farm");
  TTransferOut& dropped = AddTestTransfer(mob, "Hoggets", D(2024, 3, 5));
  dropped.GetDest().GetFarm().SetName("Hill Farm");
  dropped.SetIsNull(true);
  TTransferOut& local = AddTestTransfer(mob, "Hoggets", D(2024, 3, 15));

  Plan.AdjustPlanTransfers();

  EXPECT_EQ(live.GetDest().GetFarm().GetName(), "Hill Farm Plan");
  EXPECT_EQ(dropped.GetDest().GetFarm().GetName(), "Hill Farm");
  EXPECT_EQ(local.GetDest().GetFarm().GetName(), "");
}

TEST_F(PlanTools, ResolveFeedsEtcGivesABlockWithoutAPastureTypeOne) {
  auto& lone = static_cast<TPastoralBlock&>(*Plan.GetPastoralBlocks().AddItem());
  // The type is cleared explicitly so that the test does not depend on what a new block starts
  // with.
  lone.SetPastureType(nullptr);
  ASSERT_EQ(lone.GetPastureType(), nullptr);

  Plan.ResolveFeedsEtc();

  EXPECT_EQ(lone.GetPastureType(), S.Farm->GetPastureTypes().GetPastureType(1));
}

// Whole-run model results set by hand: N kg DM of net feed eaten and G kg DM of net pasture growth.
TEST(PlanMatchGrowth, ScalesTheGrowthOverTheDisplayRangeByFeedOverGrowth) {
  // The scale is eaten / grown, so 6000 / 4000 = 1.5 turns a growth of 40 into 60. A zero on
  // either side leaves the growth unchanged: it is neither wiped out nor divided by zero.
  const struct {
    const char* name;
    float eaten, grown;
    float scale;
  } kCases[] = {{"more eaten than grown", 6000, 4000, 1.5f},
                {"nothing eaten", 0, 4000, 1},
                {"nothing grown", 6000, 0, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps the growth scaled by one case from reaching the next.
    TModelRunScene scene(3);
    // The display range is February 2023 alone, narrower than the run, so growth outside it can be
    // seen to stay the same.
    scene.FFarm.GetCalendar().GetDisplay().SetStart1Code(202302);
    scene.FFarm.GetCalendar().GetDisplay().SetCount(1);
    TPastoralBlock& block = scene.AddBlock(10, 40, 2000);
    TModelPeriodList& model = scene.FPlan->Model;
    // The fill handler is detached before the list is cleared, so that the model cannot replace
    // the totals set by hand below.
    model.SetOnFill(nullptr);
    model.Clear();
    TModelPeriod& period = model.Add();
    period.SetStartDate(scene.RunStart());
    period.SetEndDate(scene.RunEnd());
    period.GetData().GetFeed().GetDMNet().SetTotal(c.eaten);
    period.GetData().GetPasture().GetGrowth().GetByType(pgrNet2).SetTotal(c.grown);
    model.RefreshSets();
    // Marked intact only once the period is filled in, so that the matching takes these totals as
    // a finished result.
    model.SetIntact(true);

    scene.FPlan->MatchGrowthToDemand();

    // The days just outside and just inside each end of February pin down the range: both its
    // first and last day are scaled, and their neighbours keep 40.
    EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(TModelRunScene::Day(2023, 1, 31)), 40);
    EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(TModelRunScene::Day(2023, 2, 1)), 40 * c.scale);
    EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(TModelRunScene::Day(2023, 2, 28)), 40 * c.scale);
    EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(TModelRunScene::Day(2023, 3, 1)), 40);
  }
}

}  // namespace
