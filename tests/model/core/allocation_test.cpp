/*
 * Checks how dated unit entries become answers by day, by month and by part of a month, summaries
 * of the units in use over two ranges, and coloured strips. The fixture joins a calendar, a fake
 * plan and the allocation. Tests either store entries directly or register a rebuild callback that
 * refills the series when it is next read after being touched. Painting tests record the drawing
 * calls, and some draw into a small bitmap, where later calls cover earlier ones.
 */
#include "model/core/allocation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/draw/bitmap_painter.h"
#include "common/series/daily_byte.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "support/bitmap_text.h"
#include "support/fake_clock.h"
#include "support/fake_plan_query.h"

using ::testing::ElementsAre;

namespace {

// Gives the int day number that the series is keyed by. The painting tests mostly skip it and use
// small bare numbers such as 5 on the same scale.
int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// Writes down the pieces filled ("Fill l,t,r,b colour") and the lines drawn ("Line x,y-x,y colour").
class TRecordingPainter : public TPainter {
public:
  void SetPenColour(TColour AColour) override { FPen = AColour; }
  void SetBrushColour(TColour AColour) override { FBrush = AColour; }
  void Rectangle(const TRect& ARect) override { Calls.push_back("Rectangle " + Text(ARect)); }
  void FillRect(const TRect& ARect) override { Calls.push_back("Fill " + Text(ARect) + " " + Hex(FBrush)); }
  void MoveTo(int AX, int AY) override { FPos = {AX, AY}; }
  void LineTo(int AX, int AY) override {
    Calls.push_back("Line " + std::to_string(FPos.X) + "," + std::to_string(FPos.Y) + "-" + std::to_string(AX) +
                    "," + std::to_string(AY) + " " + Hex(FPen));
    // A line leaves the pen at its end point, so a further LineTo without a MoveTo would be
    // recorded as starting there.
    FPos = {AX, AY};
  }
  std::vector<std::string> Calls;

private:
  static std::string Text(const TRect& R) {
    return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
           std::to_string(R.Bottom);
  }
  static std::string Hex(TColour AColour) {
    // Holds six hex digits and the terminating null, with one character to spare.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", AColour);
    return text;
  }
  TColour FPen = 0;
  TColour FBrush = 0;
  TPoint FPos;
};

// Sets up a run and a display range that both start in July 2025 and a plan with two farmlets.
// Each test gets a fresh fixture, so entries, callbacks and the update count do not carry over.
class AllocationTest : public ::testing::Test {
protected:
  AllocationTest() {
    FCal.GetRun().SetStart1Code(202507);
    FCal.GetDisplay().SetStart1Code(202507);
    FPlan.Farmlets->GetList().AddItem();  // units 0 (0080FF) and 1 (FFBA75)
    FAllocation.SetCal(&FCal);
    FAllocation.SetPlan(&FPlan);
  }
  // A mob's rebuild: its initial unit at the start of the run, then its moves.
  void MobRebuild(uint8_t AInitial, std::vector<std::pair<int, uint8_t>> AMoves) {
    // The callback outlives this call, so the initial unit and the moves are captured by copy. The
    // run's start date is read when the rebuild runs, not when it is registered.
    FAllocation.SetOnUpdate([this, AInitial, AMoves](TAllocation& ASender) {
      ++FUpdates;
      // Old entries go first, otherwise a second rebuild would add to what the first one left.
      ASender.Clear();
      ASender.GetUnits().SetValueAt(FCal.GetRun().GetStartDateInt(), AInitial);
      for (const auto& [day, unit] : AMoves) ASender.GetUnits().SetValueAt(day, unit);
    });
  }

  TFakeClock FClock{46000.5};
  TCalendar FCal{nullptr};
  TFakePlanQuery FPlan;
  // Declared after the calendar and the plan, whose addresses it is given, so it is destroyed
  // before them.
  TAllocation FAllocation;
  int FUpdates = 0;
};

}  // namespace

