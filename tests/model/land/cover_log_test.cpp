/*
 * Checks cover points and the logs that hold them on three levels: paddock logs, block logs above
 * them, and the plan's farm log on top. A point made on a paddock brings points for that day into
 * the logs above, which take area-weighted means from below; deleting or moving a day on the farm
 * log works downwards. A point's mass comes from a supplied figure first, then from a mean, while
 * the computed figure is a fallback for display. Heights are converted with the cover event of the
 * same day. The fixture builds a small plan that single tests extend.
 */
#include "model/land/cover_log.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log_list.h"
#include "model/land/sortable_cover_log_list.h"
#include "support/fake_clock.h"
#include "support/fake_cover_owner.h"
#include "support/form_seeds.h"
#include "support/test_farm.h"

namespace {

int LDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// A test farm that counts the change notices reaching it.
class TCoverNoticeFarm : public TTestFarm {
public:
  // Replaces the base method without calling it, so a notice does nothing here but raise the
  // count.
  void Change() override { ++Notices; }
  int Notices = 0;
};

// A fake plan with a block "Hill" of 40 ha holding two paddocks (10 and 30 ha) and one paddock of its own (20 ha).
class CoverLogTest : public ::testing::Test {
public:
  CoverLogTest() {
    FFarm.Cal = &FCalendar;
    FBlockPaddock1.SetArea(10);
    FBlockPaddock2.SetArea(30);
    FOwnPaddock.SetArea(20);
  }

  TCoverLog& FarmLog() { return *FPlan.Log; }
  TCoverLog& BlockLog() { return *FBlock.Log; }

  // The order of these members matters: the plan needs the farm, the block comes from the plan,
  // its paddocks from the block, and FRun is read from the finished calendar. The references point
  // to objects made by the plan and its lists, so they hold only while those objects stay in
  // place.
  TFakeClock FClock{45000.5};
  TCoverNoticeFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TFakeCoverPlan FPlan{&FFarm};
  TFakeCoverBlock& FBlock = FPlan.AddBlock("Hill", 40);
  TPaddock& FBlockPaddock1 = *FBlock.Paddocks->AddPaddock();
  TPaddock& FBlockPaddock2 = *FBlock.Paddocks->AddPaddock();
  TPaddock& FOwnPaddock = *FPlan.Paddocks->AddPaddock();
  const int FRun = FCalendar.GetRun().GetStartDateInt();
  const int FDay = LDay(2024, 3, 2);
};

}  // namespace

TEST(CoverPoint, FarmPointTakesTheBlockOrPaddockMeanByWhatThePlanHolds) {
  TFakeClock clock;
  TTestFarm farm;
  const int day = LDay(2024, 3, 2);
  TFakeCoverPlan plan(&farm);
  // The cast relies on the plan's log making TCoverPointP points, which carry the block mean.
  auto& point = static_cast<TCoverPointP&>(*plan.Log->FindOrCreateOn(day));
  point.SetBlockAvg(1500);
  EXPECT_EQ(point.GetPaddockAvg(), 0);
  EXPECT_EQ(point.GetMass(), 1500);
  EXPECT_EQ(point.GetFrom(), cfBlocks);
  // Once the plan has a measured paddock of its own, the paddock mean of 1800 goes ahead of the
  // block mean of 1500, which is still set.
  TPaddock& own = *plan.Paddocks->AddPaddock();
  own.SetArea(5);
  own.GetCovers().SetMassOn(day, 1800);
  EXPECT_EQ(point.GetMass(), 1800);
  EXPECT_EQ(point.GetFrom(), cfPaddocks);
  point.SetMass(2000);
  EXPECT_EQ(point.GetFrom(), cfSupplied);
  // Zero withdraws the supplied mass. The sources are then taken away one by one until the
  // computed figure is left.
  point.SetMass(0);
  // Passing false deletes without a purge of the farm log, so the farm point behind the reference
  // stays.
  own.GetCovers().DeleteByDate(day, false);
  point.SetBlockAvg(0);
  point.SetComputed(1650);
  EXPECT_EQ(point.GetFrom(), cfModel);
  EXPECT_EQ(point.GetDisplay(), 1650);
  point.SetComputed(0);
  EXPECT_EQ(point.GetFrom(), cfNone);
}

