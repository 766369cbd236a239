/*
 * Builds small farms with hand-made mobs and checks how their figures gather into a list of stock
 * classes: which items appear and in what order, how several mobs combine in one month, and where
 * a month is cut into periods. Tests that group by class create the farm first and then a
 * TSummaryScheme, which supplies the classes until it is destroyed. The Fill calls add to what a
 * list already holds, so the tests make them in turn and read the sums afterwards.
 */
#include "reports/summary/stock/farm_sc_list.h"

#include <gtest/gtest.h>

#include "model/periods/stock_period.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "support/analysis_farm.h"

namespace {

// A scheme made current for one test (after the test's farm, whose set holds the settings): "Ewes" holds "Ewe Lamb" and "Ewe", "Heifers/Cows" "Heifer Calf" and "Cow",
// "Mixed Deer" "Mixed Deer", "Dairy Heifers/Cows" "Heifer Calf"; "Rams" names "Ewe" a second time.
class TSummaryScheme {
public:
  TSummaryScheme() {
    TStockClassSchemeList& schemes = GetStockClassSchemes();
    FScheme = schemes.Add();
    FScheme->SetName("Stock Summary Test");
    const std::pair<int, const char*> rules[] = {{0, "Ewe Lamb"},    {0, "Ewe"}, {1, "Ewe"},         {4, "Heifer Calf"},
                                                 {4, "Cow"},         {10, "Mixed Deer"}, {11, "Heifer Calf"}};
    for (const auto& [line, name] : rules) FScheme->GetLine(line)->Add1(name, 7);
    schemes.SetCurrentByName("Stock Summary Test");
  }
  // Locals are destroyed in reverse order, so a scheme declared after the farm is taken out of the
  // list while that farm still exists.
  ~TSummaryScheme() { GetStockClassSchemes().DeleteScheme(FScheme); }
  // A copy would hold the same FScheme and delete it a second time.
  TSummaryScheme(const TSummaryScheme&) = delete;
  TSummaryScheme& operator=(const TSummaryScheme&) = delete;

private:
  TStockClassScheme* FScheme;
};

// The mob's stock list over all units as the run would leave it off and on the farm: for each listed month a third of
// the month's head and daily gain in each ten-day part.
void FillGain(TAnalysisFarm& AFarm, TMob& AMob, std::map<int, std::pair<float, float>> AHeadGain) {
  // The callback keeps the farm by reference and the months by value: the farm must live as long
  // as the mob's periods can be filled, while the caller's map need not.
  AMob.GetStockPeriods().SetOnFill([&AFarm, months = std::move(AHeadGain)](TPeriodList& AList) {
    auto& list = static_cast<TStockPeriodList&>(AList);
    list.Clear();
    const TMonthRange& run = AFarm.Cal().GetRun();
    int code = run.GetStart1Code();
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code))
      for (int part = 1; part <= 3; ++part) {
        // The period is added and dated before the month is looked up, so a month without figures
        // still has its three parts, just empty.
        TStockPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(code, part));
        period.SetEndDate(SubMonthEndDay(code, part));
        const auto month = months.find(code);
        if (month == months.end()) continue;
        // Totals are kept in head days. For 100 head gaining 0.15 kg, a part of 10 days gets 1000
        // head days and 150 kg of gain, and dividing by days or head days gives the 100 and 0.15
        // back.
        const float headDays = month->second.first * static_cast<float>(SubMonthDays(code, part));
        for (TStockSubData* data : {&period.GetData().GetOnFarm(), &period.GetData().GetInclOffFarm()}) {
          data->GetNumber().SetTotal(headDays);
          data->GetBodyWtGain().SetTotal(headDays * month->second.second);
        }
      }
    list.RefreshSets();
  });
  AMob.GetStockPeriods().Touch();
}

// Ewe sex together with mixed age places the mob in the scheme's "Ewe" class, which the list shows
// as "Ewes".
TTestMob& AddEwes(TAnalysisFarm& AFarm, TEnterprise& AEnt, const std::string& AName, std::vector<TStretch> AStretches) {
  TTestMob& mob = AFarm.Mobs.AddMob(AEnt, AName, std::move(AStretches));
  mob.GetMobClass().GetSex().SetSex(sxEwe);
  mob.SetMixedAge(true);
  return mob;
}