TEST_F(AllocationTest, WithoutEntriesEveryDayIsUnitZero) {
  EXPECT_EQ(FAllocation.GetByDate(Day(2025, 1, 1)), 0);
  EXPECT_EQ(FAllocation.GetByMonth(202603), 0);
  TAllocationCache& all = FAllocation.GetAll();
  EXPECT_TRUE(all.GetIntact());
  // Unit 0 counts as used even though nothing is stored, which gives one unit and makes the range
  // exclusive.
  EXPECT_EQ(all.GetUnitCount(), 1);
  EXPECT_TRUE(all.Exclusive());
  // The query takes numbers that are not stored units: -1 is answered with true, and 300, beyond
  // the 256 possible units, with false.
  EXPECT_TRUE(all.GetIncludes(-1));
  EXPECT_TRUE(all.GetIncludes(0));
  EXPECT_FALSE(all.GetIncludes(1));
  EXPECT_FALSE(all.GetIncludes(300));
}

TEST_F(AllocationTest, AMoveOnTheFifteenthSplitsTheMonth) {
  MobRebuild(0, {{Day(2026, 3, 15), 1}});
  TAllocationCache& all = FAllocation.GetAll();
  EXPECT_EQ(all.GetUnitCount(), 2);
  EXPECT_TRUE(all.GetIncludes(0));
  EXPECT_TRUE(all.GetIncludes(1));
  EXPECT_FALSE(all.Exclusive());
  EXPECT_TRUE(FAllocation.GetDisplay().GetIncludes(1));
  EXPECT_EQ(FAllocation.GetByDate(Day(2026, 3, 14)), 0);
  EXPECT_EQ(FAllocation.GetByDate(Day(2026, 3, 15)), 1);
  // The month as a whole takes the unit of its first day, so March still gives 0 and the move
  // shows from April.
  EXPECT_EQ(FAllocation.GetByMonth(202603), 0);
  EXPECT_EQ(FAllocation.GetByMonth(202604), 1);
  EXPECT_EQ(FAllocation.GetByMonth1(202603, 1), 0);
  EXPECT_EQ(FAllocation.GetByMonth1(202603, 2), 0);  // from the 11th
  EXPECT_EQ(FAllocation.GetByMonth1(202603, 3), 1);  // from the 21st
  EXPECT_TRUE(FAllocation.GetHasMultiple(202603, 0));
  // The 15th lies within the second part, days 11 to 20, yet that part is not reported as mixed.
  // Only the whole month, asked for with 0, shows the split.
  for (int s : {1, 2, 3}) EXPECT_FALSE(FAllocation.GetHasMultiple(202603, s)) << s;
  EXPECT_FALSE(FAllocation.GetHasMultiple(202604, 0));
}

TEST_F(AllocationTest, AMoveOnTheFirstLeavesTheMonthWhole) {
  MobRebuild(0, {{Day(2026, 3, 1), 1}});
  // Days before the 1st belong to February, so a change of unit on the 1st leaves March with unit
  // 1 alone.
  EXPECT_FALSE(FAllocation.GetHasMultiple(202603, 0));
  EXPECT_EQ(FAllocation.GetByMonth(202603), 1);
}

TEST_F(AllocationTest, AMoveOutsideTheDisplayRangeShowsOnlyInTheRunCache) {
  // August 2026 is the fourteenth month counted from July 2025: inside a run of 24, but past the
  // end of the display range.
  FCal.GetRun().SetCount(24);
  MobRebuild(0, {{Day(2026, 8, 1), 1}});
  EXPECT_TRUE(FAllocation.GetAll().GetIncludes(1));
  EXPECT_FALSE(FAllocation.GetDisplay().GetIncludes(1));
  EXPECT_TRUE(FAllocation.GetDisplay().Exclusive());
}

TEST_F(AllocationTest, TheRebuildRunsOnceUntilTouchedAndMayReadTheSeries) {
  MobRebuild(1, {});
  EXPECT_EQ(FAllocation.GetByDate(Day(2025, 9, 1)), 1);
  // The callback itself calls GetUnits while it runs. The count of one below shows that this
  // neither starts a nested rebuild nor repeats it on later reads.
  EXPECT_EQ(FAllocation.GetUnits().GetCount(), 1);
  EXPECT_EQ(FUpdates, 1);
  // Touching the display only refreshes its cache from the series already there; TouchAll also
  // makes the callback run again.
  FAllocation.TouchDisplay();
  EXPECT_TRUE(FAllocation.GetDisplay().GetIncludes(1));
  EXPECT_EQ(FUpdates, 1);
  FAllocation.TouchAll();
  // The initial unit 1 is stored at the very start of the run, so no day is left to fall back to
  // unit 0.
  EXPECT_FALSE(FAllocation.GetAll().GetIncludes(0));
  EXPECT_EQ(FUpdates, 2);
}