TEST(CoverPoint, HeightsConvertThroughTheEventOfTheDay) {
  TFakeClock clock;
  TTestFarm farm;
  TFakeCoverPlan plan(&farm);
  const int day = LDay(2024, 1, 10);
  TCoverEvent& event = *plan.Events->FindOrCreateOn(day);
  event.SetSlope(26.2f);
  event.SetIntercept(663);
  TPaddock& paddock = *plan.Paddocks->AddPaddock();
  TCoverPoint& point = *paddock.GetCovers().FindOrCreateOn(day);
  const struct {
    float supplied, mass;
  } kCases[] = {{8, 740}, {20, 1187}, {0, 0}};
  // At 10 mm the mass is 663 + 262 = 925, so 8 mm gives 925 x 8 / 10 = 740. At 20 mm the full line
  // gives 663 + 524 = 1187.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.supplied);
    point.SetHeight(c.supplied);
    EXPECT_EQ(point.GetMethod(), cmGenericHeight);
    EXPECT_NEAR(point.GetMass(), c.mass, 0.01);
  }
  // The last case left a height of 0, so the reading is set again before converting back.
  point.SetHeight(8);
  EXPECT_NEAR(point.GetHeight(), 8, 1e-4);
  // The display height is a straight line, with no low-cover segment.
  EXPECT_NEAR(point.GetDisplayHeight(), (740 - 663) / 26.2, 1e-3);
  // A flat line has no height to solve for, so the display height is 0 instead of a division by
  // zero.
  event.SetSlope(0);
  EXPECT_EQ(point.GetDisplayHeight(), 0);
  // The point finds the existing event of its day; asking for it adds no second one.
  EXPECT_EQ(&point.GetEvent(), &event);
  EXPECT_EQ(plan.Events->GetCount(), 1);
}

TEST(CoverPoint, JSONCarriesTheDateAndTheLabelledMethod) {
  TFakeClock clock;
  TCoverPoint point(nullptr);
  point.SetDate(LDay(2024, 3, 2));
  point.SetHeight(8);
  TMemoryStream json;
  point.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"date\": \"2024-03-02\""), std::string::npos) << json.AsString();
  EXPECT_NE(json.AsString().find("\"method\": \"1 (Height)\""), std::string::npos) << json.AsString();
  TCoverPoint copy(nullptr);
  // The method is written as a number with a label, so reading has to recover the value from that
  // text.
  CopyThroughForm(point, copy, 2);
  EXPECT_EQ(copy.GetDate(), LDay(2024, 3, 2));
  EXPECT_EQ(copy.GetMethod(), cmGenericHeight);
  EXPECT_EQ(copy.GetSupplied(), 8);
  // Tagged ids 0, 1 and 4.
  EXPECT_EQ(point.GetChildID(2), 4);
  EXPECT_EQ(point.GetCode(), 'q');
  // A date beyond 16 bits is refused.
  point.SetDate(70000);
  EXPECT_EQ(point.GetDate(), LDay(2024, 3, 2));
}

