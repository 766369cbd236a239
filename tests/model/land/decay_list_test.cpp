/*
 * Checks the decay entries of a block and the plan-wide list derived from them. An entry is keyed
 * by a year-month code and a part: 0 is the whole month, 1 to 3 are its ten-day parts. Block lists
 * hold what was entered, while the plan's list is computed from the blocks by Build and passes its
 * own edits down to them. The tests share one farm, calendar and plan, and also cover year shifts,
 * trimming, extension and copying through the stored forms.
 */
#include "model/land/decay_list.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/land/decay_record.h"
#include "support/fake_decay_plan.h"
#include "support/form_seeds.h"
#include "support/period_builder.h"
#include "support/test_farm.h"

namespace {

// A plan of two blocks (10 and 30 ha) on a farm whose run is January to December 2024.
class DecayListTest : public ::testing::Test {
protected:
  // The plan and its blocks are already constructed when this body runs, so they first see the
  // farm without this calendar.
  DecayListTest() : FCal(MakeTestCalendar(202401, 12, 202401, 12)) { FFarm.Cal = FCal.get(); }

  static int DecayDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

  // The farm keeps only a plain pointer to the calendar. Being declared first, the calendar is
  // destroyed last and outlives the farm and the plan.
  std::unique_ptr<TCalendar> FCal;
  TTestFarm FFarm;
  TFakeDecayPlan FPlan{&FFarm};
  // Some tests add further blocks and go on using these references, so AddBlock must return
  // references that stay valid as the plan grows. With 10 of 40 ha this block weighs a quarter in
  // the plan's mean.
  TFakeDecayBlock& FSmall = FPlan.AddBlock(10);
  TFakeDecayBlock& FLarge = FPlan.AddBlock(30);
};

}  // namespace

TEST_F(DecayListTest, AMonthHoldsAWholeMonthEntryOrTenDayEntries) {
  TDecayList& list = *FSmall.Decay;
  list.SetDecayPct(202403, 0, 8);
  EXPECT_EQ(list.GetDecayPct(202403, 0), 8);
  // The first ten-day entry pushes out the whole-month one, so the month never counts twice. The
  // next call adds a second part beside it, giving a count of 2.
  list.SetDecayPct(202403, 2, 5);
  list.SetDecayPct(202403, 3, 6);
  EXPECT_FALSE(list.GetHasDecay(202403, 0));
  EXPECT_EQ(list.GetCount(), 2);
  // The replacement works the other way too: one whole-month entry removes both parts.
  list.SetDecayPct(202403, 0, 7);
  EXPECT_FALSE(list.GetHasDecay(202403, 2));
  EXPECT_FALSE(list.GetHasDecay(202403, 3));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetDecayPct(202403, 0), 7);
  EXPECT_EQ(list.GetDecayPct(202404, 0), -1);

  list.SetHasDecay(202405, 1, true);
  // A new entry has no percent yet and answers -1, just as a missing entry does. Only GetHasDecay
  // tells the two apart.
  EXPECT_EQ(list.GetDecayPct(202405, 1), -1);
  list.GetByCode(202405, 1)->SetCover(1500);
  // With a cover set but no percent, the daily figure is only required to be negative. Once the
  // entry is gone it must be exactly -1.
  EXPECT_LT(list.GetDecayOn(DecayDay(2024, 5, 4)), 0);
  list.SetHasDecay(202405, 1, false);
  EXPECT_FALSE(list.GetHasDecay(202405, 1));
  EXPECT_EQ(list.GetDecayOn(DecayDay(2024, 5, 4)), -1);
}

