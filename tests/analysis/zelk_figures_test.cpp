// The figures behind the ZELK cards, over hand-built matings, events and stock results.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analysis/zelk_data.h"
#include "analysis/zelk_figures.h"
#include "common/day_number.h"
#include "model/core/farm_context.h"
#include "model/events/birth3.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/events/sale.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "support/ovn_plan.h"
#include "support/zelk_snapshot.h"

namespace {

using namespace analysis_events;

// One mating of the mob: AMated dams at every stage, mated at AMateWt kg and scanning APregPct, weaning AWeaned at
// AWeanWt kg after tailing ATailed.
TMating& AddMating(TMob& AMob, double AMateDate, int AMated, float AMateWt = 60, float APregPct = 150,
                   int AWeaned = 0, float AWeanWt = 30, int ATailed = 0) {
  // The mating belongs to the mob's own list, so the reference returned lets a test go on changing
  // it after it has been added, as WeanOn does.
  TMating& mating = *AMob.GetMatings()->AddMating();
  mating.SetMateDate(AMateDate);
  // Mating, tailing and weaning get the same dam count, which is why two matings of 100 ewes give
  // 200 for both Mated and TailMated further down.
  for (TMatingCount* count :
       {&mating.GetNumbers().GetMate(), &mating.GetNumbers().GetTail(), &mating.GetNumbers().GetWean()})
    count->SetMatedCount(AMated);
  // Weights go in per head while the figures hold totals over the head: 50 cows at 500 kg are
  // expected as a MateWt of 25000.
  mating.GetNumbers().GetMateWt().SetUserWeight(AMateWt);
  mating.GetMate().SetPregPctUser(APregPct);
  mating.GetWean().SetWeanNumActual(AWeaned);
  mating.GetWean().SetWtMeanActual(AWeanWt);
  mating.GetBirth().SetTailNumActual(ATailed);
  return mating;
}

// Moves the mating so that it is weaned on ADay.
void WeanOn(TMating& AMating, int ADay) {
  // The mate date moves by the days between the current and the wanted weaning day, so this relies
  // on the gap from mating to weaning staying the same after the shift. The assertion below checks
  // that it did. It returns from this helper alone when it fails, so the calling test still runs
  // on.
  AMating.SetMateDate(AMating.GetMateDate() + (ADay - AMating.GetWeanDate()));
  ASSERT_EQ(AMating.GetWeanDate(), ADay);
}

// Three years from July 2022 on 100 ha, shown whole unless a test narrows the display.
class ZelkFigures : public ::testing::Test {
protected:
  // This block is the farm's land, and the 100 ha come back as the Area figure.
  void SetUp() override { F.F.AddBlock("Flats", 100); }
  TTestMob& Mob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, bool AMixedAge, int AStartAge = 0) {
    TTestMob& mob = F.F.AddMob(AEnterprise, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AMixedAge);
    // AStartAge counts for single-age mobs; for a mixed-age mob the argument is ignored.
    if (!AMixedAge) mob.SetStartAge(AStartAge);
    return mob;
  }
  // ALiveWt is kg per head, so 30 head at 40 kg add 1200 kg to the live weight sold. The sets are
  // refreshed last, once the sale carries its destination.
  static void Sell(TMob& AMob, int ADay, int AHead, TSaleDest ADest, float ALiveWt) {
    AddDisposal<TSale>(AMob, ADay, AHead, ALiveWt, ALiveWt / 2, 0).SetDest(ADest);
    AMob.GetEvents().RefreshSets();
  }
  // The figures are worked out again on each call and returned by value, so a test can change the
  // plan between two calls and compare.
  TZelkFigures Gather() { return TZelkFigures::Gather(F.Plan()); }

  // F must stay the first member: Sheep and Beef are initialised from its farm, and members are
  // built in the order they are declared.
  TOvnPlan F{202207, 36};  // its environment installs the settings store
  TEnterprise& Sheep = F.F.Farm.AddEnterprise(spSheep, "Sheep");
  TEnterprise& Beef = F.F.Farm.AddEnterprise(spBeef, "Beef");
};

TEST_F(ZelkFigures, AMatingCountsWhenWeanedFromTheRangesFirstDayToTheDayBeforeItsLast) {
  const struct {
    const char* name;
    int weaned;
    bool counts;
  } kCases[] = {{"the range's first day", D(2023, 3, 1), true},
                {"the day before its last", D(2023, 3, 30), true},
                {"the range's last day", D(2023, 3, 31), false},
                {"the day before the range", D(2023, 2, 28), false}};
  // One mating serves all four cases and is moved from one weaning day to the next, so its weaning
  // day is the one thing that differs between them.
  TTestMob& cows = Mob(Beef, "Cows", sxHeifer, true);
  TMating& mating = AddMating(cows, D(2022, 6, 1), 50, 500, 90, 45, 250);
  // The display shrinks to the single month of March 2023, whose last day, the 31st, is already
  // outside the half-open range.
  F.SetDisplay(202303, 1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WeanOn(mating, c.weaned);
    const TZelkFigures figures = Gather();
    EXPECT_EQ(figures.Beef.Mated, c.counts ? 50 : 0);
    EXPECT_EQ(figures.Beef.Weaned, c.counts ? 45 : 0);
    // A mating outside the range must drop out of the weights as well as the counts: 50 x 500 =
    // 25000 and 45 x 250 = 11250 inside it, zero outside.
    EXPECT_FLOAT_EQ(figures.Beef.MateWt, c.counts ? 25000 : 0);
    EXPECT_FLOAT_EQ(figures.Beef.WeanWt, c.counts ? 11250 : 0);
  }
}