TEST_F(CoverLogTest, BlockCaptionCountsMeasuredPaddocksAndNamesTheSource) {
  TFakeCoverBlock& flat = FPlan.AddBlock("Flat", 30);
  for (float mass : {1700.f, 1900.f, 2000.f}) {
    TPaddock& paddock = *flat.Paddocks->AddPaddock();
    paddock.SetArea(10);
    paddock.GetCovers().SetMassOn(FDay, mass);
  }
  // The supplied mass wins over the paddock mean of 5600 / 3 = 1866.7, and the caption rounds it
  // to 1850. The (3) counts the paddocks measured that day.
  flat.Log->SetMassOn(FDay, 1850.4f);
  FPlan.Events->FindOrCreateOn(FDay)->SetSource("Farm IQ");
  EXPECT_EQ(flat.Log->GetByDate(FDay)->GetCaption(), "02 Mar 24 Cover 1850 (3) (Farm IQ)");
  // A paddock point without a mass leaves the figure and the count out of its caption but still
  // names the source.
  EXPECT_EQ(FBlockPaddock1.GetCovers().FindOrCreateOn(FDay)->GetCaption(), "02 Mar 24 Cover (Farm IQ)");
}

TEST_F(CoverLogTest, ComputedIsNeitherANoticeNorUndone) {
  TCoverPoint& point = *FOwnPaddock.GetCovers().FindOrCreateOn(FDay);
  point.SaveSnapshot();
  // Taken after the point is made and saved, so a difference could come only from SetComputed.
  const int before = FFarm.Notices;
  point.SetComputed(1234);
  EXPECT_EQ(FFarm.Notices, before);
  point.Undo(0);
  EXPECT_EQ(point.GetComputed(), 1234);
}

TEST_F(CoverLogTest, FindOrCreateOnGivesTheLogsAboveAPoint) {
  FBlockPaddock1.GetCovers().FindOrCreateOn(FDay);
  EXPECT_TRUE(BlockLog().GetAnyOn(FDay));
  EXPECT_TRUE(FarmLog().GetAnyOn(FDay));
  // This paddock belongs to the plan directly, so its chain goes straight to the farm log and
  // skips the block.
  FOwnPaddock.GetCovers().FindOrCreateOn(FDay + 1);
  EXPECT_FALSE(BlockLog().GetAnyOn(FDay + 1));
  EXPECT_TRUE(FarmLog().GetAnyOn(FDay + 1));
  EXPECT_EQ(FBlockPaddock1.GetCovers().GetParentLog(), &BlockLog());
  EXPECT_EQ(FOwnPaddock.GetCovers().GetParentLog(), &FarmLog());
  EXPECT_EQ(BlockLog().GetParentLog(), &FarmLog());
  EXPECT_EQ(FarmLog().GetParentLog(), nullptr);
  EXPECT_EQ(FBlockPaddock1.GetCovers().GetBlockName(), "Hill");
  EXPECT_EQ(FOwnPaddock.GetCovers().GetBlockName(), "<none>");
  // The total matches the 40 ha of "Hill"; the plan's own 20 ha paddock is not added.
  EXPECT_EQ(FarmLog().GetAreaTot(), 40);
  EXPECT_EQ(FBlockPaddock2.GetCovers().GetAreaTot(), 30);
}

TEST_F(CoverLogTest, ListsCountAndAverageTheMeasuredLogs) {
  TCoverLogList empty;
  // An empty list counts as having enough measurements. Of the eight logs below, one measured is
  // too few and two are enough.
  EXPECT_TRUE(empty.GetEnoughOn(FDay));
  TFakeCoverBlock& block = FPlan.AddBlock("Eight", 80);
  for (int i = 0; i < 8; ++i) block.Paddocks->AddPaddock()->SetArea(static_cast<float>(i + 1));
  TCoverLogList& logs = block.Log->GetPaddocks();
  ASSERT_EQ(logs.GetCount(), 8);
  block.Paddocks->GetPaddock(0)->GetCovers().SetMassOn(FDay, 1000);
  EXPECT_FALSE(logs.GetEnoughOn(FDay));
  block.Paddocks->GetPaddock(2)->GetCovers().SetMassOn(FDay, 2000);
  EXPECT_TRUE(logs.GetEnoughOn(FDay));
  EXPECT_EQ(logs.GetNonEmptyCountOn(FDay), 2);
  // Areas 1 and 3: (1000 + 3 x 2000) / 4.
  EXPECT_EQ(logs.GetMeanOn(FDay), 1750);
  // Counts the measured areas, 1 + 3; TotArea below takes the whole list, 1 + 2 + ... + 8 = 36.
  EXPECT_EQ(logs.GetTotAreaOn(FDay), 4);
  EXPECT_EQ(logs.GetMaxCoverOn(FDay), 2000);
  EXPECT_FALSE(logs.GetAllPresentOn(FDay));
  EXPECT_EQ(logs.TotArea(), 36);
  // A day without measurements has no area to divide by, so the mean is 0.
  EXPECT_EQ(logs.GetMeanOn(FDay + 1), 0);
  EXPECT_EQ(block.Log->GetMassOn(FDay), 1750);
  EXPECT_EQ(logs.LongestName(), "Paddock 1");
}