// ADay counts from 1, hence the 1 taken off: day 1 is the month's start itself.
int Day(int ACode, int ADay) { return SubMonthStartDay(ACode, 0) + ADay - 1; }

}  // namespace

// "Calf" turns into "Calves", while Sheep, Beef and Deer stay as they are. A name outside these
// takes a plain s, as "Mixed Cattles" shows.
TEST(FarmSCListTest, PluralNames) {
  const struct {
    const char* name;
    const char* want;
  } kCases[] = {{"Ewe", "Ewes"},
                {"Steer Calf", "Steer Calves"},
                {"Mixed Sheep", "Mixed Sheep"},
                {"Mixed Beef", "Mixed Beef"},
                {"Deer", "Deer"},
                {"Mixed Cattle", "Mixed Cattles"}};
  for (const auto& c : kCases) EXPECT_EQ(TFarmSCList::MakePlural(c.name), c.want) << c.name;
}

TEST(FarmSCListTest, SchemeClassesComeFirstAndEmptiesGo) {
  TAnalysisFarm farm(202401, 1);
  TSummaryScheme scheme;
  TEnterprise& romney = farm.Farm.AddEnterprise(spSheep, "Romney");
  AddEwes(farm, romney, "Ewes", {{Day(202401, 1), 31, 0, 100}});
  TTestMob& wethers = farm.Mobs.AddMob(romney, "Wethers", {{Day(202401, 1), 31, 0, 50}});
  wethers.GetMobClass().GetSex().SetSex(sxWether);
  wethers.SetMixedAge(true);

  TFarmSCList list;
  list.SetCal(&farm.Cal());
  list.FillAllStockClasses(false);
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Items(i).Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Ewe Lambs", "Ewes", "Ewes", "Heifer Calves", "Cows", "Mixed Deer"}));
  EXPECT_FALSE(list.Items(1).IsBeef());
  EXPECT_TRUE(list.Items(3).IsBeef());
  EXPECT_TRUE(list.Items(4).IsBeef());

  list.FillFromPlan(farm.Farm.Plan, 0, false, false);
  // The wethers' line has no rules: their class "?" is appended, not beef.
  ASSERT_EQ(list.Count(), 7);
  EXPECT_EQ(list.Items(6).Name(), "?s");
  EXPECT_FALSE(list.Items(6).IsBeef());
  // The ewes' figures went to the first "Ewes" at index 1, so the second one at index 2 stays
  // empty and is purged next.
  EXPECT_TRUE(list.Items(2).Empty());
  list.PurgeEmpties();
  // Purging shifts the indices: "Ewes" moves from 1 to 0 and "?s" from 6 to 1.
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0).Name(), "Ewes");
  EXPECT_EQ(list.Items(0).GetPlan(0).GetMonths().GetByCode(202401).Number(), 100);
  EXPECT_EQ(list.Items(1).Name(), "?s");
}

