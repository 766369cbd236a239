// The reproduction report's rows: which matings a mob adds, how far back each is moved, the mob's names at its
// dates, the longest name, and the weighted totals.
#include "reports/stock/repro/report_mating_list.h"

#include <gtest/gtest.h>

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/events/mate_birth.h"
#include "repro_plan.h"

namespace {

class ReportMatingListTest : public ::testing::Test {
protected:
  ReportMatingListTest() : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")) {}

  TReproPlan S;
  TEnterprise& FSheep;
  TMob& FEwes;
  TReportMatingList FList;
};

// A mob left out of reproduction adds nothing; a mating weaned after the display range is taken only for a long-term
// plan's mixed-age mob, moved back by twelve months at a time (29 February becomes 28 February) with each step
// counted; reading the row's mating sets the mating's marker.
TEST_F(ReportMatingListTest, MatingsAreTakenAndMovedBackByWholeYears) {
  TMating& inRange = S.AddMating(FEwes, S.Day(2022, 8, 28), 100);
  TMating& late = S.AddMating(FEwes, S.Day(2023, 6, 1), 100);
  late.SetWeanDate(S.Day(2024, 2, 29));
  ASSERT_EQ(late.GetWeanDate(), S.Day(2024, 2, 29));

  FEwes.SetExcludeRepro(true);
  FList.FillFromMob(FEwes);
  EXPECT_EQ(FList.GetCount(), 0);

  FEwes.SetExcludeRepro(false);
  FEwes.SetMixedAge(true);
  FList.FillFromMob(FEwes);
  ASSERT_EQ(FList.GetCount(), 1);
  EXPECT_EQ(FList.GetItem(0).Mating(), &inRange);
  EXPECT_EQ(FList.GetItem(0).YearsBack, 0);

  FList.Clear();
  S.SetLongTerm(true);
  FEwes.SetMixedAge(false);
  FList.FillFromMob(FEwes);
  EXPECT_EQ(FList.GetCount(), 1);

  FList.Clear();
  FEwes.SetMixedAge(true);
  FList.FillFromMob(FEwes);
  ASSERT_EQ(FList.GetCount(), 2);
  const TReportMating& moved = FList.GetItem(1);
  EXPECT_EQ(moved.YearsBack, 1);
  late.YearsBack = 0;
  TMating* read = moved.Mating();
  EXPECT_EQ(read, &late);
  EXPECT_EQ(late.YearsBack, 1);
  EXPECT_EQ(FList.GetItem(0).Mating()->YearsBack, 0);

  // With the display range ending on 28 February 2023, a weaning on 29 February 2024 one step back is just in it.
  S.Farm->GetCalendar().GetDisplay().SetCount(8);
  FList.Clear();
  FList.FillFromMob(FEwes);
  ASSERT_EQ(FList.GetCount(), 2);
  EXPECT_EQ(FList.GetItem(1).YearsBack, 1);
}

// In a long-term plan a date a year before the run's start takes the first predecessor's name, two years the
// second's; without that predecessor the mob's own. The longest name outlives Clear and a refill with shorter names.
TEST_F(ReportMatingListTest, NamesAtDatesFollowThePredecessors) {
  TMob& lambs = S.AddMob(FSheep, "Ewe lambs of the year");
  TMob& hoggets = S.AddMob(FSheep, "Hoggets");
  TMob& twoTooths = S.AddMob(FSheep, "Two-tooths");
  S.SetLongTerm(true);
  TCalendar& calendar = S.Farm->GetCalendar();
  calendar.GetDisplay().SetStart1Code(202007);
  calendar.GetDisplay().SetCount(36);
  hoggets.SetOtherMob(&lambs);
  hoggets.SetOpenState(osAged);
  twoTooths.SetOtherMob(&hoggets);
  twoTooths.SetOpenState(osAged);
  ASSERT_EQ(twoTooths.Predecessor1(), &hoggets);
  ASSERT_EQ(twoTooths.Predecessor2(), &lambs);

  const struct {
    TMob* mob;
    int year;
    const char* name;
  } kCases[] = {{&twoTooths, 2022, "Two-tooths"},
                {&twoTooths, 2021, "Hoggets"},
                {&twoTooths, 2020, "Ewe lambs of the year"},
                {&hoggets, 2020, "Hoggets"},
                {&FEwes, 2021, "Ewes"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.mob->GetName());
    TMating& mating = S.AddMating(*c.mob, S.Day(c.year, 8, 28), 100);
    FList.Clear();
    FList.FillFromMob(*c.mob);
    ASSERT_EQ(FList.GetCount(), 1);
    EXPECT_EQ(FList.GetItem(0).MobName1, c.name);
    c.mob->GetMatings()->DeleteItem(c.mob->GetMatings()->IndexOf(&mating));
  }
  EXPECT_EQ(FList.LongestMobName(), "Ewe lambs of the year");
  FList.Clear();
  EXPECT_EQ(FList.GetCount(), 0);
  EXPECT_EQ(FList.LongestMobName(), "Ewe lambs of the year");
  FList.UpdateLongestName("Ewes");
  EXPECT_EQ(FList.LongestMobName(), "Ewe lambs of the year");
}

// Weighted means by the dams mated: the mean mating date 44802.5 rounds to the even day (29 August 2022), the mating
// weight to the whole kilogram; the scanning date is the mean of the scanned rows only.
TEST_F(ReportMatingListTest, TotalsAreWeightedByTheDamsMated) {
  TMob& hoggets = S.AddMob(FSheep, "Hoggets");
  TMating& first = S.AddMating(FEwes, S.Day(2022, 8, 28), 100, 60.4f, 150);
  TMating& second = S.AddMating(hoggets, S.Day(2022, 8, 30), 300, 64.0f, 420);
  first.GetScan().SetScanned(true);
  first.GetScan().SetScanDate(S.Day(2022, 10, 15));
  second.GetScan().SetScanned(false);
  FList.FillFromEnterprise(FSheep);
  ASSERT_EQ(FList.GetCount(), 2);
  EXPECT_EQ(FList.MateDate(), S.Day(2022, 8, 29));
  EXPECT_EQ(FList.MateNum(), 400);
  EXPECT_EQ(FList.MateWt(), 63);
  EXPECT_EQ(FList.PregNum(), 570);
  EXPECT_FLOAT_EQ(FList.PregPct(), 142.5f);
  EXPECT_EQ(FList.ScanDate(), S.Day(2022, 10, 15));
  EXPECT_EQ(FList.TailMateNum(), 400);
  EXPECT_EQ(FList.WeanMateNum(), 400);

  // No dams mated at any stage: every total is 0.
  for (TMating* mating : {&first, &second})
    for (TMatingCount* stage : {&mating->GetNumbers().GetMate(), &mating->GetNumbers().GetTail(),
                                &mating->GetNumbers().GetWean()})
      stage->SetMatedCount(0);
  EXPECT_EQ(FList.MateDate(), 0);
  EXPECT_EQ(FList.ScanDate(), 0);
  EXPECT_EQ(FList.MateWt(), 0);
  EXPECT_EQ(FList.PregPct(), 0);
  EXPECT_EQ(FList.WeanDate(), 0);
  EXPECT_EQ(FList.TailLoss(), 0);
  EXPECT_EQ(FList.WeanPct(), 0);
  EXPECT_EQ(FList.WeanDamWt(), 0);
  EXPECT_EQ(FList.LactDays(), 0);

  TReportMatingList empty;
  EXPECT_EQ(empty.MateDate(), 0);
  EXPECT_EQ(empty.MateNum(), 0);
  EXPECT_EQ(empty.NinetyDayWt(), 0);
}

}  // namespace