TEST_F(CoverLogTest, DeletingRemovesOnePointOrTheWholeDayHereAndBelow) {
  TCoverLog& log = FOwnPaddock.GetCovers();
  const int end = SubMonthEndDay(202403, 2);
  // AddItem does not look for an existing point, which lets two points share a day here;
  // FindOrCreateOn would return the first one.
  for (int i = 0; i < 2; ++i) static_cast<TCoverPoint*>(log.AddItem())->SetDate(FDay);
  for (int i = 0; i < 2; ++i) static_cast<TCoverPoint*>(log.AddItem())->SetDate(end);
  // Removes one of the two points on the day, taking the count from 4 to 3.
  log.DeleteOn(FDay, nullptr);
  EXPECT_EQ(log.GetCount(), 3);
  // Writing 0 deletes one point on the part's last day instead of storing a zero cover. The 1600
  // written next goes to the point that is left there.
  log.SetCoverByEndMonth(202403, 2, 0);
  EXPECT_EQ(log.GetCount(), 2);
  log.SetCoverByEndMonth(202403, 2, 1600);
  EXPECT_EQ(log.GetCoverByEndMonth(202403, 2), 1600);
  EXPECT_TRUE(log.GetAnyByEndMonth(202403, 2));
  FBlockPaddock1.GetCovers().SetMassOn(FDay, 1500);
  FBlockPaddock2.GetCovers().SetMassOn(FDay, 1500);
  // From the farm log the deletion reaches the block and the paddock logs, including the second
  // point left on FDay; the point on the other day stays.
  FarmLog().DeleteByDate(FDay, false);
  EXPECT_FALSE(FarmLog().GetAnyOn(FDay));
  EXPECT_FALSE(BlockLog().GetAnyOn(FDay));
  EXPECT_FALSE(FBlockPaddock1.GetCovers().GetAnyOn(FDay));
  EXPECT_FALSE(FBlockPaddock2.GetCovers().GetAnyOn(FDay));
  EXPECT_FALSE(log.GetAnyOn(FDay));
  EXPECT_TRUE(log.GetAnyOn(end));
}

TEST_F(CoverLogTest, PurgeKeepsADayABlockMeasured) {
  const struct {
    const char* name;
    // A lambda without captures converts to this plain function pointer, so the fixture is passed
    // in as an argument and its members have to be public.
    void (*fill)(CoverLogTest&, int);
    bool kept;
  } kCases[] = {
      {"block supplied", [](CoverLogTest& t, int d) { t.BlockLog().SetMassOn(d, 1500); }, true},
      {"block paddock average", [](CoverLogTest& t, int d) { t.FBlockPaddock1.GetCovers().SetMassOn(d, 1500); }, true},
      {"only modelled", [](CoverLogTest& t, int d) { t.BlockLog().FindOrCreateOn(d)->SetComputed(1400); }, false},
  };
  int day = FDay;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh day, so points kept by an earlier case cannot affect it. FDay itself
    // stays free for the last step.
    ++day;
    c.fill(*this, day);
    auto& farm = static_cast<TCoverPointP&>(*FarmLog().FindOrCreateOn(day));
    // A computed figure does not count as a measurement, so it cannot keep the day from being
    // purged.
    farm.SetComputed(1400);
    FarmLog().PurgeByDate(day);
    EXPECT_EQ(FarmLog().GetAnyOn(day), c.kept);
    EXPECT_EQ(BlockLog().GetAnyOn(day), c.kept);
  }
  // A deletion below with purge asks the farm log to purge the day.
  FOwnPaddock.GetCovers().SetMassOn(FDay, 1500);
  FOwnPaddock.GetCovers().DeleteByDate(FDay, true);
  EXPECT_FALSE(FarmLog().GetAnyOn(FDay));
}

