/*
 * Tests the target covers of a farm: a monthly cover with an allowed range above and below it.
 * Most tests store values by year and month code, such as 202309, run one operation and read the
 * months back. The month before the run, here June 2023, is the opening month and gets its own
 * treatment when months are dropped, saved, read from old files or converted. Stores are also
 * expected to reach the farm as a request to recalculate its plans, counted by the test farm.
 */
#include "model/land/target.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/old_target_point.h"
#include "support/fake_clock.h"
#include "support/fake_target_cover_query.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// A target under a farm whose run and display ranges are July 2023 to June 2024 (the default calendar of 15 March
// 2023).
class TargetTest : public ::testing::Test {
protected:
  // The address is taken in the body, when all members are built. FClock is declared first so that
  // the calendar is built under the fixed time, noon on 15 March 2023.
  TargetTest() { FFarm.Cal = &FCalendar; }

  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TTarget FTarget{&FFarm};
};

}  // namespace

TEST_F(TargetTest, LowerAndUpperCoversFollowTheRanges) {
  const struct {
    const char* name;
    float cover, below, above;
    float wantMin, wantMax;
  } kCases[] = {
      {"inside", 2200, 300, 400, 1900, 2600},
      {"range below the target", 2200, 2500, 400, 0, 2600},
      {"nothing set", 0, 0, 0, 0, 0},
  };
  // The limits are the cover less the range below and plus the range above: 2200 - 300 = 1900 and
  // 2200 + 400 = 2600. In the second case 2200 - 2500 would be -300, and the lower limit stops at
  // 0.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FTarget.SetTargetCover(202309, c.cover);
    FTarget.SetRangeBelow(202309, c.below);
    FTarget.SetRangeAbove(202309, c.above);
    EXPECT_EQ(FTarget.GetMinCover(202309), c.wantMin);
    EXPECT_EQ(FTarget.GetMaxCover(202309), c.wantMax);
  }
}

TEST_F(TargetTest, StatusAndAnyLookAtTheDisplayAndRunMonths) {
  const struct {
    const char* name;
    int code;  // 0: nothing set
    float cover, range;
    int displayMonths;
    bool wantAny;
    TTargetStatus wantStatus;
  } kCases[] = {
      {"nothing set", 0, 0, 0, 12, false, tsNone},
      {"covers only", 202310, 2000, 0, 12, false, tsLine},
      {"a positive range", 202310, 2000, 150, 12, true, tsRange},
      {"a range on the opening month", 202306, 0, 150, 12, true, tsRange},
      {"a range only in the last display month", 202406, 0, 150, 12, true, tsNone},
      {"a display range of one month", 202307, 2000, 150, 1, true, tsNone},
      {"a range after the run", 202407, 2000, 150, 12, false, tsNone},
  };
  // GetAny goes by the run and its opening month, so shortening the display does not change it.
  // GetStatus goes by the display and leaves out its last month: with a display of July 2023
  // alone, a range in 202307 gives tsNone although GetAny is true.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FTarget.Clear();
    FCalendar.GetDisplay().SetCount(c.displayMonths);
    // Code 0 leaves the target as Clear left it, which is the empty case.
    if (c.code != 0) {
      FTarget.SetTargetCover(c.code, c.cover);
      FTarget.SetRangeAbove(c.code, c.range);
    }
    EXPECT_EQ(FTarget.GetAny(), c.wantAny);
    EXPECT_EQ(FTarget.GetStatus(), c.wantStatus);
  }
}

TEST_F(TargetTest, TargetCoverIsAnEndPointRangesAreRates) {
  // A whole month without its own entry reads its third part, and the other way round.
  FTarget.SetTargetCover1(202310, 3, 2100);
  EXPECT_EQ(FTarget.GetTargetCover(202310), 2100);
  FTarget.SetTargetCover(202311, 1900);
  EXPECT_EQ(FTarget.GetTargetCover1(202311, 3), 1900);
  // An end point is the value at the close of a period, so a month and its last third share one
  // value.
  EXPECT_EQ(FTarget.GetTargetCoverSeries().GetDataType(), dtEndPoint);
  EXPECT_EQ(FTarget.GetRangeAboveSeries().GetDataType(), dtRate);
  EXPECT_EQ(FTarget.GetRangeBelowSeries().GetDataType(), dtRate);
}

