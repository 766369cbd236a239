// The sale, growth and stocking step of the Oresvane fill, over hand-built events and stock results.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/ovn_data.h"
#include "common/day_number.h"
#include "model/events/sale.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "support/ovn_fields.h"
#include "support/ovn_plan.h"

namespace {

using namespace analysis_events;

// A year from July 2024 on 100 ha; the reference year is 2025.
class OvnProduction : public ::testing::Test {
protected:
  void SetUp() override { F.F.AddBlock("Flats", 100); }
  // Sex, the mixed-age flag and the start age are the three traits by which the tests below sort a
  // mob into finishing cattle, lambs or neither.
  TTestMob& Mob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, bool AMixedAge, int AStartAge) {
    TTestMob& mob = F.F.AddMob(AEnterprise, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AMixedAge);
    mob.SetStartAge(AStartAge);
    return mob;
  }
  // Adds a sale with the weights per head and refreshes the mob's event sets last, once the
  // destination is in place.
  static TSale& Sell(TMob& AMob, int ADay, int AHead, TSaleDest ADest, float ALiveWt = 40, float ACarcWt = 18) {
    TSale& sale = AddDisposal<TSale>(AMob, ADay, AHead, ALiveWt, ACarcWt, 0);
    sale.SetDest(ADest);
    AMob.GetEvents().RefreshSets();
    return sale;
  }
  std::set<int> Filled() { return FillOvn(Data, F.Plan()); }
  const TOvnField& Get(int AIndex) const { return GetOvn(Data, AIndex); }

  TOvnPlan F{202407, 12};
  // Both references are bound while the fixture is built, so F has to be declared before them.
  TEnterprise& Sheep = F.F.Farm.AddEnterprise(spSheep, "Sheep");
  TEnterprise& Beef = F.F.Farm.AddEnterprise(spBeef, "Beef");
  TOvnData Data;
};

// The mean is weighted by head: 10 and 20 February are days 41 and 51, and with 10 head each (41 *
// 10 + 51 * 10) / 20 = 46.
TEST_F(OvnProduction, TheHeifersSaleDateIsTheMeanOfTheirSalesDays) {
  TTestMob& heifers = Mob(Beef, "Heifers", sxHeifer, false, 15);
  Sell(heifers, D(2025, 2, 10), 10, sdWorks, 450, 240);
  Sell(heifers, D(2025, 2, 20), 10, sdWorks, 470, 250);
  Filled();
  // 15 February: day 46.
  EXPECT_FLOAT_EQ(Get(504).Value, 46);
  EXPECT_EQ(Get(504).AsDateString(), "15-Feb");
  float dates = 0;
  // The hint shows the sum of full day numbers times head, not of days of the year, so the
  // expected text is built from the same sum, kept in float.
  for (const int day : {D(2025, 2, 10), D(2025, 2, 20)}) dates = static_cast<float>(dates + day * 10.0);
  EXPECT_EQ(Get(504).Hint, FormatHintNumber(dates) + "/ 20.00 ");
  EXPECT_FLOAT_EQ(Get(506).Value, 245);
  EXPECT_EQ(FindOvn(Data, 505), nullptr);
  // A mixed-age cow mob sells no finishing heifers.
  TTestMob& cows = Mob(Beef, "Cows", sxHeifer, true, 60);
  // If these 30 cows counted, 1 May being day 121, the mean would move from 46 to 91.
  Sell(cows, D(2025, 5, 1), 30, sdWorks, 500, 260);
  Filled();
  EXPECT_FLOAT_EQ(Get(504).Value, 46);
}

TEST_F(OvnProduction, RamsOlderThanAYearAndMixedAgeEwesSellNoLambs) {
  // The ewes start at age 0, so their age alone would let them pass for lambs; the mixed-age flag
  // has to rule them out. The rams are ruled out by their start age of 14 months. Both mobs sell
  // to the works and as stores, so neither kind of sale may slip through.
  for (TMob* mob : {&Mob(Sheep, "Ram hoggets", sxRam, false, 14), &Mob(Sheep, "Ewes", sxEwe, true, 0)}) {
    Sell(*mob, D(2024, 12, 1), 50, sdWorks);
    Sell(*mob, D(2025, 1, 1), 50, sdStore);
  }
  const std::set<int> filled = Filled();
  for (const int index : {540, 541, 542, 545}) EXPECT_FALSE(filled.count(index)) << index;
}

TEST_F(OvnProduction, AStoreSaleOfLambsIsNotFinished) {
  // The carcass weight uses the 30 head sent to the works, while the live weight and the sale date
  // use all 40: (30 * 40 + 10 * 30) / 40 = 37.5 kg, and (30 * 2 + 10 * 12) / 40 = 4.5 for the day
  // in December. The finished share is 30 / 40.
  TTestMob& lambs = Mob(Sheep, "Lambs", sxWether, false, 2);
  Sell(lambs, D(2024, 12, 2), 30, sdWorks, 40, 18);
  Sell(lambs, D(2024, 12, 12), 10, sdStore, 30, 13);
  Filled();
  EXPECT_FLOAT_EQ(Get(540).Value, 18);
  EXPECT_EQ(Get(540).Hint, " 540.0 / 30.00 ");
  EXPECT_FLOAT_EQ(Get(541).Value, (30 * 40 + 10 * 30) / 40.0f);
  EXPECT_FLOAT_EQ(Get(545).Value, 75);
  EXPECT_EQ(Get(545).Hint, "100 * 30.00 / 40.00 ");
  // 4.5 December, taken to the even day: 4 December.
  EXPECT_EQ(Get(542).AsDateString(), "04-Dec");
}

