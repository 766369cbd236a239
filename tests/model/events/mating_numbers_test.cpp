/*
 * Exercises the head counts, weights and offspring tallies kept for a mating. A count or weight
 * holds a user value, a model value and a known flag side by side, and its getter chooses between
 * them. Events recorded on the periods between mating, tailing and weaning are gathered first,
 * then UpdateCounts and CalculateMatedCounts derive the counts at the stages, in that order.
 * Several tests go on from the state their earlier steps left, so those steps can't be reordered.
 */
#include "model/events/mating_numbers.h"

#include <gtest/gtest.h>

#include "model/events/mating_tallies.h"
#include "support/mating_fixture.h"
#include "support/period_builder.h"

TEST(MatingCount, UserUntilTheRunEstablishesTheStage) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMatingCount& count = m->GetNumbers().GetMate();
  count.SetUserCount(500);
  EXPECT_EQ(count.GetCount(), 500);
  EXPECT_FALSE(count.IsDefault());
  // Once the count is known the model's 480 is returned, although the user's 500 was set first.
  count.SetModelCount(480);
  count.SetCountKnown(true);
  EXPECT_EQ(count.GetCount(), 480);
  // Going back to the default and resetting leave the model's 480 in place.
  count.SetToDefault();
  count.Reset();
  EXPECT_EQ(count.GetCount(), 480);
  // A negative model count is refused and the previous value stays.
  count.SetModelCount(-3);
  EXPECT_EQ(count.GetModelCount(), 480);
  // Temporary counts are gathered apart and replace the count on UpdateCount: the result is 7, not
  // 480 + 7.
  count.AddTempCount(7);
  count.UpdateCount();
  EXPECT_EQ(count.GetCount(), 7);
  // A cleared user count reads -1, for none, while the count itself falls to 0.
  count.Clear();
  EXPECT_EQ(count.GetUserCount(), -1);
  EXPECT_EQ(count.GetCount(), 0);
}

TEST(MatingWeight, UserModelAndSpeciesDefault) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMatingWeight& weight = m->GetNumbers().GetMateWt();
  weight.SetUserWeight(65);
  weight.SetModelWeight(58);
  weight.SetWeightKnown(true);
  EXPECT_EQ(weight.GetWeight(), 58);
  weight.SetWeightKnown(false);
  EXPECT_EQ(weight.GetWeight(), 65);
  // 1200 is out of range for a user weight, so the setter leaves 65 standing.
  weight.SetUserWeight(1200);
  EXPECT_EQ(weight.GetUserWeight(), 65);
  weight.Clear();
  const struct {
    TSpecies Species;
    float Want;
  } kDefaults[] = {{spSheep, 50}, {spBeef, 500}, {spDeer, 100}, {spDairy, 0}};
  // With neither a user nor a model weight the species decides. Dairy has no default here and
  // gives 0.
  for (const auto& c : kDefaults) {
    auto mating = f.NewMating(c.Species);
    EXPECT_EQ(mating->GetNumbers().GetMateWt().GetWeight(), c.Want) << c.Species;
  }
}

TEST(MatingNumbers, CountsWorkedBackFromLaterStages) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMatingNumbers& n = m->GetNumbers();
  // Counts are worked back from the end: 3 dead and 10 sold in lactation mean 13 at tailing, and 5
  // dead in pregnancy mean 13 + 5 = 18 at mating. Deaths don't lower the mated count, which is 18
  // at the later stages too.
  n.GetLact().RecordDeaths(3);
  n.GetLact().RecordSale(10, true);
  n.GetPreg().RecordDeaths(5);
  n.UpdateCounts();
  n.CalculateMatedCounts();
  EXPECT_EQ(n.GetTail().GetCount(), 13);
  EXPECT_EQ(n.GetMate().GetCount(), 18);
  EXPECT_EQ(n.GetMate().GetMatedCount(), 18);
  EXPECT_EQ(n.GetTail().GetMatedCount(), 18);
  EXPECT_EQ(n.GetWean().GetMatedCount(), 18);

  // A known mating count is no longer worked back, so it stays at 18 in spite of the 20 sold. The
  // mated count carried forward loses them and isn't held at 0: 18 - 20 = -2.
  n.GetMate().SetCountKnown(true);
  n.GetPreg().RecordSale(20, false);
  n.UpdateCounts();
  n.CalculateMatedCounts();
  EXPECT_EQ(n.GetMate().GetMatedCount(), 18);
  EXPECT_EQ(n.GetTail().GetMatedCount(), -2);
  EXPECT_EQ(n.GetWean().GetMatedCount(), -2);
  EXPECT_EQ(n.GetMate().GetCount(), 18);

  n.GetLatePreg().RecordSale(4, false);
  n.GetLatePreg().RecordPurchase(2, true);
  n.GetLatePreg().RecordDeaths(1);
  n.UpdateCounts();
  n.CalculateMatedCounts();
  // Sales and deaths are added back and purchases taken off, giving 16 at mid-winter. The wintered
  // count going forward loses just the 4 sold.
  EXPECT_EQ(n.GetMidWinter().GetCount(), 13 + 4 - 2 + 1);
  EXPECT_EQ(n.GetWean().GetWinteredCount(), 16 - 4);
}