TEST_F(TargetTest, EveryStoreRecalculatesThePlans) {
  const struct {
    const char* name;
    // A pointer to member lets one loop body drive all three setters.
    void (TTarget::*set)(int, float);
  } kCases[] = {{"target", &TTarget::SetTargetCover},
                {"range above", &TTarget::SetRangeAbove},
                {"range below", &TTarget::SetRangeBelow}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const int before = FFarm.TouchAllCount;
    (FTarget.*c.set)(202310, 2000);
    EXPECT_GT(FFarm.TouchAllCount, before);
  }
  const int before = FFarm.TouchAllCount;
  FTarget.SetSuppressed(true);
  // No earlier store used this month, so the missing notice comes from the suppression and not
  // from an unchanged value.
  FTarget.SetRangeBelow(202311, 100);
  EXPECT_EQ(FFarm.TouchAllCount, before);
}

TEST_F(TargetTest, DropsAndMovesKeepTheOpeningMonth) {
  // Each month stores its own month number, 4 for 202304 and 7 for 202407, so a value read later
  // tells which calendar month it came from.
  for (int code : {202304, 202305, 202306, 202307, 202406, 202407})
    FTarget.SetTargetCover(code, static_cast<float>(code % 100));
  FTarget.SetRangeAbove(202305, 50);
  FTarget.SetRangeBelow(202407, 60);
  FTarget.DropBefore(202306);
  EXPECT_EQ(FTarget.GetTargetCover(202304), 0);
  EXPECT_EQ(FTarget.GetRangeAbove(202305), 50);  // the opening month of a run from June stays
  EXPECT_EQ(FTarget.GetTargetCover(202305), 5);
  // For a run from July the opening month is June, so May 2023 now goes and June stays.
  FTarget.DropBefore(202307);
  EXPECT_EQ(FTarget.GetTargetCover(202305), 0);
  EXPECT_EQ(FTarget.GetRangeAbove(202305), 0);
  EXPECT_EQ(FTarget.GetTargetCover(202306), 6);
  FTarget.DropAfter(202406);
  EXPECT_EQ(FTarget.GetTargetCover(202406), 6);
  EXPECT_EQ(FTarget.GetTargetCover(202407), 0);
  EXPECT_EQ(FTarget.GetRangeBelow(202407), 0);
  // Entries move two years on: 202306 lands on 202506 and 202307 on 202507, and the old months are
  // left empty.
  FTarget.MoveYear(2);
  EXPECT_EQ(FTarget.GetTargetCover(202506), 6);
  EXPECT_EQ(FTarget.GetTargetCover(202307), 0);
  EXPECT_EQ(FTarget.GetTargetCover(202507), 7);
  FTarget.Clear();
  EXPECT_EQ(FTarget.GetTargetCover(202507), 0);
}

