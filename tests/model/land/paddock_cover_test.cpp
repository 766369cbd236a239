/*
 * Checks the old cover records of a paddock: how they are read by version, how a measure turns
 * into a cover or a height, how the list stays in date order and how it exchanges values with a
 * cover log. The fixture supplies a fake plan with one paddock, and the tests work on that
 * paddock's old covers. A measure of unknown kind is interpreted through the cover event of the
 * same day, so the plan's events and the covers have to belong together.
 */
#include "model/land/paddock_cover.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/calendar/calendar.h"
#include "model/land/cover_event.h"
#include "model/land/paddock_cover_list.h"
#include "support/fake_clock.h"
#include "support/fake_cover_owner.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

int PDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// The old covers of a paddock of the fake plan, whose cover events the covers convert through.
class PaddockCoverTest : public ::testing::Test {
protected:
  PaddockCoverTest() { FFarm.Cal = &FCalendar; }

  // Members are built in this order and destroyed in reverse. The two references at the end point
  // into FPlan, so they must stay below it.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TFakeCoverPlan FPlan{&FFarm};
  TPaddock& FPaddock = *FPlan.Paddocks->AddPaddock();
  TPaddockCoverList& FCovers = FPaddock.GetOldCovers();
};

}  // namespace

TEST_F(PaddockCoverTest, LegacyRecordsOfEachVersionReadBack) {
  const struct {
    const char* name;
    int version;
    bool skippedByte, measuredAs;
    TCoverMeasure stored;
  } kCases[] = {
      {"6392", 6392, true, false, cmUnknown},
      {"6393", 6393, false, false, cmUnknown},
      {"6396", 6396, false, false, cmUnknown},
      {"6397", 6397, false, true, cmHeight},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLegacyBytes bytes;
    bytes.Int(1).Double(EncodeDate(2023, 8, 1)).Single(12);
    // The layout changes twice: a byte to pass over below 6393, and the measure's kind from 6397
    // on. Versions between them, such as 6393 and 6396, hold neither.
    if (c.skippedByte) bytes.Byte(5);
    if (c.measuredAs) bytes.Byte(cmHeight);
    TMemoryStream stream = bytes.Stream();
    {
      TStreamVersionGuard version(static_cast<uint16_t>(c.version));
      FCovers.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(FCovers.GetCount(), 1);
    EXPECT_EQ(FCovers.GetCover(0)->GetDateInt(), PDay(2023, 8, 1));
    EXPECT_EQ(FCovers.GetCover(0)->GetMeasure(), 12);
    // A record without a kind reads as cmUnknown rather than being taken for a cover or a height.
    EXPECT_EQ(FCovers.GetCover(0)->GetStoredMeasuredAs(), c.stored);
  }
  // The writer always writes the measure's kind.
  TMemoryStream written;
  // This is the cover read in the last case, version 6397, which is why the expected bytes end
  // with cmHeight.
  FCovers.GetCover(0)->WriteStream(written);
  EXPECT_EQ(written.AsString(), TLegacyBytes().Double(EncodeDate(2023, 8, 1)).Single(12).Byte(cmHeight).Stream().AsString());
}

TEST_F(PaddockCoverTest, AnUnknownMeasureFollowsTheMethodOfItsDaysEvent) {
  const struct {
    const char* name;
    TCoverMethod2 method;
    TCoverMeasure as;
  } kCases[] = {{"plate meter", cmPlateMeter, cmHeight},
                {"C-Dax", cmCDAX, cmHeight},
                {"visual", cmVisual, cmCover},
                {"CSV", cmCSV, cmCover}};
  int day = PDay(2023, 7, 15);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a day of its own, so the event of one method cannot decide the kind of the
    // next case's cover. The increment comes first, which leaves 15 July without an event for the
    // checks after the loop.
    ++day;
    TPaddockCover& cover = *FCovers.FindOrCreateByDate(day);
    cover.SetMeasure(20);
    // Clearing the kind makes GetMeasuredAs look to the day's event. The event is created
    // afterwards, so the answer has to be worked out when asked for.
    cover.SetMeasuredAs(cmUnknown);
    FPlan.Events->FindOrCreateOn(day)->SetMethod(c.method);
    EXPECT_EQ(cover.GetMeasuredAs(), c.as);
    if (c.as == cmHeight) {
      EXPECT_NEAR(cover.GetCover(), 984, 0.01);
      EXPECT_EQ(cover.GetHeight(), 20);
    } else {
      EXPECT_EQ(cover.GetCover(), 20);
    }
  }
  TPaddockCover& cover = *FCovers.FindOrCreateByDate(PDay(2023, 7, 15));
  // Setting a cover or a height also fixes the kind, so no event is needed here. The conversion
  // runs both ways: a cover of 984 gives a height of 20, and a height of 5 gives a cover of 413.
  cover.SetCover(984);
  EXPECT_EQ(cover.GetMeasuredAs(), cmCover);
  EXPECT_NEAR(cover.GetHeight(), 20, 1e-4);
  cover.SetHeight(5);
  EXPECT_EQ(cover.GetMeasuredAs(), cmHeight);
  EXPECT_NEAR(cover.GetCover(), 413, 0.01);
}