TEST(MatingNumbers, ChangedMatedCountReportedOnce) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMatingNumbers& n = m->GetNumbers();
  n.GetMate().SetUserCount(200);
  n.CalculateMatedCounts();
  ASSERT_EQ(f.Mob->WeaningReports.size(), 3u);  // mate, tail, wean: all from 0 to 200
  const auto& report = f.Mob->WeaningReports[0];
  EXPECT_EQ(report.Caption, "Mating Num");
  EXPECT_EQ(report.Date, Day(2021, 4, 16));
  EXPECT_EQ(report.New, 200);
  EXPECT_EQ(report.Old, 0);
  // The counts come out the same the second time, so no report is added.
  n.CalculateMatedCounts();
  EXPECT_EQ(f.Mob->WeaningReports.size(), 3u);
}

TEST(MatingNumbers, ResetKeepsEarlierStagesOnlyInLongTermRuns) {
  // The mating's flag survives for one combination: a long-term run, a mob that isn't mixed-age
  // and an open state of 0. Each of the other rows changes one of these.
  const struct {
    const char* Name;
    bool LongTerm, MixedAge;
    int OpenState;
    bool MateKept;
  } kCases[] = {{"long-term, aged", true, false, 0, true},
                {"short-term", false, false, 0, false},
                {"mixed-age", true, true, 0, false},
                {"opens otherwise", true, false, 1, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TMatingFixture f;
    auto m = f.NewMating();
    m->MoveYear(-1);  // mated April 2020, before the run; tailed and weaned in it
    f.Farm.LongTerm = c.LongTerm;
    f.Mob->MixedAge = c.MixedAge;
    f.Mob->OpenState = c.OpenState;
    TMatingNumbers& n = m->GetNumbers();
    // All three flags start set, so that a false afterwards can only come from Reset.
    n.GetMate().SetCountKnown(true);
    n.GetTail().SetCountKnown(true);
    n.GetWean().SetCountKnown(true);
    n.Reset();
    EXPECT_EQ(n.GetMate().GetCountKnown(), c.MateKept);
    EXPECT_FALSE(n.GetTail().GetCountKnown());
    EXPECT_FALSE(n.GetWean().GetCountKnown());
  }
}

TEST(MatingNumbers, DefaultsScaleAndCopy) {
  TMatingFixture f;
  auto m = f.NewMating();
  auto other = f.NewMating();
  TMatingNumbers& n = m->GetNumbers();
  EXPECT_TRUE(n.IsDefault());
  n.GetPreg().GetWetSales().SetUserCount(5);
  n.GetTail().SetUserCount(101);
  n.GetWeanWt().SetUserWeight(60);
  EXPECT_FALSE(n.IsDefault());
  // Head counts are scaled, but a weight per animal is not: 60 stays 60.
  n.Scale(1.5);
  EXPECT_EQ(n.GetTail().GetUserCount(), 152);  // 151.5 to even
  EXPECT_EQ(n.GetPreg().GetWetSales().GetUserCount(), 8);  // 7.5 to even
  EXPECT_EQ(n.GetWeanWt().GetUserWeight(), 60);
  other->GetNumbers().CopyFrom(n);
  EXPECT_EQ(other->GetNumbers().GetTail().GetUserCount(), 152);
  EXPECT_EQ(other->GetNumbers().GetMate().GetUserCount(), 0);  // the source's count, the model's 0
  EXPECT_EQ(other->GetNumbers().GetWeanWt().GetUserWeight(), 60);
  n.SetToDefault();
  EXPECT_TRUE(n.IsDefault());
}

TEST(MatingTallies, OffspringSplitAndClear) {
  TMatingTallies tallies;
  // An odd number gives its extra one to the males: 5 is 2 and 3. Taking off 3 truncates towards
  // zero for the females, so they lose 1 and the males 2.
  tallies.PreTail.Died.IncOffspring(5);
  EXPECT_EQ(tallies.PreTail.Died.Female, 2);
  EXPECT_EQ(tallies.PreTail.Died.Male, 3);
  tallies.PreTail.Died.IncOffspring(-3);
  EXPECT_EQ(tallies.PreTail.Died.Female, 1);
  EXPECT_EQ(tallies.PreTail.Died.Male, 1);
  tallies.PreWean.Weaned.IncFemale(4);
  tallies.PreWean.Weaned.IncMale(6);
  EXPECT_EQ(tallies.PreWean.Weaned.GetOffspring(), 10);
  tallies.WeanDay.Died.IncMale(1);
  // Clearing one period leaves the others alone: the 2 deaths before tailing are still there.
  tallies.PreWean.Clear();
  EXPECT_EQ(tallies.PreWean.Weaned.GetOffspring(), 0);
  EXPECT_EQ(tallies.PreTail.Died.GetOffspring(), 2);
  tallies.Clear();
  EXPECT_EQ(tallies.PreTail.Died.GetOffspring() + tallies.WeanDay.Died.GetOffspring(), 0);
  tallies.WeanDay.Weaned.IncFemale(2);
  tallies.WeanDay.Weaned.Clear();
  EXPECT_EQ(tallies.WeanDay.Weaned.Female, 0);
}