TEST_F(AllocationTest, ClearTouchesTheCachesButNotTheIntactFlag) {
  FAllocation.GetUnits().SetValueAt(Day(2025, 8, 1), 1);
  // Both caches must be filled before the Clear, or the checks after it could not tell a refreshed
  // cache from one built for the first time.
  ASSERT_TRUE(FAllocation.GetAll().GetIncludes(1));
  ASSERT_TRUE(FAllocation.GetDisplay().GetIncludes(1));
  FAllocation.Clear();
  EXPECT_FALSE(FAllocation.GetAll().GetIncludes(1));
  EXPECT_FALSE(FAllocation.GetDisplay().GetIncludes(1));
  // This empties the cache object, not the series. Its intact flag stays set, so the next GetAll
  // does not recount and reports 0 units instead of 1.
  FAllocation.GetAll().Clear();
  EXPECT_TRUE(FAllocation.GetAll().GetIntact());
  EXPECT_EQ(FAllocation.GetAll().GetUnitCount(), 0);
}

TEST_F(AllocationTest, AdjustForDeletionRenumbersTheStoredUnits) {
  const int d1 = Day(2025, 7, 1), d2 = Day(2025, 8, 1), d3 = Day(2025, 9, 1);
  FPlan.Farmlets->GetList().AddItem();
  FAllocation.GetUnits().SetValueAt(d1, 0);
  FAllocation.GetUnits().SetValueAt(d2, 1);
  FAllocation.GetUnits().SetValueAt(d3, 2);
  // Reading the counts fills both caches, so the later counts of 2 prove that the renumbering
  // refreshes them.
  ASSERT_EQ(FAllocation.GetAll().GetUnitCount(), 3);
  ASSERT_EQ(FAllocation.GetDisplay().GetUnitCount(), 3);
  // Deleting unit 1 turns the stored 0, 1, 2 into 0, 0, 1: the entry of the deleted unit falls to
  // 0 and the higher one moves down.
  FAllocation.AdjustForDeletion(1);
  EXPECT_EQ(FAllocation.GetByDate(d1), 0);
  EXPECT_EQ(FAllocation.GetByDate(d2), 0);
  EXPECT_EQ(FAllocation.GetByDate(d3), 1);
  EXPECT_EQ(FAllocation.GetAll().GetUnitCount(), 2);
  EXPECT_EQ(FAllocation.GetDisplay().GetUnitCount(), 2);
}

TEST_F(AllocationTest, MoreThan256FarmletsCountAs256) {
  TFarmletList& list = FPlan.Farmlets->GetList();
  while (list.GetCount() < 300) list.AddItem();
  // 255 is the highest unit a byte can store. The count is 2 because July, before this entry, is
  // still unit 0.
  FAllocation.GetUnits().SetValueAt(Day(2025, 8, 1), 255);
  EXPECT_TRUE(FAllocation.GetAll().GetIncludes(255));
  EXPECT_EQ(FAllocation.GetAll().GetUnitCount(), 2);
}

TEST_F(AllocationTest, CachesNeedTheCalendarAndThePlan) {
  TAllocation bare;
  // Neither pointer is set here; below, the calendar alone is still not enough.
  EXPECT_THROW(bare.GetAll(), std::logic_error);
  bare.SetCal(&FCal);
  EXPECT_THROW(bare.GetDisplay(), std::logic_error);
}

