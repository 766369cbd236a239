// The stock reconciliation of an Overseer project file: rows from the plan's mobs, the limit of 30 a species, the
// birth and weaning figures and the written properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_stock_rec.h"
#include "model/stock/ownership.h"
#include "support/fake_message_prompt.h"
#include "support/overseer_plan.h"

namespace {

// The plan starts with one sheep mob, "MA Ewes", of 200 head. Tests change the plan and then call
// Update, since the rows are only made from it there.
class OverseerStockRecTest : public ::testing::Test {
protected:
  // Returns the reconciliation that lives in File, not a copy.
  TOverseerStockRec& Update() {
    File.UpdateFromTovrel(Fixture.Plan);
    return File.StockRec();
  }
  // WriteToFields must come first, as it brings the rows' present figures into the fields.
  // "(none)" tells a field that does not exist from one with an empty value.
  std::string Written(const char* AName) {
    File.StockRec().WriteToFields();
    const TOverseerField* field = File.StockRec().GetFieldByName(AName);
    return field ? field->New().GetValue() : "(none)";
  }
  // A written property always has 30 values, one for each possible row, with 0 for the rows not
  // used. List({"60"}) is 60 followed by 29 zeros, and List({}) is 30 zeros.
  static std::string List(const std::vector<std::string>& AFirst) {
    std::string text;
    for (size_t i = 0; i < 30; ++i) text += (i ? "," : "") + (i < AFirst.size() ? AFirst[i] : std::string("0"));
    return text;
  }
  // The default codes are year and month, May 2025 to June 2026, so a mob added without them is
  // present in all the months these tests display.
  TTestMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, int AHead, int AFromCode = 202505,
                   int AToCode = 202606) {
    return Fixture.AddMob(AEnterprise, AName, AHead, AFromCode, AToCode);
  }

  TFakeMessagePrompt Prompt;
  TOverseerPlan Fixture;
  TOverseerFile File;
};

}  // namespace

TEST_F(OverseerStockRecTest, AMobConstantOverTheYearIsOneRowOfItsSpecies) {
  TOverseerStockRec& stock = Update();
  ASSERT_EQ(stock.Sheep().Count(), 1);
  const TOverseerStockRecClass& row = stock.Sheep().GetClass(0);
  EXPECT_EQ(row.MobName, "MA Ewes");
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(row.GetNumber(month), 200) << month;
  EXPECT_DOUBLE_EQ(stock.Sheep().AvgNumber(), 200);
  EXPECT_TRUE(row.MixedAge);  // class 0 of sheep: its mature weight is the display range's highest
  EXPECT_FLOAT_EQ(row.MatureWt, 60);
  EXPECT_FLOAT_EQ(row.LwtStart, 60);
  EXPECT_FLOAT_EQ(row.LwtEnd, 60);
  EXPECT_EQ(Written("stMatureWeight_sheep"), List({"60"}));
  EXPECT_EQ(Written("stLiveWeightEnd_sheep"), List({"60"}));
  EXPECT_EQ(Written("count_sheep"), "1");
  EXPECT_EQ(Written("stNumberJuly_sheep"), List({"200"}));
  EXPECT_EQ(Written("stClass_sheep"), List({"1"}));  // class index 0 is written as 1
  EXPECT_EQ(Written("count_beef"), "0");
  EXPECT_EQ(Written("stNumberJuly_beef"), List({}));
  EXPECT_TRUE(File.StockRec().GetFieldByName("stClass_sheep")->GetQuoted());
  // The stock rate is a field of the file itself, not of the reconciliation, and is written with
  // one decimal.
  EXPECT_EQ(File.GetFieldByName("SRSheep")->New().GetValue(), "200.0");
  EXPECT_EQ(Written("LambingDay"), "0");  // no matings: no mean birth date
  EXPECT_EQ(Written("LambingMonth"), "0");
  EXPECT_TRUE(Prompt.Shown().empty());
}

TEST_F(OverseerStockRecTest, WhichMobsBecomeRows) {
  TEnterprise& deer = Fixture.S.AddEnterprise(spDeer, "Red");
  AddMob(*Fixture.Romney, "Gone before July", 50, 202505, 202506);
  TTestMob& grazing = AddMob(*Fixture.Romney, "Grazed off", 80);
  grazing.SetOwnership(osGrazedOff);
  // With "MA Ewes" there are 32 sheep mobs that qualify, so 2 are left out; of the 31 deer mobs 1
  // is left out. The mob gone before July and the one grazed off take no row and are not counted
  // in the message either, or it would name more than 2 sheep.
  for (int i = 0; i < 31; ++i) AddMob(*Fixture.Romney, "Ewes " + std::to_string(i), 10);
  for (int i = 0; i < 31; ++i) AddMob(deer, "Hinds " + std::to_string(i), 10);
  TOverseerStockRec& stock = Update();
  EXPECT_EQ(stock.Sheep().Count(), 30);
  EXPECT_EQ(stock.Deer().Count(), 30);
  EXPECT_EQ(stock.Sheep().GetClass(1).MobName, "Ewes 0");
  // Both species go over the limit, yet there is one message for the whole update.
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text,
            "Overseer only supports 30 mobs per species.\rSome mobs (2 Sheep, 1 Deer) have not been included.");
}

