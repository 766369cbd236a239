// The reproduction step of the Oresvane fill, over hand-built matings and events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/ovn_data.h"
#include "common/day_number.h"
#include "model/events/death.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/sale.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "support/ovn_fields.h"
#include "support/ovn_plan.h"

namespace {

using namespace analysis_events;

// A mating of AMated dams, every stage carrying them, scanning APregPct.
TMating& OvnMating(TMob& AMob, double AMateDate, int AMated, float APregPct = 90) {
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDate);
  // The three stages hold their own counts of mated dams. Giving them one number keeps the
  // divisors alike, so the ewes' scanning and weaning percentages are both over 400.
  for (TMatingCount* count :
       {&mating.GetNumbers().GetMate(), &mating.GetNumbers().GetTail(), &mating.GetNumbers().GetWean()})
    count->SetMatedCount(AMated);
  mating.GetMate().SetPregPctUser(APregPct);
  return mating;
}

// A run and display of three years from July 2022: the matings of 2022 and 2023 are weaned in it.
class OvnReproduction : public ::testing::Test {
protected:
  // Sex and mixed age together pick the indicators a mob enters: with sxHeifer, mixed age stands
  // for the cows and its absence for the young heifers.
  TTestMob& Mob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, bool AMixedAge, int AHead = 100) {
    TTestMob& mob = F.F.AddMob(AEnterprise, AName, AHead);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AMixedAge);
    return mob;
  }
  // Runs the fill again on the same Data and returns the indices it filled, so a test can change
  // the plan, call this once more and read the new values through Get.
  std::set<int> Filled() { return FillOvn(Data, F.Plan()); }
  const TOvnField& Get(int AIndex) const { return GetOvn(Data, AIndex); }

  // A start month and a number of months: 202207 with 36 runs to June 2025. It is declared before
  // the enterprises because their references are initialised from its farm.
  TOvnPlan F{202207, 36};
  TEnterprise& Beef = F.F.Farm.AddEnterprise(spBeef, "Beef");
  TEnterprise& Sheep = F.F.Farm.AddEnterprise(spSheep, "Sheep");
  TOvnData Data;
};

// The sale of 20 and the death of 10 make 30 out of the 100 cows at the start, the other two mobs
// adding nothing.
TEST_F(OvnReproduction, ReplacementIsTheMixedAgeCowsSoldOrDeadOverThoseAtTheStart) {
  TTestMob& cows = Mob(Beef, "Cows", sxHeifer, true, 100);
  // Neither young heifers nor mixed-age steers are replacements.
  AddDisposal<TSale>(Mob(Beef, "Heifers", sxHeifer, false, 50), D(2023, 1, 10), 20, 400, 200, 0);
  AddDisposal<TSale>(Mob(Beef, "Steers", sxSteer, true, 50), D(2023, 1, 10), 20, 400, 200, 0);
  AddDisposal<TSale>(cows, D(2023, 1, 10), 20, 500, 250, 0);
  AddDisposal<TDeath>(cows, D(2023, 2, 10), 10, 500, 0, 0);
  ASSERT_TRUE(Filled().count(401));
  EXPECT_FLOAT_EQ(Get(401).Value, 30);
  EXPECT_EQ(Get(401).Hint, "100 *  30.00 / 100.0 ");
  // The disposals now come to 20 + 10 + 90 = 120 out of 100 cows. The rate stops at 100, and the
  // hint shows the limited number too.
  AddDisposal<TSale>(cows, D(2023, 3, 10), 90, 500, 250, 0);
  ASSERT_TRUE(Filled().count(401));
  EXPECT_FLOAT_EQ(Get(401).Value, 100);
  EXPECT_EQ(Get(401).Hint, "100 *  100.0 / 100.0 ");
}