TEST_F(TargetTest, ExtendCopiesTheSameMonthAYearEarlier) {
  for (int m = 1; m <= 12; ++m) {
    // July to December fall in 2023 and January to June in 2024, which fills the twelve months of
    // the run.
    const int code = (m >= 7 ? 202300 : 202400) + m;
    FTarget.SetTargetCover(code, 1000.0f + m);
    FTarget.SetRangeAbove(code, 10.0f + m);
    FTarget.SetRangeBelow(code, 20.0f + m);
  }
  // Fifteen months from July 2023 end in September 2024, so the three months to extend are 202407
  // to 202409.
  FCalendar.GetRun().SetCount(15);
  FTarget.Extend(3);  // nothing without a template
  EXPECT_EQ(FTarget.GetTargetCover(202407), 0);
  // A target may be its own template: each new month then copies the one twelve months before it,
  // 202407 from 202307.
  FTarget.SetExtendTemplate(&FTarget);
  FTarget.Extend(3);
  for (int m : {7, 8, 9}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(FTarget.GetTargetCover(202400 + m), 1000.0f + m);
    EXPECT_EQ(FTarget.GetRangeAbove(202400 + m), 10.0f + m);
    EXPECT_EQ(FTarget.GetRangeBelow(202400 + m), 20.0f + m);
  }
  EXPECT_EQ(FTarget.GetTargetCover(202410), 0);
  // Another farm's target whose run holds only one September gives that one.
  TTestFarm other;
  TCalendar otherCal(&other);
  other.Cal = &otherCal;
  TTarget source(&other);
  source.SetTargetCover(202309, 2500);
  FTarget.SetExtendTemplate(&source);
  FTarget.Extend(3);
  EXPECT_EQ(FTarget.GetTargetCover(202409), 2500);
  // July 2024 held 1007 from the first extension. A month that the template lacks is overwritten
  // with 0, not left as it was.
  EXPECT_EQ(FTarget.GetTargetCover(202407), 0);
}