TEST_F(ZelkFigures, EachMatingsLambsScannedAreRoundedHalvesToEven) {
  // Both matings start before the run's first month, July 2022, and still count, because the
  // weaning day decides. The 150.5 percent is exact in a float, so 100 ewes scan exactly 150.5
  // lambs, a true half.
  AddMating(Mob(Sheep, "Ewes", sxEwe, true), D(2022, 4, 1), 100, 60, 150.5f, 140, 30, 145);
  AddMating(Mob(Sheep, "More ewes", sxEwe, true), D(2022, 4, 1), 100, 70, 150.5f, 150, 32, 155);
  const TZelkFigures figures = Gather();
  const TZelkFigures::TSpeciesFigures& sheep = figures.Sheep;
  // Each 150.5 rounds to the even 150, giving 300. Rounding halves up would give 302, and rounding
  // the sum once would give 301.
  EXPECT_EQ(sheep.Scanned, 300);
  EXPECT_EQ(sheep.Mated, 200);
  EXPECT_EQ(sheep.TailMated, 200);
  EXPECT_EQ(sheep.Tailed, 300);
  EXPECT_EQ(sheep.Weaned, 290);
  EXPECT_FLOAT_EQ(sheep.MateWt, 13000);
  EXPECT_FLOAT_EQ(sheep.WeanWt, 140 * 30 + 150 * 32);
  EXPECT_EQ(figures.Beef.Mated, 0);
}

TEST_F(ZelkFigures, OnlySheepYoungerThanAYearSoldToWorksAreLambSales) {
  TTestMob& lambs = Mob(Sheep, "Lambs", sxWether, false, 2);
  TTestMob& hoggets = Mob(Sheep, "Hoggets", sxWether, false, 2);
  const int works = D(2022, 12, 10);
  Sell(lambs, works, 30, sdWorks, 40);
  // Same mob and nearly the same age, but sold as store stock: its 10 head at 30 kg must not reach
  // the totals or pull the mean below 40 kg.
  Sell(lambs, D(2022, 12, 12), 10, sdStore, 30);
  // Ten months after the run's start at 2 months: exactly 12 months old.
  const int yearOld = D(2023, 5, 1);
  ASSERT_EQ(hoggets.GetAgeByDate(yearOld), 12);
  Sell(hoggets, yearOld, 20, sdWorks, 45);
  // Young cattle sold to the works check the species condition, as the hoggets check the age limit
  // at exactly 12 months.
  Sell(Mob(Beef, "Calves", sxSteer, false, 2), works, 5, sdWorks, 200);
  Add<TBirth3>(Mob(Sheep, "Ewes", sxEwe, true), D(2022, 9, 1), [](TBirth3& ABirth) {
    ABirth.SetNumFemale(50);
    ABirth.SetNumMale(50);
    ABirth.SetBirthWt(4.5f);
  });
  // These 10 calves at 35 kg must stay out of the births: the ewes' 50 + 50 lambs at 4.5 kg make
  // 100 born and 450 kg.
  Add<TBirth3>(Mob(Beef, "Cows", sxHeifer, true), D(2022, 9, 1), [](TBirth3& ABirth) {
    ABirth.SetNumFemale(10);
    ABirth.SetBirthWt(35);
  });
  const TZelkFigures figures = Gather();
  const float age = lambs.GetAgeByDate(works);
  // The expectations below hold only if the lambs are under a year old on the sale day, so the
  // test stops here if they are not.
  ASSERT_LT(age, 12);
  EXPECT_EQ(figures.LambsSold, 30);
  EXPECT_FLOAT_EQ(figures.LambsSoldLiveWt, 1200);
  EXPECT_FLOAT_EQ(figures.LambsSoldAge, static_cast<float>(30.0 * age));
  EXPECT_FLOAT_EQ(figures.MeanSaleLiveWt, 40);
  // The sum of head times age is narrowed to float before the scaling is done in double, so the
  // expected value takes the same rounding steps as the figure.
  EXPECT_FLOAT_EQ(figures.MeanSaleAge, static_cast<float>(static_cast<float>(30.0 * age) * 30.4 / 30));
  EXPECT_EQ(figures.LambsBorn, 100);
  EXPECT_FLOAT_EQ(figures.LambsBornWt, 450);
  EXPECT_FLOAT_EQ(figures.MeanBirthWt, 4.5f);
}