// Both wanted dates lie 279 days after the mating date: 1 June 2022 leads to 7 March 2023, and 1
// June 2023 to 6 March 2024. The value is the day's number in a 365-day year, so 6 March is 65
// even in 2024, where it is the 66th day.
TEST(OvnCalving, PlannedCalvingStartsAtTheMeanMatingDayAndNineMonthsOn) {
  const struct {
    const char* name;
    int mateDate;
    float want;
    const char* text;
  } kCases[] = {{"1 June 2022", D(2022, 6, 1), 66, "07-Mar"},
                {"1 June 2023, calving in a leap year", D(2023, 6, 1), 65, "06-Mar"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TOvnPlan farm{202207, 36};
    TEnterprise& beef = farm.F.Farm.AddEnterprise(spBeef, "Beef");
    // The day is weighted by the mated dams and not by the 100 head of each mob: 66 * 40 + 66 * 60
    // = 6600, divided by 100 dams.
    for (const int mated : {40, 60}) {
      TTestMob& cows = farm.F.AddMob(beef, "Cows " + std::to_string(mated), 100);
      cows.SetMixedAge(true);
      OvnMating(cows, c.mateDate, mated);
    }
    TOvnData data;
    data.Fill(farm.Plan(), false);
    const TOvnField* day = FindOvn(data, 404);
    ASSERT_NE(day, nullptr);
    EXPECT_FLOAT_EQ(day->Value, c.want);
    EXPECT_EQ(day->AsDateString(), c.text);
    EXPECT_EQ(day->Hint, FormatHintNumber(c.want * 100) + "/ 100.0 ");
  }
}

TEST_F(OvnReproduction, OnlyMatingsWeanedInTheDisplayRangeCountUnlessTheModelIsLongTerm) {
  TTestMob& cows = Mob(Beef, "Cows", sxHeifer, true);
  TMating& mating = OvnMating(cows, D(2022, 6, 1), 50);
  const double weaned = mating.GetWeanDate();
  ASSERT_GT(weaned, D(2023, 1, 1));
  // The display starts in the weaning month itself, so the mating counts; the start one month
  // later, below, leaves it out.
  F.SetDisplay(DateToMonthCode(weaned), 3);
  EXPECT_TRUE(Filled().count(403));
  F.SetDisplay(NextMonthCode(DateToMonthCode(weaned)), 3);
  const std::set<int> later = Filled();
  for (const int index : {402, 403, 404, 405, 508}) EXPECT_FALSE(later.count(index)) << index;
  // A long-term model takes every mating, weaned in the display range or not. Switching converts the matings there
  // are, so the mating is made anew.
  F.F.Farm.SetLongTerm(true);
  TMating& again = OvnMating(Mob(Beef, "More cows", sxHeifer, true), D(2022, 6, 1), 50);
  const int display = F.Cal().GetDisplay().GetStart1Code();
  F.SetDisplay(NextMonthCode(DateToMonthCode(again.GetWeanDate())), 1);
  // The long-term result proves something only if the weaning lies outside the display, so that is
  // checked first.
  ASSERT_FALSE(F.Cal().GetDisplay().GetDateInRange(again.GetWeanDate())) << display;
  const std::set<int> longTerm = Filled();
  for (const int index : {402, 403, 404, 405, 508}) EXPECT_TRUE(longTerm.count(index)) << index;
}

TEST_F(OvnReproduction, ExcludedScanningDropsTheScanningIndicatorsOnly) {
  Beef.SetCategory(4);
  OvnMating(Mob(Beef, "Cows", sxHeifer, true), D(2022, 6, 1), 50);
  OvnMating(Mob(Sheep, "Hoggets", sxEwe, false), D(2023, 4, 16), 200, 60);
  OvnMating(Mob(Sheep, "Ewes", sxEwe, true), D(2023, 4, 16), 400, 140);
  const std::set<int> all = Filled();
  const std::set<int> scanning = {402, 515, 418, 423, 424, 427, 431, 432, 538, 539};
  // Each index must be there before the exclusion, or its absence afterwards would show nothing.
  for (const int index : scanning) EXPECT_TRUE(all.count(index)) << index;
  // The reference year is the July-June year of the display's first month: 2023.
  for (TEnterprise* enterprise : {&Beef, &Sheep}) enterprise->GetExclusions().SetExclusion(extScan, 2023, true);
  std::set<int> want;
  std::set_difference(all.begin(), all.end(), scanning.begin(), scanning.end(), std::inserter(want, want.end()));
  EXPECT_EQ(Filled(), want);
}

// The rate is 100 less the pregnant share. At 80 percent, 40 of the 50 dams are pregnant, 4000 /
// 50 = 80 and 20 is left. At 120 percent the sum gives -20, which is raised to 0, while the hint
// keeps the unlimited 6000.
TEST_F(OvnReproduction, TheGrazersEmptyRateIsWhatTheScanningLeavesWithinNoneToAll) {
  Beef.SetCategory(4);
  TMating& mating = OvnMating(Mob(Beef, "Grazers", sxDairyHeifer, false), D(2022, 6, 1), 50);
  const struct {
    float pregPct, want;
    const char* hint;
  } kCases[] = {{100, 0, "100 - ( 5000 / 50.00 )"}, {120, 0, "100 - ( 6000 / 50.00 )"},
                {0, 100, "100 - ( 0 / 50.00 )"},    {80, 20, "100 - ( 4000 / 50.00 )"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pregPct);
    mating.GetMate().SetPregPctUser(c.pregPct);
    ASSERT_TRUE(Filled().count(515));
    EXPECT_FLOAT_EQ(Get(515).Value, c.want);
    EXPECT_EQ(Get(515).Hint, c.hint);
  }
}

TEST_F(OvnReproduction, HoggetsAndMixedAgeEwesAreCountedApartWithTheirOwnHintPrefixes) {
  TMating& hoggets = OvnMating(Mob(Sheep, "Hoggets", sxEwe, false), D(2023, 4, 16), 200, 50);
  TMating& ewes = OvnMating(Mob(Sheep, "Ewes", sxEwe, true), D(2023, 4, 16), 400, 100);
  Filled();
  EXPECT_NEAR(Get(418).Value, 51.25f, 1e-3);
  EXPECT_NEAR(Get(427).Value, 2.94f, 1e-3);
  // The percentage is over the 200 mated dams, not over the 100 head the mob was given.
  EXPECT_FLOAT_EQ(Get(424).Value, static_cast<float>(hoggets.GetMate().GetPregNum()) * 100 / 200);
  EXPECT_FLOAT_EQ(Get(432).Value, static_cast<float>(ewes.GetMate().GetPregNum()) * 100 / 400);
  EXPECT_EQ(Get(424).Hint, "100 *" + FormatHintNumber(hoggets.GetMate().GetPregNum()) + "/ 200.0 ");
  // "100 * " before the docking and weaning numbers, "100 *" before the scanning numbers.
  EXPECT_EQ(Get(426).Hint.substr(0, 7), "100 *  ");
  EXPECT_EQ(Get(417).Hint.substr(0, 7), "100 *  ");
  // The seventh character is matched with itself, so this checks only the first six; the next line
  // then makes sure that it is not a second space.
  EXPECT_EQ(Get(432).Hint.substr(0, 7), "100 * " + std::string(1, Get(432).Hint[6]));
  EXPECT_NE(Get(432).Hint[6], ' ');
  EXPECT_EQ(Get(433).Hint, "100 * " + FormatHintNumber(ewes.GetWean().GetWeanNum()) + "/ 400.0 ");
  // Lambing starts 147 days after mating: 10 September, day 253 of a 365-day year.
  EXPECT_FLOAT_EQ(Get(422).Value, 253);
  EXPECT_FLOAT_EQ(Get(434).Value, 253);
  EXPECT_EQ(Get(434).AsDateString(), "10-Sep");
  EXPECT_EQ(Get(543).Hint.substr(0, 7), "1000 * ");
}

}  // namespace