TEST_F(PaddockCoverTest, FindOrCreateByDateKeepsDateOrder) {
  // The days arrive out of order and 1 August comes twice; the second request finds the existing
  // record, which leaves four.
  for (const int day : {PDay(2023, 9, 1), PDay(2023, 7, 1), PDay(2023, 8, 1), PDay(2023, 10, 1), PDay(2023, 8, 1)})
    FCovers.FindOrCreateByDate(day);
  ASSERT_EQ(FCovers.GetCount(), 4);
  for (int i = 1; i < 4; ++i) EXPECT_LT(FCovers.GetCover(i - 1)->GetDateInt(), FCovers.GetCover(i)->GetDateInt());
  FCovers.SetCoverByDate(PDay(2023, 8, 1), 1500);
  EXPECT_TRUE(FCovers.MeasuredOnDate(PDay(2023, 8, 1)));
  EXPECT_EQ(FCovers.PreviousDate(PDay(2023, 8, 1)), PDay(2023, 7, 1));
  // Setting a cover of 0 removes the day's record instead of storing a zero.
  FCovers.SetCoverByDate(PDay(2023, 8, 1), 0);
  EXPECT_EQ(FCovers.FindByDate(PDay(2023, 8, 1)), nullptr);
  // A date no day number can hold reads as day 0.
  for (const double odd : {1e300, -1e300, std::nan("")}) {
    TMemoryStream bytes = TLegacyBytes().Double(odd).Single(1500).Byte(cmCover).Stream();
    TPaddockCover cover(nullptr);
    cover.ReadStream(bytes);
    EXPECT_EQ(cover.GetDateInt(), 0);
    EXPECT_EQ(cover.GetCover(), 1500);
  }
  // A date set with a time keeps its whole day.
  FCovers.GetCover(0)->SetEventDate(PDay(2023, 6, 30) + 0.75);
  EXPECT_EQ(FCovers.GetCover(0)->GetEventDate(), PDay(2023, 6, 30));
}

TEST_F(PaddockCoverTest, CopiesToAndFromACoverLog) {
  const int run = FCalendar.GetRun().GetStartDateInt();
  FCovers.SetCoverByDate(run - 20, 1900);
  FCovers.SetCoverByDate(run + 20, 2100);
  // A height of 0 stays in the list as a record, as the final count of 4 shows, but gives the log
  // no point. The record from before the run's start is left out of the log too, so one point is
  // copied.
  FCovers.SetHeightByDate(run + 40, 0);
  FCovers.CopyToCoverLog(FPaddock.GetCovers());
  ASSERT_EQ(FPaddock.GetCovers().GetCount(), 1);
  EXPECT_EQ(FPaddock.GetCovers().GetMassOn(run + 20), 2100);
  FPaddock.GetCovers().SetMassOn(run + 60, 1750);
  FCovers.CopyFromCoverLog(FPaddock.GetCovers());
  EXPECT_EQ(FCovers.GetCoverByDate(run + 60), 1750);
  // Copying back merges: run + 20 is matched by date, run + 60 is added, and the records at run -
  // 20 and run + 40 remain.
  EXPECT_EQ(FCovers.GetCount(), 4);
}