TEST(FarmSCListTest, MonthSumsOverMobsOfOneClass) {
  TAnalysisFarm farm(202401, 2);
  TSummaryScheme scheme;
  // The display starts a month before the run, so the list covers December to February while
  // figures exist from January on.
  farm.SetDisplay(202312, 3);
  TEnterprise& romney = farm.Farm.AddEnterprise(spSheep, "Romney");
  // 102 head for 10 days, 100 for 11 and 98 for the last 10: 100 on average, 98 at the end at 43.5 + 10 × 0.15 kg.
  TTestMob& ewes = AddEwes(farm, romney, "Ewes",
                           {{Day(202401, 1), 10, 0, 102, 40, 0.15f},
                            {Day(202401, 11), 11, 0, 100, 42, 0.15f},
                            {Day(202401, 22), 10, 0, 98, 43.5f, 0.15f},
                            {Day(202402, 1), 29, 0, 98, 45, 0.15f}});
  FillGain(farm, ewes, {{202401, {100, 0.15f}}});
  // 62 head for 25 days and none for the last 6: 50 on average, none at the month's end.
  TTestMob& second = AddEwes(farm, romney, "Second",
                             {{Day(202401, 1), 25, 0, 62, 40, 0.3f}, {Day(202401, 26), 6, 0, 0, 40, 0}, {Day(202402, 1), 29, 0, 0, 40, 0}});
  second.SetMixedAge(true);
  TTestMob& grazedOff = AddEwes(farm, romney, "Away", {{Day(202401, 1), 60, 0, 500}});
  // Grazed-off stock must add nothing to the list; its 500 head would change each January figure
  // checked below.
  grazedOff.SetOwnership(osGrazedOff);

  TFarmSCList list;
  list.SetCal(&farm.Cal());
  list.FillFromMob(ewes, 0, false, false);
  ASSERT_EQ(list.Count(), 1);
  // This reference is read again after two more mobs have been added, so later fills must add into
  // the same month object and not replace it.
  const TFarmSCMonth& jan = list.Items(0).GetPlan(0).GetMonths().GetByCode(202401);
  EXPECT_EQ(jan.EndNumber(), 98);
  EXPECT_NEAR(jan.EndLwt(), 45, 1e-4);
  // Head days over days: (102 × 10 + 100 × 11 + 98 × 10) / 31 = 3100 / 31 = 100.
  EXPECT_NEAR(jan.Number(), 100, 1e-4);
  EXPECT_NEAR(jan.BWG(), 0.15, 1e-6);
  const float ewesIntake = ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(202401, 0)->GetAvgDailyDMPerHead(efTotal);
  EXPECT_GT(ewesIntake, 0);
  EXPECT_NEAR(jan.Intake(), ewesIntake, 1e-5);

  FillGain(farm, second, {{202401, {50, 0.3f}}});
  list.FillFromMob(second, 0, false, false);
  list.FillFromMob(grazedOff, 0, false, false);
  ASSERT_EQ(list.Count(), 1);
  const TFarmSCPlan& plan = list.Items(0).GetPlan(0);
  // The second mob has no head at the month's end, so the end number and the end weight, which is
  // weighted by it, stay as the first mob left them.
  EXPECT_EQ(jan.EndNumber(), 98);
  EXPECT_NEAR(jan.EndLwt(), 45, 1e-4);
  // Gain is weighted by average head: (100 × 0.15 + 50 × 0.3) / 150 = 0.2. A plain mean of the two
  // mobs would give 0.225.
  EXPECT_NEAR(jan.BWG(), 0.2, 1e-6);
  const float secondIntake =
      second.GetMobPeriods().GetAllUnits()->GetMonthByCode(202401, 0)->GetAvgDailyDMPerHead(efTotal);
  EXPECT_NEAR(jan.Intake(), (100 * ewesIntake + 50 * secondIntake) / 150, 1e-5);

  // December lies before the run: its month exists with zeros and its period is not split.
  const TFarmSCMonth* dec = plan.GetMonths().FindByCode(202312);
  ASSERT_NE(dec, nullptr);
  EXPECT_FALSE(dec->Any());
  EXPECT_EQ(plan.GetPeriods().GetPeriod(0).FCode, 202312);
  EXPECT_EQ(plan.GetPeriods().GetPeriod(0).Days(), 31);
  EXPECT_EQ(plan.GetPeriods().GetPeriod(1).FCode, 202401);

  TFarmSCList byMob;
  byMob.SetCal(&farm.Cal());
  // With the last argument true each mob gets its own item, named after its enterprise and itself,
  // so the two ewe mobs no longer merge.
  byMob.FillFromEnterprise(romney, 0, false, true);
  byMob.PurgeEmpties();
  ASSERT_EQ(byMob.Count(), 2);
  EXPECT_EQ(byMob.Items(0).FullName(), "Romney: Ewes");
  EXPECT_FALSE(byMob.Items(0).IsBeef());

  TEnterprise& angus = farm.Farm.AddEnterprise(spBeef, "Angus");
  TTestMob& steers = farm.Mobs.AddMob(angus, "Steers", {{Day(202401, 1), 60, 0, 20}});
  byMob.FillFromMob(steers, 0, false, true);
  EXPECT_TRUE(byMob.Items(2).IsBeef());
  // A compared item that gave nothing reads as an empty plan.
  EXPECT_TRUE(byMob.Items(2).GetByIndex(&farm.Cal(), 1).Empty());
  EXPECT_EQ(byMob.Items(2).Count(), 2);
}