// Part 3 runs from the 21st to the end of the month, so its length varies: 9 days in February
// 2024, a leap year. The first two parts have 10 days each.
TEST_F(DecayListTest, SpansAndDailyDecay) {
  TDecayList& list = *FSmall.Decay;
  const struct {
    int code, part, date1, date2, days;
  } kSpans[] = {{202402, 3, DecayDay(2024, 2, 21), DecayDay(2024, 2, 29), 9},
                {202402, 0, DecayDay(2024, 2, 1), DecayDay(2024, 2, 29), 29},
                {202404, 1, DecayDay(2024, 4, 1), DecayDay(2024, 4, 10), 10},
                {202404, 2, DecayDay(2024, 4, 11), DecayDay(2024, 4, 20), 10}};
  for (const auto& c : kSpans) {
    SCOPED_TRACE(c.code * 10 + c.part);
    // A record without an owner is enough, because the span follows from the month code and the
    // part alone.
    TDecayRecord record(nullptr);
    record.SetMonthCode(c.code);
    record.SetSubCode(c.part);
    EXPECT_EQ(record.GetDate1(), c.date1);
    EXPECT_EQ(record.GetDate2(), c.date2);
    EXPECT_EQ(record.GetDays(), c.days);
  }
  list.SetDecayPct(202402, 3, 9);
  list.GetByCode(202402, 3)->SetCover(2000);
  // 9 percent of a cover of 2000 is 180, spread over the 9 days from 21 to 29 February: 20 a day.
  EXPECT_EQ(list.GetDecayOn(DecayDay(2024, 2, 25)), 20);
  // 20 February is the last day of part 2, which has no entry, so the neighbouring part must not
  // answer for it.
  EXPECT_EQ(list.GetDecayOn(DecayDay(2024, 2, 20)), -1);
  EXPECT_EQ(TDecayRecord(nullptr).GetDailyDecay(), 0);  // no span yet
}

TEST_F(DecayListTest, ThePlansListIsTheAreaWeightedMeanOfTheBlocks) {
  FSmall.Decay->SetDecayPct(202403, 0, 6);
  FLarge.Decay->SetDecayPct(202403, 0, 10);
  FSmall.Decay->SetDecayPct(202404, 1, 6);  // the large block has none
  TDecayList& plan = *FPlan.Decay;
  EXPECT_FALSE(plan.GetIntact());
  plan.Build();
  EXPECT_TRUE(plan.GetIntact());
  EXPECT_FALSE(plan.GetBuilding());
  // Weighted by area: (10 * 6 + 30 * 10) / 40 = 9. An unweighted mean would give 8.
  EXPECT_FLOAT_EQ(plan.GetDecayPct(202403, 0), 9);
  // A part held by only some of the blocks gets no entry in the plan's list, not even a diluted
  // one.
  EXPECT_FALSE(plan.GetHasDecay(202404, 1));
  EXPECT_EQ(plan.GetCount(), 1);

  // An edit through the plan's list reaches every block and makes the next run rebuild.
  plan.SetDecayPct(202406, 2, 4);
  EXPECT_EQ(FSmall.Decay->GetDecayPct(202406, 2), 4);
  EXPECT_EQ(FLarge.Decay->GetDecayPct(202406, 2), 4);
  EXPECT_FALSE(plan.GetIntact());
  plan.SetHasDecay(202406, 2, false);
  EXPECT_FALSE(FLarge.Decay->GetHasDecay(202406, 2));
  plan.Build();
  EXPECT_FALSE(plan.GetHasDecay(202406, 2));
  EXPECT_TRUE(plan.GetIntact());
  // Writing the value already held must not mark the plan's list as out of date, or a run would
  // rebuild it for nothing.
  FLarge.Decay->SetDecayPct(202403, 0, 10);  // unchanged
  EXPECT_TRUE(plan.GetIntact());

  // A block's own Build does nothing.
  FSmall.Decay->Build();
  // The two left are March and the first part of April; the June entry came and went through the
  // plan's list.
  EXPECT_EQ(FSmall.Decay->GetCount(), 2);
}

TEST_F(DecayListTest, BlocksWithoutAreaGiveEntriesWithoutAPercent) {
  FSmall.Area = 0;
  FLarge.Area = 0;
  FSmall.Decay->SetDecayPct(202403, 0, 6);
  FLarge.Decay->SetDecayPct(202403, 0, 10);
  // The total area is 0, so there is nothing to divide the weighted sum by. The entry still
  // appears because both blocks hold it, but its percent stays at -1.
  FPlan.Decay->Build();
  EXPECT_TRUE(FPlan.Decay->GetHasDecay(202403, 0));
  EXPECT_EQ(FPlan.Decay->GetDecayPct(202403, 0), -1);
}