TEST_F(TargetTest, StoredFormsRoundTrip) {
  FTarget.SetTargetCover(202306, 1800);  // the opening month
  FTarget.SetTargetCover(202305, 1700);  // before it
  FTarget.SetTargetCover1(202310, 3, 2300);
  FTarget.SetRangeBelow(202310, 250);
  FTarget.SetRangeAbove(202402, 125.5f);
  // Form 1 has to come last. Writing it removes May 2023 from FTarget itself, so a case after it
  // would read 0 where 1700 is wanted.
  const struct {
    uint8_t form;
    float wantBeforeOpening;
  } kCases[] = {{0, 1700}, {2, 1700}, {1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    TTarget copy(&FFarm);
    const size_t left = CopyThroughForm(FTarget, copy, c.form);
    // Only forms 0 and 1 are held to using up the whole stream.
    if (c.form != 2) {
      EXPECT_EQ(left, 0u);
    }
    EXPECT_EQ(copy.GetTargetCover(202305), c.wantBeforeOpening);
    EXPECT_EQ(copy.GetTargetCover(202306), 1800);
    EXPECT_EQ(copy.GetTargetCover1(202310, 3), 2300);
    EXPECT_EQ(copy.GetRangeBelow(202310), 250);
    EXPECT_EQ(copy.GetRangeAbove(202402), 125.5f);
  }
  // The tagged save forgets the month before the opening one, announcing nothing.
  EXPECT_EQ(FTarget.GetTargetCover(202305), 0);
  FTarget.SetTargetCover(202305, 1700);
  const int before = FFarm.TouchAllCount;
  TMemoryStream tagged;
  FTarget.WriteStream2(tagged);
  EXPECT_EQ(FTarget.GetTargetCover(202305), 0);
  EXPECT_EQ(FFarm.TouchAllCount, before);
}

TEST_F(TargetTest, LegacyFormHoldsTheThreeSeriesWithoutTheName) {
  FTarget.SetName("Kept out");
  FTarget.SetTargetCover(202308, 1500);
  TMemoryStream written;
  FTarget.WriteStream(written);
  // Each series: a count of entries, then the entries; the name is not there.
  EXPECT_EQ(written.AsString().find("Kept out"), std::string::npos);
  TMemoryStream empty;
  TTarget(nullptr).WriteStream(empty);
  // Three empty series take 12 bytes, a count of four bytes for each.
  EXPECT_EQ(empty.Size(), 12u);
}

TEST_F(TargetTest, OldFilesHoldThirteenRecordsFromTheMonthBeforeTheRun) {
  // Records of range above, range below and target cover; record 0 belongs to the month before the run, record i to
  // the run's month of calendar month i, whatever month the run starts in.
  TLegacyBytes bytes;
  for (int i = 0; i <= 12; ++i) bytes.Single(100.0f + i).Single(200.0f + i).Single(2000.0f + i);
  // The guard makes the reads below take the old layout, so it must stand before ReadStream. It
  // holds to the end of the test and so covers the single record too.
  TStreamVersionGuard version(6135);
  TMemoryStream stream = bytes.Stream();
  FTarget.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  // Records go by calendar month, not by place in the run: July 2023, the first month of the run,
  // takes record 7, and January 2024 takes record 1.
  const struct {
    int code, record;
  } kCases[] = {{202306, 0}, {202401, 1}, {202406, 6}, {202307, 7}, {202312, 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FTarget.GetRangeAbove(c.code), 100.0f + c.record);
    EXPECT_EQ(FTarget.GetRangeBelow(c.code), 200.0f + c.record);
    EXPECT_EQ(FTarget.GetTargetCover(c.code), 2000.0f + c.record);
  }
  // A record is three floats without a name.
  TOldTargetPoint point(nullptr);
  TMemoryStream one = TLegacyBytes().Single(1).Single(2).Single(3).Stream();
  point.ReadStream(one);
  EXPECT_EQ(point.GetRangeAbove(), 1);
  EXPECT_EQ(point.GetRangeBelow(), 2);
  EXPECT_EQ(point.GetTargetCover(), 3);
  TMemoryStream back;
  point.WriteStream(back);
  EXPECT_EQ(back.Bytes(), one.Bytes());
}

TEST_F(TargetTest, ConvertTakesTheOldRangesAndTheBlocksCovers) {
  TFarm farm(nullptr);
  TFakeTargetCoverQuery covers;
  covers.InitialCover = 1750;
  // Covers are keyed by month code and end in the calendar month: 1807 for July 2023, 1801 for
  // January 2024.
  for (int m = 1; m <= 12; ++m) covers.EndCovers[(m >= 7 ? 202300 : 202400) + m] = 1800.0f + m;
  for (int i = 0; i <= 12; ++i) {
    farm.GetGeneral().SetRangeAbove(i, 300.0f + i);
    farm.GetGeneral().SetRangeBelow(i, 100.0f + i);
  }
  // This logged cover is here to show that Convert empties the plan's cover log; it does not turn
  // up in the converted August cover.
  farm.GetPlan()->GetCovers().FindOrCreateOn(static_cast<int>(EncodeDate(2023, 8, 31)))->SetMass(2100);
  TTarget& target = farm.GetTarget();
  // The query must be set before Convert, which takes the covers from it.
  target.SetCoverQuery(&covers);
  target.Convert();
  // Index 0 of the old ranges and the query's initial cover both go to the opening month.
  EXPECT_EQ(target.GetRangeAbove(202306), 300);
  EXPECT_EQ(target.GetRangeBelow(202306), 100);
  EXPECT_EQ(target.GetTargetCover(202306), 1750);
  // Unlike the records of old files, the general ranges go by place in the run: July 2023 takes
  // index 1, giving 301 and 101, and January 2024 takes index 7, giving 307 and 107.
  const struct {
    int code, index;
  } kCases[] = {{202307, 1}, {202312, 6}, {202401, 7}, {202406, 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(target.GetRangeAbove(c.code), 300.0f + c.index);
    EXPECT_EQ(target.GetRangeBelow(c.code), 100.0f + c.index);
    EXPECT_EQ(target.GetTargetCover(c.code), 1800.0f + c.code % 100);
  }
  EXPECT_EQ(farm.GetPlans().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetCovers().GetCount(), 0);
  // Without a query the covers are 0; a farm without plans gains one.
  TFarm bare(nullptr);
  bare.GetTarget().Convert();
  EXPECT_EQ(bare.GetPlans().GetCount(), 1);
  EXPECT_EQ(bare.GetTarget().GetTargetCover(202307), 0);
  EXPECT_EQ(bare.GetTarget().GetRangeAbove(202307), TGeneral::kDefaultRange);
}