// The run starts in January, so July lies in the middle of it and has to be found by its month,
// not as the first one.
TEST(OvnWintered, StockWinteredTakesJulyOverTheWholeRange) {
  TOvnPlan farm{202501, 12};
  farm.F.AddBlock("Flats", 50);
  TEnterprise& sheep = farm.F.Farm.AddEnterprise(spSheep, "Sheep");
  std::map<int, TAnalysisFarm::TStockMonth> months;
  for (int code = 202501; code <= 202512; ++code) months[code] = {0, 5 * kOvnMEPerSU, 200, 50};
  // July gets 31 stock units where the other months have 5, so a result taken from another month
  // would differ. Its 31 days make this one stock unit a day, which gives 365 over the year and
  // 365 / 50 = 7.3 per hectare.
  months[202507].ME = 31 * kOvnMEPerSU;
  farm.F.HandFillStock(farm.F.AddMob(sheep, "Ewes"), months);
  TOvnData data;
  data.Fill(farm.Plan(), false);
  const TOvnField* total = FindOvn(data, 522);
  ASSERT_NE(total, nullptr);
  // July's 31 stock-unit days a day over 365 days, on 50 ha.
  EXPECT_FLOAT_EQ(total->Value, 365.0f / 50);
  EXPECT_EQ(total->Hint, " 365.0 / 50.00 ");
  ASSERT_NE(FindOvn(data, 548), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(data, 548)->Value, 365.0f / 50);
  EXPECT_EQ(FindOvn(data, 511), nullptr);
  // Live weight wintered is head times weight over area: 200 * 50 / 50 = 200 kg/ha. The sheep row
  // is the same because there are no cattle, and for that reason the cattle rows 510 and 511 are
  // missing.
  EXPECT_FLOAT_EQ(FindOvn(data, 521)->Value, 200 * 50 / 50.0f);
  EXPECT_FLOAT_EQ(FindOvn(data, 547)->Value, 200.0f);
  EXPECT_EQ(FindOvn(data, 510), nullptr);
}

// Two lamb mobs of equal size gain 0.2 and 0.1 kg a day, which averages 0.15 kg or 150 g.
// Excluding the second enterprise's weaning for the reference year takes its mob out of the mean,
// and 200 g of the first remains.
TEST_F(OvnProduction, AWeanExcludedEnterpriseLeavesTheLambGrowthAlone) {
  std::map<int, TAnalysisFarm::TStockMonth> months;
  for (const int code : {202407, 202408, 202409}) months[code] = {100, kOvnMEPerSU, 100, 30, 0.2f};
  F.F.HandFillStock(Mob(Sheep, "Lambs", sxEwe, false, 3), months);
  TEnterprise& more = F.F.Farm.AddEnterprise(spSheep, "More sheep");
  // The map is changed and used again for the second mob after the first has been filled; the mean
  // of 150 shows that the first keeps its 0.2.
  for (auto& month : months) month.second.Gain = 0.1f;
  F.F.HandFillStock(Mob(more, "More lambs", sxEwe, false, 3), months);
  const std::set<int> both = Filled();
  EXPECT_NEAR(Get(544).Value, 150, 1e-3);
  more.GetExclusions().SetExclusion(extWean, 2025, true);
  // The set of rows must not change, since one enterprise still supplies the growth; it is the
  // value that moves.
  EXPECT_EQ(Filled(), both);
  EXPECT_NEAR(Get(544).Value, 200, 1e-3);
  EXPECT_EQ(Get(544).Hint.substr(0, 7), "1000 * ");
}

// The works sale gives the product that row 517 divides by and the steer sale date of row 505. The
// two grazer rows stay away until the enterprise has category 4.
TEST_F(OvnProduction, GrazersNeedTheirEnterpriseAndProductItsSales) {
  TTestMob& steers = Mob(Beef, "Steers", sxSteer, false, 10);
  Sell(steers, D(2025, 3, 1), 5, sdWorks, 500, 260);
  std::set<int> filled = Filled();
  for (const int index : {513, 514}) EXPECT_FALSE(filled.count(index)) << index;
  EXPECT_TRUE(filled.count(517));
  EXPECT_TRUE(filled.count(505));
  // A grazer enterprise has its growth.
  Beef.SetCategory(4);
  // No event or stock result was added in between, so the new rows come from the category alone.
  filled = Filled();
  for (const int index : {513, 514}) EXPECT_TRUE(filled.count(index)) << index;
}

// Row 517 divides by the product and is left out when that is zero. Row 519 divides by the 100 ha,
// so it stands with a true zero.
TEST(OvnProduct, WithoutProductTheFeedPerKilogramIsMissingAndTheProductPerHectareIsZero) {
  TOvnPlan bare{202407, 12};
  bare.F.AddBlock("Flats", 100);
  TOvnData data;
  data.Fill(bare.Plan(), false);
  EXPECT_EQ(FindOvn(data, 517), nullptr);
  ASSERT_NE(FindOvn(data, 519), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(data, 519)->Value, 0);
  EXPECT_EQ(FindOvn(data, 519)->Hint, " 0 / 100.0 ");
}

}  // namespace
