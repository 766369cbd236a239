/*
 * Checks the rows and totals of the farm production table on small farms whose disposals,
 * shearings and velvetings are added by hand. Each plan test sets up its mobs first and then calls
 * Build, which reads them from the plan. One further test fills a production tree directly and
 * passes it to a single row, to pin down which movements reach the row's columns.
 */
#include "analysis/farm_production_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/prod_data.h"
#include "model/stock/ownership.h"
#include "support/analysis_farm.h"

namespace {

using namespace analysis_events;

// The row captions from top to bottom, so that one comparison checks which rows exist and their
// order.
std::vector<std::string> Captions(const TFarmProductionData& AData) {
  std::vector<std::string> captions;
  for (int i = 0; i < AData.GetRowCount(); ++i) captions.push_back(AData.GetRow(i)->Caption);
  return captions;
}

// The farm runs from January to March 2024, and the events of these tests fall inside that run.
class FarmProductionData : public ::testing::Test {
protected:
  TAnalysisFarm F{202401, 3};
  TFarmProductionData Data;

  // A mob of the species that sells AHead head at 40 kg live, 18 kg carcass and AWool kg of wool each.
  TTestMob& SellingMob(TSpecies ASpecies, const std::string& AName, int AHead, float AWool) {
    TTestMob& mob = F.AddMob(F.Farm.AddEnterprise(ASpecies, AName), AName);
    AddDisposal<TSale>(mob, D(2024, 2, 15), AHead, 40, 18, AWool);
    return mob;
  }
};

// Ten head at 18 kg give 180 kg of carcass in every case; 2 kg of wool each lifts the farm's sales
// to 200. Sheep without wool lose their total row along with the wool row, while beef keeps its
// total over a single product.
TEST(FarmProductionDataRows, ShowOnlyTheProductsThePlanHas) {
  const struct {
    const char* name;
    TSpecies species;
    float wool;
    std::vector<std::string> want;
  } kCases[] = {
      {"sheep", spSheep, 2, {"Sheep", "Carcass", "Wool", "Total Sheep", "Farm Total"}},
      {"sheep without wool", spSheep, 0, {"Sheep", "Carcass", "Farm Total"}},
      {"beef", spBeef, 0, {"Beef", "Carcass", "Total Beef", "Farm Total"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TAnalysisFarm farm{202401, 3};
    TTestMob& mob = farm.AddMob(farm.Farm.AddEnterprise(c.species), "Mob");
    AddDisposal<TSale>(mob, D(2024, 2, 15), 10, 40, 18, c.wool);
    TFarmProductionData data;
    data.Build(farm.Farm.Plan, -1);
    EXPECT_EQ(Captions(data), c.want);
    EXPECT_FLOAT_EQ(data.FTotMeat, 180);
    EXPECT_FLOAT_EQ(data.GetGrandTotal()->Sell, 180 + 10 * c.wool);
  }
}

TEST_F(FarmProductionData, APlanWithoutStockHasTheFarmTotalAloneAllZero) {
  Data.Build(F.Farm.Plan, -1);
  ASSERT_EQ(Captions(Data), std::vector<std::string>{"Farm Total"});
  EXPECT_EQ(Data.GetGrandTotal(), Data.GetRow(0));
  EXPECT_TRUE(Data.GetGrandTotal()->GetEmpty());
  EXPECT_TRUE(Data.GetGrandTotal()->IsHeading && Data.GetGrandTotal()->IsTotal);
  EXPECT_EQ(Data.FTotMeat, 0);
  // Before any Build there is no row to point at, so the grand total is null.
  TFarmProductionData empty;
  EXPECT_EQ(empty.GetGrandTotal(), nullptr);
}

TEST_F(FarmProductionData, ShornAndCutWeightsAreSoldAndMeatIsTheSumOfTheCarcassNets) {
  TTestMob& ewes = SellingMob(spSheep, "Sheep", 10, 2);
  AddShearing(ewes, D(2024, 1, 10), 20, 3);
  TTestMob& stags = SellingMob(spDeer, "Deer", 2, 0);
  AddVelveting(stags, D(2024, 1, 12), 5, 2);
  SellingMob(spBeef, "Beef", 1, 0);
  TTestMob& away = SellingMob(spBeef, "Away", 50, 0);
  // Grazed-off stock must stay out of the table: its 50 head would add 900 kg to the 18 kg of
  // beef.
  away.SetOwnership(osGrazedOff);
  Data.Build(F.Farm.Plan, -1);
  EXPECT_EQ(Captions(Data), (std::vector<std::string>{"Sheep", "Carcass", "Wool", "Total Sheep", "Beef", "Carcass",
                                                      "Total Beef", "Deer", "Carcass", "Velvet", "Total Deer",
                                                      "Farm Total"}));
  // The sale brings 10 × 2 kg of wool and the shearing 20 × 3 kg, together 80. The velvet is 5 × 2
  // = 10, so the farm's net is 234 + 80 + 10 = 324.
  EXPECT_FLOAT_EQ(Data.FTotWool, 80);
  EXPECT_FLOAT_EQ(Data.FTotVelvet, 10);
  EXPECT_FLOAT_EQ(Data.FTotSheepMeat, 180);
  EXPECT_FLOAT_EQ(Data.FTotBeefMeat, 18);
  EXPECT_FLOAT_EQ(Data.FTotDeerMeat, 36);
  EXPECT_FLOAT_EQ(Data.FTotMeat, 180 + 18 + 36);
  EXPECT_FLOAT_EQ(Data.GetGrandTotal()->GetNet(), 180 + 18 + 36 + 80 + 10);
}

// The net comes from the shown columns alone: closing 92 less opening 100 less weaned in 3 is -11.
// The values for died, lost, found and shear leave no trace in it.
TEST(FarmProductionRow, DeathsLossesAndFindsAreInNoColumn) {
  TProdData tree;
  TProdField& carcass = tree.GetDisplay().GetCarcWt();
  carcass.GetInitial().SetValue(100);
  carcass.GetDied().SetValue(10);
  carcass.GetLost().SetValue(5);
  carcass.GetFound().SetValue(1);
  carcass.GetWeanIn().SetValue(3);
  carcass.GetShear().SetValue(7);
  carcass.GetFinal().SetValue(92);
  TFarmProductionRow row;
  row.AddCarcWtFromProdData(tree);
  EXPECT_EQ(row.Open, 100);
  EXPECT_EQ(row.WeanIn, 3);
  EXPECT_EQ(row.Sell, 0);
  EXPECT_EQ(row.Close, 92);
  EXPECT_FLOAT_EQ(row.GetNet(), -11);
  EXPECT_FALSE(row.GetEmpty());
  // Only the carcass field was filled, so a row taking its wool weights from the same tree stays
  // empty.
  TFarmProductionRow wool;
  wool.AddWoolWtFromProdData(tree);
  EXPECT_TRUE(wool.GetEmpty());
}

}  // namespace