TEST_F(OverseerStockRecTest, MonthsOutsideTheDisplayRangeStayEmptyAndARepeatedMonthKeepsTheLaterOccurrence) {
  TCalendar& cal = Fixture.S.Farm->GetCalendar();
  cal.GetDisplay().SetCount(6);
  // The calendar was changed behind the plan, so the plan is marked as changed before the next
  // update.
  Fixture.Plan.TouchAll();
  TOverseerStockRec& stock = Update();
  ASSERT_EQ(stock.Sheep().Count(), 1);
  // Six months from July cover July to December; January to June are never visited and keep 0.
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(stock.Sheep().GetClass(0).GetNumber(month), month >= 7 ? 200 : 0) << month;

  cal.GetDisplay().SetStart1Code(202505);
  // Fourteen months from May 2025 reach June 2026, so May and June occur twice: 100 head the first
  // time, 150 the second. The row has one place for each calendar month and the later figure
  // stays. July occurs once and keeps 100.
  cal.GetDisplay().SetCount(14);
  std::vector<TStretch> stretches = TOverseerPlan::Monthly(202505, 202604, 100);
  for (const TStretch& s : TOverseerPlan::Monthly(202605, 202606, 150)) stretches.push_back(s);
  Fixture.Mobs.SetStretches(*Fixture.Ewes, stretches);
  Fixture.Plan.TouchAll();
  Update();
  const TOverseerStockRecClass& row = File.StockRec().Sheep().GetClass(0);
  EXPECT_EQ(row.GetNumber(5), 150);
  EXPECT_EQ(row.GetNumber(6), 150);
  EXPECT_EQ(row.GetNumber(7), 100);
}

TEST_F(OverseerStockRecTest, BirthAndWeaningDaysKeepToTheCalendar) {
  TOverseerStockRecSpecies species(0);
  // Both orders are tried. With February set, day 31 is cut to 28 as it is entered; with 31
  // entered for January, the later change to April cuts it to 30.
  species.SetBirthMonth(2);
  species.SetBirthDay(31);
  EXPECT_EQ(species.GetBirthDay(), 28);
  species.SetBirthMonth(1);
  species.SetBirthDay(31);
  species.SetBirthMonth(4);
  EXPECT_EQ(species.GetBirthDay(), 30);
  species.SetWeanDay(31);
  EXPECT_EQ(species.GetWeanDay(), 31);  // no weaning month
  species.SetWeanDay(-3);
  EXPECT_EQ(species.GetWeanDay(), 0);
  species.SetWeanMonth(14);
  EXPECT_EQ(species.GetWeanMonth(), 12);
  EXPECT_EQ(species.WeanMonthAsString(), "Dec");
  species.SetWeanMonth(0);
  EXPECT_EQ(species.WeanMonthAsString(), "");
}

TEST_F(OverseerStockRecTest, TheDairyStockRateCountsTheMilkingHerdsAndBullsAlone) {
  TOverseerStockRecSpecies dairy(3);
  // Every row holds 12 head in all months, so the five rows average 60. The second figure counts
  // only three of them, 3 x 12 = 36. MixedAge is filled in by hand because assigning StockClass
  // does not set it.
  for (int index : {0, 2, 3, 5, 8}) {
    TOverseerStockRecClass& row = dairy.AddClass();
    row.StockClass = index;
    row.MixedAge = TOverseerStockRec::ClassIsMixedAge(3, index);
    for (int month = 1; month <= 12; ++month) row.SetNumber(month, 12);
  }
  EXPECT_DOUBLE_EQ(dairy.AvgNumber(), 60);
  EXPECT_DOUBLE_EQ(dairy.AvgMANumber(), 36);
}

TEST_F(OverseerStockRecTest, TheVocabularyOfEachSpecies) {
  // Species 4 is one past the last and must give counts of 0 and empty names; for it the breed
  // asked for is index -1, so a negative index is covered too.
  const struct {
    int species, classes, breeds;
    const char* firstClass;
    const char* lastBreed;
  } kSpecies[] = {{0, 10, 15, "Breeding Ewes (MA)", "Texel"},
                  {1, 16, 13, "Breeding Cows (MA)", "South Devon"},
                  {2, 9, 4, "Breeding Hinds (MA)", "Elk"},
                  {3, 9, 4, "Milking Herd 1", "Ayrshire"},
                  {4, 0, 0, "", ""}};
  for (const auto& s : kSpecies) {
    SCOPED_TRACE(s.species);
    EXPECT_EQ(TOverseerStockRec::ClassCount(s.species), s.classes);
    EXPECT_EQ(TOverseerStockRec::BreedCount(s.species), s.breeds);
    EXPECT_EQ(TOverseerStockRec::ClassName(s.species, 0), s.firstClass);
    EXPECT_EQ(TOverseerStockRec::BreedName(s.species, s.breeds - 1), s.lastBreed);
    EXPECT_EQ(TOverseerStockRec::ClassName(s.species, s.classes), "");
  }
  EXPECT_EQ(TOverseerStockRec::LongClassName(1, 10), "High growth Heifers");
  EXPECT_TRUE(TOverseerStockRec::ClassIsWeaned(2, 4));
  EXPECT_EQ(File.StockRec().GetByIndex(3), &File.StockRec().Dairy());
  EXPECT_EQ(File.StockRec().GetByIndex(4), nullptr);
}