TEST_F(AllocationTest, TwoPiecesShareTheColumnOfTheDayOfTheMove) {
  FAllocation.GetUnits().SetValueAt(5, 1);
  TRecordingPainter painter;
  // Ten days share five pixels, so day 5 starts at 2.5, which lands in column 2. The first piece
  // is filled through that column, to an exclusive right edge of 3, and the second starts at 2. No
  // edge is drawn at the strip's outer ends, as the unit does not change there.
  FAllocation.FillWithColors(painter, {0, 0, 5, 4}, 0, 9, false, false);
  EXPECT_THAT(painter.Calls, ElementsAre("Fill 0,0,3,4 0080FF",                             //
                                         "Line 2,0-2,4 000000",                             // trailing edge
                                         "Line 0,0-3,0 000000", "Line 0,3-3,3 000000",      // top and bottom
                                         "Fill 2,0,5,4 FFBA75",                             //
                                         "Line 2,0-2,4 000000",                             // leading edge
                                         "Line 2,0-5,0 000000", "Line 2,3-5,3 000000"));
  TBitmap bitmap(5, 4);
  TBitmapPainter real(bitmap);
  FAllocation.FillWithColors(real, {0, 0, 5, 4}, 0, 9, false, false);
  // The second fill covers the first piece's trailing edge in column 2, so its own leading edge
  // has to draw the black again. Lines stop before their end point, as fills do.
  EXPECT_THAT(BitmapRows(bitmap, {{0x000000, 'k'}, {0x0080FF, 'o'}, {0xFFBA75, 'b'}}),
              ElementsAre("kkkkk", "ookbb", "ookbb", "kkkkk"));
}

TEST_F(AllocationTest, VerticalStripsRunDownwards) {
  FAllocation.GetUnits().SetValueAt(5, 1);
  TRecordingPainter painter;
  // The same split with the axes swapped: days run along the height, and the shared row is 2.
  FAllocation.FillWithColors(painter, {0, 0, 4, 5}, 0, 9, true, false);
  EXPECT_THAT(painter.Calls, ElementsAre("Fill 0,0,4,3 0080FF", "Line 0,2-4,2 000000",  //
                                         "Line 0,0-0,3 000000", "Line 3,0-3,3 000000",  //
                                         "Fill 0,2,4,5 FFBA75", "Line 0,2-4,2 000000",  //
                                         "Line 0,2-0,5 000000", "Line 3,2-3,5 000000"));
}

TEST_F(AllocationTest, FaintStripsUseTheTreeColourWithoutOutlines) {
  FAllocation.GetUnits().SetValueAt(5, 1);
  TRecordingPainter painter;
  FAllocation.FillWithColors(painter, {0, 0, 5, 4}, 0, 9, false, true);
  EXPECT_THAT(painter.Calls, ElementsAre("Fill 0,0,3,4 99CCFF", "Fill 2,0,5,4 FFE3C8"));
}

TEST_F(AllocationTest, APieceWithNeighboursInOtherUnitsIsOutlinedAllRound) {
  FAllocation.GetUnits().SetValueAt(4, 1);
  FAllocation.GetUnits().SetValueAt(6, 7);  // no such farmlet: the whole farm's colour
  TRecordingPainter painter;
  // Only days 4 and 5 are drawn, but the units on days 3 and 6 decide the edges: both differ from
  // unit 1, so both ends get a line. Day 5 starts at 15, and the piece ends just after that
  // column, at 16 instead of 20.
  FAllocation.FillWithColors(painter, {10, 0, 20, 2}, 4, 5, false, false);
  EXPECT_THAT(painter.Calls, ElementsAre("Fill 10,0,16,2 FFBA75", "Line 10,0-10,2 000000", "Line 15,0-15,2 000000",
                                         "Line 10,0-16,0 000000", "Line 10,1-16,1 000000"));
  painter.Calls.clear();
  FAllocation.FillWithColors(painter, {0, 0, 2, 2}, 6, 7, false, true);
  EXPECT_THAT(painter.Calls, ElementsAre("Fill 0,0,2,2 F1EBE5"));
}

TEST_F(AllocationTest, TheLastPieceEndsShortOfItsRectangle) {
  // A 31-day month at 3 pixels a day in 94 pixels: the strip stops after pixel 91.
  const int first = Day(2026, 1, 1), last = Day(2026, 1, 31);
  TBitmap bitmap(94, 1);
  TBitmapPainter painter(bitmap);
  // A white ground makes the pixels the strip leaves alone recognisable.
  painter.SetBrushColour(0xFFFFFF);
  painter.FillRect({0, 0, 94, 1});
  FAllocation.FillWithColors(painter, {0, 0, 94, 1}, first, last, false, true);
  // The 31st is 30 days in, and 30 * 94 / 31 is about 90.97, which matches column 91 as the last
  // one filled.
  EXPECT_EQ(bitmap.Pixel(91, 0), 0x99CCFFu);
  EXPECT_EQ(bitmap.Pixel(92, 0), 0xFFFFFFu);
  EXPECT_EQ(bitmap.Pixel(93, 0), 0xFFFFFFu);
}