TEST_F(DecayListTest, MovesDropsAndExtension) {
  TDecayList& list = *FSmall.Decay;
  list.SetDecayPct(202403, 0, 6);
  list.SetDecayPct(202407, 1, 4);
  list.SetDecayPct(202407, 3, 5);
  list.SetDecayPct(202410, 0, 3);
  // Shifting the year must also move the dates derived from the month code, not just the code
  // itself.
  list.MoveYear(1);
  EXPECT_EQ(list.GetRecord(0)->GetMonthCode(), 202503);
  EXPECT_EQ(list.GetRecord(0)->GetDate1(), DecayDay(2025, 3, 1));
  EXPECT_EQ(list.GetRecord(0)->GetDate2(), DecayDay(2025, 3, 31));
  // Both bounds keep the month they name. DropAfter removes October and DropBefore removes March,
  // which leaves the two July parts.
  list.DropAfter(202507);
  list.DropBefore(202504);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_TRUE(list.GetHasDecay(202507, 1));
  // Back to 2024, so that the months of 2025 checked below can only come from Extend.
  list.MoveYear(-1);

  // The run gains January to March 2025: each takes the parts of its calendar month the source holds, whole-month
  // entries included.
  TFakeDecayBlock& other = FPlan.AddBlock(5);
  other.Decay->SetDecayPct(202401, 0, 6);
  other.Decay->SetDecayPct(202402, 1, 2);
  other.Decay->SetDecayPct(202402, 3, 3);
  // The run is lengthened from 12 to 15 months before Extend is called, so the 3 months to fill
  // are the last ones of the run, up to March 2025.
  FCal->GetRun().SetCount(15);
  list.Extend(*other.Decay, 3);
  EXPECT_EQ(list.GetDecayPct(202501, 0), 6);
  EXPECT_EQ(list.GetDecayPct(202502, 1), 2);
  EXPECT_EQ(list.GetDecayPct(202502, 3), 3);
  EXPECT_FALSE(list.GetHasDecay(202502, 2));
  // The source has no entry for March, so the new March stays empty.
  EXPECT_FALSE(list.GetHasDecay(202503, 0));
  list.Extend(*other.Decay, 0);
}

TEST_F(DecayListTest, TaggedAndJSONRoundTripsRecomputeTheSpans) {
  FSmall.Decay->SetDecayPct(202402, 3, 9);
  // This makes an entry without a percent. It has to survive the copy as an entry, which the count
  // of 2 checks.
  FSmall.Decay->SetDecayPct(202405, 0, -1);
  for (const auto& form : kFormSeeds) {
    if (form.FForm == 0) continue;  // no legacy form
    SCOPED_TRACE(form.FFile);
    // Each form reads into a block of its own, so nothing left by an earlier form can satisfy the
    // checks.
    TFakeDecayBlock& copy = FPlan.AddBlock(1);
    CopyThroughForm(*FSmall.Decay, *copy.Decay, form.FForm);
    ASSERT_EQ(copy.Decay->GetCount(), 2);
    const TDecayRecord& record = *copy.Decay->GetRecord(0);
    EXPECT_EQ(record.GetMonthCode(), 202402);
    EXPECT_EQ(record.GetSubCode(), 3);
    EXPECT_EQ(record.GetDecayPct(), 9);
    EXPECT_EQ(record.GetDate1(), DecayDay(2024, 2, 21));
    EXPECT_EQ(record.GetDays(), 9);
    EXPECT_EQ(copy.Decay->GetDecayPct(202405, 0), -1);
  }
  const TDecayRecord record(nullptr);
  // Children are addressed by index, so this pins their order as well as their spelling.
  EXPECT_EQ(record.GetChildName(0), "MonthCode");
  EXPECT_EQ(record.GetChildName(1), "SubCode");
  EXPECT_EQ(record.GetChildName(2), "DecayPct");
}