TEST_F(CoverLogTest, ChangeDateClearsTheNewDayHereAndBelowFirst) {
  const int next = FDay + 7;
  FBlockPaddock1.GetCovers().SetMassOn(FDay, 1500);
  // This paddock has nothing on FDay to move, yet its point on the new day must go. If it stayed,
  // the farm mean would be (10 x 1500 + 30 x 2500) / 40 = 2250 and not 1500.
  FBlockPaddock2.GetCovers().SetMassOn(next, 2500);
  FarmLog().ChangeDate(FDay, next);
  EXPECT_FALSE(FBlockPaddock2.GetCovers().GetAnyOn(next));
  EXPECT_EQ(FBlockPaddock1.GetCovers().GetMassOn(next), 1500);
  EXPECT_FALSE(FBlockPaddock1.GetCovers().GetAnyOn(FDay));
  EXPECT_TRUE(BlockLog().GetAnyOn(next));
  EXPECT_FALSE(BlockLog().GetAnyOn(FDay));
  EXPECT_FALSE(FarmLog().GetAnyOn(FDay));
  EXPECT_EQ(FarmLog().GetMassOn(next), 1500);
  // Moving a day onto itself must change nothing; clearing the new day first would delete the very
  // points to be moved.
  FarmLog().ChangeDate(next, next);
  EXPECT_TRUE(FarmLog().GetAnyOn(next));
}

TEST_F(CoverLogTest, GrowthCanBeEditedOnlyWhereNoPointFollowsItClosely) {
  const struct {
    const char* name;
    int day;  // 0: no point
    int part;
    bool can;
  } kCases[] = {
      {"a point in the part", LDay(2024, 3, 15), 2, false},
      {"a point in a later part", LDay(2024, 3, 25), 1, false},
      {"a point in the third, asked for the second", LDay(2024, 3, 25), 2, false},
      {"a point in an earlier part", LDay(2024, 3, 5), 2, true},
      {"a point in the next month", LDay(2024, 4, 28), 3, false},
      {"a point two months on", LDay(2024, 5, 1), 3, true},
      {"no point", 0, 1, true},
  };
  // A point blocks editing when it lies in the asked part, later in that month, or in the next
  // month. So 28 April still blocks the third part of March, while 1 May does not.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCoverLog& log = FOwnPaddock.GetCovers();
    log.Clear();
    if (c.day) log.FindOrCreateOn(c.day);
    EXPECT_EQ(log.GetCanEditGrowth(202403, c.part), c.can);
    // Part 0 asks for the whole month. Day 0 stands for no point, so it is ruled out before its
    // month is worked out.
    EXPECT_EQ(log.GetAnyByMonth(202403, 0), c.day != 0 && DayToMonthCode(c.day) == 202403);
  }
}

