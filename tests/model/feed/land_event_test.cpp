/*
 * Checks land events, which cover a span of days and a strip of a block: their dates and scope,
 * when two of them overlay each other, how they are moved or trimmed, and how their paddocks
 * survive a copy to another block. The tests place events in a block's list and then call either
 * the event or the list, which applies the same kind of rule to its events. The run is twice as
 * long as the display range, so being in scope and being visible can differ.
 */
#include "model/feed/land_event.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/feed/land_event_list.h"
#include "support/fake_clock.h"
#include "support/fake_plan_query.h"
#include "support/period_builder.h"
#include "support/test_block.h"
#include "support/test_farm.h"

namespace {

// Land events of a 35-hectare test block in a plan of a farm whose run is July 2025 to June 2026 and whose display
// range is its first six months.
class LandEventTest : public ::testing::Test {
protected:
  LandEventTest() {
    FCal = MakeTestCalendar(202507, 12, 202507, 6);
    FFarm.Cal = FCal.get();
    FBlock = &FGroup.Add(35, 0);
  }

  TTestLandEventList& Events() { return *FBlock->Events; }

  TFakeClock FClock{46000.5};
  std::unique_ptr<TCalendar> FCal;
  TTestFarm FFarm;
  TFakePlanQuery FPlan{&FFarm};
  TTestBlockGroup FGroup{&FPlan};
  TTestBlock* FBlock = nullptr;
};

}  // namespace