TEST_F(ZelkFigures, MoneyAreaGrowthAndHead) {
  // The money of the hand fill stands in the run's first month.
  F.SetDisplay(202207, 1);
  F.SetMoney([](TPlanFinancialData& AData) {
    TExpFinancialData& e = AData.GetExpenses();
    e.GetWages().SetValue(1000);
    e.GetMgtWage().SetValue(500);
    e.GetDepreciation().SetValue(150);
    AData.GetFeed().GetCashCrop().GetIncome().SetValue(9000);
  });
  // A month of 100 ewes growing from 40 to 45 kg, 31 days of 100 head on the farm.
  TTestMob& ewes = Mob(Sheep, "Ewes", sxEwe, true);
  ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(100);
  // The pair of events gives the growth: 100 head x (45 - 40) kg = 500 kg of live weight gain.
  AddCount<TMonthInitial>(ewes, D(2022, 7, 1), 100, 40);
  AddCount<TMonthFinal>(ewes, D(2022, 7, 31), 100, 45);
  F.F.HandFillStock(ewes, {{202207, {0, 0, 100}}});
  F.Plan().TouchAll();
  const TZelkFigures figures = Gather();
  // The expected money is read from the plan's own totals for the displayed period, so the test
  // pins which total each figure takes rather than how the plan adds it up.
  const TPlanFinancialData& money = F.Plan().GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData();
  EXPECT_EQ(figures.Days, 31);
  EXPECT_EQ(figures.Range, "Jul 22 - Jul 22");
  EXPECT_EQ(figures.DollarSign, "$");
  EXPECT_FLOAT_EQ(figures.Revenue, money.GetRevenue1().GetDollars());
  // Without this the comparison above would also pass with both sides zero.
  EXPECT_GT(figures.Revenue, 0);
  EXPECT_FLOAT_EQ(figures.Expenses, money.GetExpenses().GetTotCash().GetDollars());
  EXPECT_FLOAT_EQ(figures.EFS, figures.Revenue - money.GetExpenses().GetTotOperating().GetDollars());
  EXPECT_FLOAT_EQ(figures.MgtWage, 500);
  // The two results build on each other: EFS is revenue less total operating expenses, and EBIT
  // takes the management wage of 500 off that.
  EXPECT_FLOAT_EQ(figures.EBIT, figures.EFS - 500);
  EXPECT_FLOAT_EQ(figures.Area, 100);
  EXPECT_FLOAT_EQ(figures.Sheep.LiveWtGain, 500);
  EXPECT_FLOAT_EQ(figures.Sheep.MeanHead, 100);
  EXPECT_FLOAT_EQ(figures.NetProduction, figures.CarcassGain + figures.FleeceGain + figures.VelvetGain);
  EXPECT_TRUE(figures.AnySheep);
}

// This version keeps no dairy mobs (nor their matings), so a dairy enterprise holds none.
TEST_F(ZelkFigures, ADairyEnterpriseChangesNoCard) {
  TTestMob& cows = Mob(Beef, "Cows", sxHeifer, true);
  cows.GetEvents().GetInitialEvent().GetAdult().SetNumber(50);
  AddMating(cows, D(2022, 6, 1), 50, 500, 90, 45, 250);
  F.F.HandFillStock(cows, {{202208, {0, 0, 50}}});
  // The first fill is the reference. The beef mob and its mating are in place beforehand, so there
  // are real figures that a dairy enterprise could disturb.
  TZelkData before;
  before.Fill(F.Plan(), false);
  F.F.Farm.AddEnterprise(spDairy, "Dairy");
  F.Plan().TouchAll();
  TZelkData after;
  after.Fill(F.Plan(), false);
  EXPECT_EQ(ZelkSnapshot(after), ZelkSnapshot(before));
  EXPECT_EQ(after.Count(), 2);
}

TEST_F(ZelkFigures, AUKFarmShowsPoundsOnTheMoneyCards) {
  F.Farm().GetContext().SetRegion(TFarmContext::kRegionUK);
  F.SetMoney([](TPlanFinancialData& AData) { AData.GetFeed().GetCashCrop().GetIncome().SetValue(250000); });
  TZelkData data;
  data.Fill(F.Plan(), false);
  const TZelkGroup& farm = data.GetGroup(0);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(farm.GetKPI(k).Format, "£0,");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(farm.GetKPI(k).AsString().rfind("£", 0), 0u) << farm.GetKPI(k).AsString();
  }
  // The pound sign must also reach the worked calculation: the second row of the fourth card
  // divides by a money amount.
  EXPECT_EQ(farm.GetKPI(3).Equation.GetRow(1).AsString2().rfind("÷ £", 0), 0u);
}

TEST_F(ZelkFigures, APlanOfNoFarmRaisesAndLeavesTheSetAlone) {
  TZelkData data;
  // The set is filled first so that the failing call has something to lose. Fill therefore has to
  // raise before it clears or changes a group.
  data.Fill(F.Plan(), false);
  const std::string filled = ZelkSnapshot(data);
  TPlan loose(nullptr);
  EXPECT_THROW(data.Fill(loose, false), std::runtime_error);
  EXPECT_EQ(ZelkSnapshot(data), filled);
}

}  // namespace