TEST_F(CoverLogTest, PreviousDatesSkipTheRunsFirstDayAndMoveYearKeepsMonthEnds) {
  TCoverLog& log = FOwnPaddock.GetCovers();
  log.SetMassOn(FRun - 3, 1500);
  log.SetMassOn(FRun, 1500);
  // Points before the run and on its first day are skipped, which leaves no date and gives 0.
  EXPECT_EQ(log.GetPreviousDate(FRun + 30), 0);
  log.SetMassOn(FRun + 10, 1500);
  // This point has no mass: GetPreviousDate passes over it to FRun + 10, while
  // GetMostRecentDateBefore accepts it.
  log.FindOrCreateOn(FRun + 20);
  EXPECT_EQ(log.GetPreviousDate(FRun + 30), FRun + 10);
  EXPECT_EQ(log.GetMostRecentDateBefore(FRun + 30), FRun + 20);
  // Switching off the day's cover event takes FRun + 10 out of the active dates, though the point
  // itself remains.
  FPlan.Events->FindOrCreateOn(FRun + 10)->SetActive(false);
  EXPECT_EQ(log.GetPreviousActiveDate(FRun + 30), 0);
  log.ClearExceptInitial();
  ASSERT_EQ(log.GetCount(), 1);
  log.FindOrCreateOn(LDay(2024, 2, 29));
  log.MoveYear(1);
  EXPECT_TRUE(log.GetAnyOn(LDay(2025, 2, 28)));
}

TEST_F(CoverLogTest, APaddockChangeTouchesItsBlockLogOnly) {
  FBlockPaddock1.GetCovers().SetMassOn(FDay, 1000);
  // The write on the paddock has already made the points above it, so both lookups find one to
  // cast.
  auto& block = static_cast<TCoverPointB&>(*BlockLog().GetByDate(FDay));
  auto& farm = static_cast<TCoverPointP&>(*FarmLog().GetByDate(FDay));
  EXPECT_EQ(block.GetPaddockAvg(), 1000);
  EXPECT_EQ(farm.GetPaddockAvg(), 1000);
  // This write refreshes the block log alone. The farm point keeps the mean it gave before until
  // Touch makes it work the mean out again.
  FBlockPaddock1.GetCovers().SetMassOn(FDay, 2000);
  EXPECT_EQ(block.GetPaddockAvg(), 2000);
  EXPECT_EQ(farm.GetPaddockAvg(), 1000);
  FarmLog().Touch();
  EXPECT_EQ(farm.GetPaddockAvg(), 2000);
}

TEST_F(CoverLogTest, StatusAndStoredForms) {
  BlockLog().SetMassOn(FDay, 1700);
  // This day exists on the farm log without a mass, so its status shows neither block events nor
  // covers.
  FarmLog().FindOrCreateOn(FDay + 1);
  FarmLog().UpdateStatus(FDay);
  EXPECT_TRUE(FarmLog().GetStatus().AnyFarmEvent);
  EXPECT_TRUE(FarmLog().GetStatus().AnyBlockCovers);
  EXPECT_TRUE(FarmLog().GetStatus().AnyEvents());
  FarmLog().UpdateStatus(FDay + 1);
  EXPECT_FALSE(FarmLog().GetStatus().AnyBlockEvents);
  EXPECT_FALSE(FarmLog().GetStatus().AnyCovers());
  // Besides clearing, the call on the farm log leaves a point for the day in the block log.
  FarmLog().ClearComputedCovers(FDay + 2);
  EXPECT_TRUE(BlockLog().GetAnyOn(FDay + 2));
  EXPECT_TRUE(BlockLog().GetEmpty());
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TFakeCoverPlan plan(&FFarm);
    TFakeCoverBlock& copy = plan.AddBlock("Hill", 40);
    CopyThroughForm(BlockLog(), *copy.Log, form);
    EXPECT_FALSE(copy.Log->GetEmpty());
    ASSERT_EQ(copy.Log->GetCount(), BlockLog().GetCount());
    EXPECT_EQ(copy.Log->GetMassOn(FDay), 1700);
    // Reading must rebuild the block's own point type, because callers cast the points of a block
    // log to TCoverPointB.
    EXPECT_NE(dynamic_cast<TCoverPointB*>(copy.Log->GetPoint(0)), nullptr);
  }
}