TEST(FarmSCListTest, MobPeriodsSplitTheMonth) {
  // Both orders must give the same periods, since the second mob has to cut what the first one
  // left.
  for (const bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst ? "A first" : "B first");
    TAnalysisFarm farm(202404, 1);
    TSummaryScheme scheme;
    TEnterprise& romney = farm.Farm.AddEnterprise(spSheep, "Romney");
    TTestMob& a = AddEwes(farm, romney, "A", {{Day(202404, 1), 10, 0, 100}, {Day(202404, 11), 20, 0, 80}});
    TTestMob& b = AddEwes(farm, romney, "B", {{Day(202404, 1), 25, 0, 40}, {Day(202404, 26), 5, 0, 30}});
    TFarmSCList list;
    list.SetCal(&farm.Cal());
    list.FillFromMob(aFirst ? a : b, 0, false, false);
    list.FillFromMob(aFirst ? b : a, 0, false, false);
    ASSERT_EQ(list.Count(), 1);
    const TFarmSCPeriodList& periods = list.Items(0).GetPlan(0).GetPeriods();
    ASSERT_EQ(periods.Count(), 3);
    // Mob A changes after day 10 and B after day 25, and each change cuts the month for both: 100
    // + 40 = 140, then 80 + 40 = 120, then 80 + 30 = 110.
    const struct {
      int day1, day2, number;
    } kWant[] = {{1, 10, 140}, {11, 25, 120}, {26, 30, 110}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(periods.GetPeriod(i).FDay1, Day(202404, kWant[i].day1));
      EXPECT_EQ(periods.GetPeriod(i).FDay2, Day(202404, kWant[i].day2));
      EXPECT_EQ(periods.GetPeriod(i).FNumber, kWant[i].number);
    }
    EXPECT_EQ(periods.GetPeriod(1).Days(), 15);
    // The middle of days 11 to 25 is (11 + 25) / 2 = 18.
    EXPECT_EQ(periods.GetPeriod(1).DayMean(), Day(202404, 18));
    EXPECT_TRUE(periods.AnyByCode(202404));
    EXPECT_FALSE(periods.AnyByCode(202405));
  }
}

TEST(FarmSCListTest, SplitHandsAllDataToTheNewHalf) {
  TAnalysisFarm farm(202404, 1);
  TFarmSCPeriodList periods(&farm.Cal());
  // A new list already holds one uncut period for the run's single month.
  ASSERT_EQ(periods.Count(), 1);
  periods.EnsureExists(Day(202404, 1), Day(202404, 10));
  TFarmSCPeriod& tail = periods.GetPeriod(1);
  tail.FNumber = 80;
  tail.FTotIntake2 = 96;
  // The first call cut April into days 1 to 10 and 11 to 30; this one cuts the second piece into
  // 11 to 25 and 26 to 30. The head and the total are copied whole to both halves, not shared out
  // by their days, so figures set before a cut hold for each piece.
  periods.EnsureExists(Day(202404, 26), Day(202404, 30));
  ASSERT_EQ(periods.Count(), 3);
  for (int i : {1, 2}) {
    EXPECT_EQ(periods.GetPeriod(i).FNumber, 80);
    EXPECT_EQ(periods.GetPeriod(i).FTotIntake2, 96);
    EXPECT_EQ(periods.GetPeriod(i).FCode, 202404);
  }
  EXPECT_EQ(periods.GetPeriod(1).FDay2, Day(202404, 25));
  EXPECT_EQ(periods.GetPeriod(2).FDay1, Day(202404, 26));
  EXPECT_THROW(periods.GetPeriod(3), std::out_of_range);
}