TEST_F(LandEventTest, DerivedDatesAndScope) {
  // The added 0.5 is midday, and the whole-day dates drop it. The last two arguments are the start
  // of the strip and its area.
  auto& event = Events().Add().Place(Day(2025, 8, 20) + 0.5, Day(2025, 9, 2) + 0.5, 0, 5);
  EXPECT_EQ(event.GetDateInt1(), D(2025, 8, 20));
  EXPECT_EQ(event.GetDateInt2(), D(2025, 9, 2));
  EXPECT_EQ(event.GetMonthCode1(), 202508);
  EXPECT_EQ(event.GetMonthCode2(), 202509);
  EXPECT_EQ(event.GetBlock(), FBlock);
  EXPECT_EQ(Events().GetBlock(), FBlock);

  // Scope is judged against the run and visibility against the display range, and a single shared
  // day is enough for either. An event outside the run still reports visible; only the one inside
  // the run but after December 2025 does not.
  const struct {
    const char* name;
    double first, last;
    bool inScope, visible;
  } kCases[] = {
      {"inside the display range", Day(2025, 8, 1), Day(2025, 8, 10), true, true},
      {"ended before the run", Day(2025, 5, 1), Day(2025, 6, 30), false, true},
      {"starts after the run", Day(2026, 7, 1), Day(2026, 7, 5), false, true},
      {"inside the run, after the display range", Day(2026, 2, 1), Day(2026, 3, 1), true, false},
      {"touching the run's first day", Day(2025, 6, 20), Day(2025, 7, 1), true, true},
      {"touching the display range's last day", Day(2025, 12, 31), Day(2026, 1, 5), true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    event.Place(c.first, c.last, 0, 5);
    EXPECT_EQ(event.GetInScope(), c.inScope);
    EXPECT_EQ(event.GetVisible(), c.visible);
  }
}

TEST_F(LandEventTest, Overlays) {
  auto& a = Events().Add().Place(Day(2025, 8, 1), Day(2025, 8, 31), 10, 10);
  auto& b = Events().Add();
  // Two events overlay when they are equal in one direction, days or strip, and overlap in the
  // other. Strips that only touch do not overlap: event a covers 10 to 20, so a strip from 15
  // collides and one from 20 does not.
  const struct {
    const char* name;
    double first, last;
    float mapPos1, area;
    bool want;
  } kCases[] = {
      {"equal dates, strips overlap", Day(2025, 8, 1), Day(2025, 8, 31), 15, 10, true},
      {"equal dates, strips touch", Day(2025, 8, 1), Day(2025, 8, 31), 20, 10, false},
      {"equal strips, dates overlap", Day(2025, 8, 15), Day(2025, 9, 15), 10, 10, true},
      {"equal strips, dates apart", Day(2025, 9, 1), Day(2025, 9, 15), 10, 10, false},
      {"partly in both", Day(2025, 8, 15), Day(2025, 9, 15), 15, 10, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    b.Place(c.first, c.last, c.mapPos1, c.area);
    EXPECT_EQ(b.Overlays(a), c.want);
    EXPECT_EQ(a.Overlays(b), c.want);
  }
}

TEST_F(LandEventTest, OffsetIfNecessaryMovesUntilNothingCollides) {
  // The first move of the new event lands on the second event (dates and strip equal): the scan goes on.
  Events().Add().Place(Day(2025, 8, 1), Day(2025, 8, 20), 0, 5);
  Events().Add().Place(Day(2025, 8, 11), Day(2025, 8, 30), 1, 5);
  auto& added = Events().Add().Place(Day(2025, 8, 1), Day(2025, 8, 20), 0, 5);
  // Each move shifts the event by 10 days and 1 in position: from 1 August at 0 to 11 August at 1,
  // which collides again, and then to 21 August at 2, which is free.
  Events().OffsetIfNecessary(added);
  EXPECT_EQ(added.GetDate1(), Day(2025, 8, 21));
  EXPECT_EQ(added.GetDays(), 20);
  EXPECT_FLOAT_EQ(added.GetMapPos1(), 2);
  EXPECT_EQ(added.GetArea(), 5.0f);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(added.Overlays(Events().Get(i)));

  // Partly overlapping in both directions: left where it is.
  auto& partly = Events().Add().Place(Day(2025, 8, 5), Day(2025, 8, 25), 3, 5);
  Events().OffsetIfNecessary(partly);
  EXPECT_EQ(partly.GetDate1(), Day(2025, 8, 5));
  EXPECT_EQ(partly.GetMapPos1(), 3.0f);
}

TEST_F(LandEventTest, EnsureValidMapPosKeepsTheStripInsideTheBlock) {
  // The strip must end within 35: at 30 with area 10 it is pulled back to 25, while 20 + 15 fits
  // exactly and stays. An area of 40 exceeds the block, so the start stops at 0 and does not go
  // negative.
  const struct {
    float mapPos1, area, want;
  } kCases[] = {{30, 10, 25}, {0, 40, 0}, {20, 15, 20}, {10, 35, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mapPos1);
    auto& event = Events().Add().Place(Day(2025, 8, 1), Day(2025, 8, 2), c.mapPos1, c.area);
    event.EnsureValidMapPos();
    EXPECT_EQ(event.GetMapPos1(), c.want);
    EXPECT_EQ(event.GetArea(), c.area);
  }
  Events().Get(0).SetMapPos1(33);
  Events().EnsureValidMapPos();
  EXPECT_EQ(Events().Get(0).GetMapPos1(), 25.0f);
}

TEST_F(LandEventTest, ListOperationsAgainstTheRun) {
  auto& keep = Events().Add().Place(Day(2026, 3, 10), Day(2026, 8, 10), 0, 50);
  Events().Add().Place(Day(2026, 4, 1), Day(2026, 4, 2), 0, 3);
  Events().Add().Place(Day(2025, 5, 1), Day(2025, 6, 30), 0, 3);  // wholly before the run
  Events().Add().Place(Day(2026, 7, 1), Day(2026, 7, 30), 0, 3);  // wholly after it
  Events().Add().Place(Day(2025, 6, 1), Day(2025, 7, 1), 0, 3);  // ends on the run's first day

  Events().ConstrainAreasTo(100);
  EXPECT_EQ(keep.GetArea(), 50.0f);
  EXPECT_EQ(Events().Get(1).GetArea(), 3.0f);
  Events().ConstrainAreasTo(20);
  EXPECT_EQ(keep.GetArea(), 20.0f);
  EXPECT_EQ(Events().Get(1).GetArea(), 3.0f);

  Events().PurgeOutOfRange();
  ASSERT_EQ(Events().GetCount(), 3);
  // Two of the five events are gone. The one ending on 1 July 2025 shares a day with the run, so
  // it stays and moves up to index 2.
  EXPECT_EQ(Events().Get(2).GetDate1(), Day(2025, 6, 1));

  // The run is cut after March 2026: the event starting in March stays and ends with the run.
  FCal->GetRun().SetCount(9);
  // Nine months from July 2025 end with March 2026, the month passed here. The April event is
  // dropped, and the end on 10 August is pulled back to 31 March.
  Events().DropAfter(202603);
  ASSERT_EQ(Events().GetCount(), 2);
  EXPECT_EQ(&Events().Get(0), &keep);
  EXPECT_EQ(keep.GetDate1(), Day(2026, 3, 10));
  EXPECT_EQ(keep.GetDate2(), Day(2026, 3, 31));
}

TEST_F(LandEventTest, AssignRebindsPaddocksToTheNewOwner) {
  FBlock->AddPaddock("North");
  TStoreObject& south = FBlock->AddPaddock("South");
  auto& source = Events().Add().Place(Day(2025, 8, 1), Day(2025, 8, 20), 3, 4);
  source.GetPaddocks()->SetDataList(FBlock->GetPaddockList());
  source.GetPaddocks()->Add(&south);
  ASSERT_EQ(source.GetPaddocks()->GetItem(0), &south);

  TTestBlock& other = FGroup.Add(20, 0);
  other.AddPaddock("Front");
  TStoreObject& back = other.AddPaddock("Back");
  other.AddPaddock("Hill");
  auto& copy = other.Events->Add();
  copy.Assign(source);
  EXPECT_EQ(copy.GetDate1(), Day(2025, 8, 1));
  EXPECT_EQ(copy.GetMapPos1(), 3.0f);
  ASSERT_EQ(copy.GetPaddocks()->GetCount(), 1);
  // Paddocks are carried over by position and not by name: South is at position 1 of its block,
  // and Back is at position 1 here.
  EXPECT_EQ(copy.GetPaddocks()->GetItem(0), &back);
  EXPECT_EQ(copy.GetPaddocks()->GetDataList(), other.GetPaddockList());

  // A reference past the end of the new owner's paddocks is dropped.
  TTestBlock& small = FGroup.Add(5, 0);
  small.AddPaddock("Only");
  auto& dropped = small.Events->Add();
  dropped.Assign(source);
  EXPECT_EQ(dropped.GetPaddocks()->GetCount(), 0);
}