TEST_F(CoverLogTest, SortingReversesOnASecondWriteExceptByTag) {
  TFakeCoverBlock& flat = FPlan.AddBlock("Flat", 10);
  TPaddock& z = *flat.Paddocks->AddPaddock();
  z.SetName("Zed");
  FBlockPaddock1.SetName("Alpha");
  FBlockPaddock2.SetName("Beta");
  FOwnPaddock.SetName("Gamma");
  FBlockPaddock1.SetTag(3);
  FBlockPaddock2.SetTag(1);
  z.SetTag(2);
  FOwnPaddock.SetTag(4);
  FarmLog().Touch();
  TSortableCoverLogList list;
  list.FillFromLogList(FarmLog().GetPaddocks());
  ASSERT_EQ(list.GetCount(), 4);
  // Captures the list by reference, so each call shows the order at that moment.
  const auto names = [&list] {
    std::string text;
    for (int i = 0; i < list.GetCount(); ++i) text += list.GetLog(i)->GetName() + ";";
    return text;
  };
  list.SetSortBy(csBlock);
  EXPECT_EQ(names(), "Gamma;Zed;Alpha;Beta;");
  list.SetSortBy(csBlock);
  EXPECT_EQ(names(), "Beta;Alpha;Zed;Gamma;");
  list.SetSortBy(csTag);
  EXPECT_EQ(names(), "Beta;Zed;Alpha;Gamma;");
  list.SetSortBy(csTag);
  EXPECT_EQ(names(), "Beta;Zed;Alpha;Gamma;");
  // A new key starts in rising order. Zed was given no area and comes first; the second write puts
  // Beta with its 30 ha in front.
  list.SetSortBy(csArea);
  EXPECT_EQ(list.GetLog(0)->GetName(), "Zed");
  list.SetSortBy(csArea);
  EXPECT_EQ(list.GetLog(0)->GetName(), "Beta");
  list.SetSortBy(csName);
  EXPECT_EQ(names(), "Alpha;Beta;Gamma;Zed;");
  list.SetSortBy(csName);
  EXPECT_EQ(names(), "Zed;Gamma;Beta;Alpha;");
}

TEST_F(CoverLogTest, WritingTheBlockNameMovesThePaddock) {
  TFakeCoverBlock& first = FPlan.AddBlock("Flat", 10);
  TFakeCoverBlock& second = FPlan.AddBlock("Flat", 10);
  FOwnPaddock.SetName("Creek");
  FOwnPaddock.SetTag(9);
  FOwnPaddock.GetCovers().SetMassOn(FDay, 1500);
  // Nothing happens when the name leads to the paddock's own list.
  FOwnPaddock.GetCovers().SetBlockName("Nowhere");
  ASSERT_EQ(FPlan.Paddocks->GetCount(), 1);
  // Two blocks are called "Flat", and the paddock goes to the one added last. From here it is
  // reached through its new list, not through FOwnPaddock.
  FOwnPaddock.GetCovers().SetBlockName("Flat");
  EXPECT_EQ(FPlan.Paddocks->GetCount(), 0);
  EXPECT_EQ(first.Paddocks->GetCount(), 0);
  ASSERT_EQ(second.Paddocks->GetCount(), 1);
  TPaddock& moved = *second.Paddocks->GetPaddock(0);
  EXPECT_EQ(moved.GetName(), "Creek");
  EXPECT_EQ(moved.GetArea(), 20);
  EXPECT_EQ(moved.GetTag(), 9);
  EXPECT_EQ(moved.GetCovers().GetMassOn(FDay), 1500);
  // The block log takes up the moved paddock's cover, so its mean for the day is that paddock's
  // 1500.
  EXPECT_EQ(second.Log->GetMassOn(FDay), 1500);
  // An unknown name moves a block paddock into the plan's list.
  moved.GetCovers().SetBlockName("Nowhere");
  EXPECT_EQ(second.Paddocks->GetCount(), 0);
  ASSERT_EQ(FPlan.Paddocks->GetCount(), 1);
  EXPECT_EQ(FPlan.Paddocks->GetPaddock(0)->GetName(), "Creek");
}
