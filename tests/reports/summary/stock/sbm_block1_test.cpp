/*
 * Checks the table that shows end number, end weight, growth and intake of a class or mob by
 * month. A block takes its data in SetData, lays out labels and rows in Build, and has its month
 * cells written by UpdateByStockClass or UpdateByMob, so the calls must come in that order. Rows
 * come in four groups with one row per compared farm, and month figures stand in every second
 * column from 8 on.
 */
#include "reports/summary/stock/sbm_block1.h"

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "reports/summary/modules/report_items.h"
#include "reports/summary/stock/farm_sc.h"
#include "reports/summary/stock/unique_mob.h"
#include "support/analysis_farm.h"
#include "support/open_farms.h"

namespace {

std::string SBMText(const TReportModule& AModule, int AC, int AR) { return AModule.GetCol(AC).GetCell(AR).Text; }

// A month of an item's first plan as the data would leave it.
void SetMonth(TFarmSC& AItem, const TCalendar& ACal, int ACode, int AEnd, float AEndLwt, float ANumber, float ABwg,
              float AIntake) {
  TFarmSCMonth& month = AItem.GetByIndex(&ACal, 0).GetMonths().GetByCode(ACode);
  month.FEndNumber = AEnd;
  // The month holds totals, not values per head: 98 head at 45 kg are kept as 4410, and the block
  // divides by the end number to show 45. Growth and intake are divided by the average number
  // instead, so the two denominators can be zero independently.
  month.FTotEndLwt = static_cast<float>(AEnd) * AEndLwt;
  month.FNumber = ANumber;
  month.FTotBWG = ANumber * ABwg;
  month.FTotIntake = ANumber * AIntake;
}

}  // namespace

TEST(SBMBlock1Test, LayoutFollowsTheComparedItems) {
  TAnalysisFarm farm(202401, 12);
  TSBMBlock1 block;
  block.SetData(farm.Farm.Plan.GetFarm());
  block.Build(false);
  ASSERT_EQ(block.RowCount(), 5);
  // Eight label columns, then two columns for each of the twelve months.
  ASSERT_EQ(block.ColCount(), 8 + 24);
  EXPECT_EQ(SBMText(block, 0, 1), "End Number");
  EXPECT_TRUE(block.GetCol(0).GetCell(1).Bold);
  EXPECT_EQ(SBMText(block, 0, 4), "Intake");
  const char* const kUnits[] = {"", "kg", "g/d", "kg DM/h/d"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(SBMText(block, 5, r), kUnits[r - 1]) << r;
  EXPECT_EQ(SBMText(block, 8, 0), "Jan 24");
  EXPECT_EQ(block.GetCol(0).GetCell(0).ColSpan, 8);

  TFarmData& set = farm.Farm.Env.Set();
  AddOpenFarm(set, "Second Farm", 202401, 12);
  AddOpenFarm(set, "Third Farm", 202401, 12);
  set.BuildCompareNames();
  block.SetData(&set);
  block.Build(false);
  const TReportItems items(&set);
  ASSERT_EQ(items.GetItemCount(), 3);
  // A heading row and four groups of three farms: 1 + 4 × 3 = 13. Group g starts at row 3g + 1.
  ASSERT_EQ(block.RowCount(), 13);
  for (int g = 0; g < 4; ++g)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(SBMText(block, 5, g * 3 + j + 1), items.GetItemName(j)) << g << j;
  // With several farms column 5 is taken by their names, so the unit moves to column 0, on the
  // second row of its group.
  EXPECT_EQ(SBMText(block, 0, 5), "kg");
  EXPECT_EQ(SBMText(block, 0, 8), "g/d");
  EXPECT_EQ(SBMText(block, 0, 11), "kg DM/h/d");
  EXPECT_EQ(SBMText(block, 0, 4), "End Weight");
  // Each group is a box: a top line on its first row, a bottom line on its last, none between.
  EXPECT_TRUE(block.GetCol(9).GetCell(4).FrameTop);
  EXPECT_FALSE(block.GetCol(9).GetCell(5).FrameTop);
  EXPECT_FALSE(block.GetCol(9).GetCell(5).FrameBottom);
  EXPECT_TRUE(block.GetCol(9).GetCell(6).FrameBottom);
}

TEST(SBMBlock1Test, MonthCellsShowWhatTheirDenominatorsAllow) {
  TAnalysisFarm farm(202401, 3);
  TSBMBlock1 block;
  block.SetData(&farm.Farm.Plan);
  block.Build(false);
  TFarmSC ewes("", "Ewes");
  SetMonth(ewes, farm.Cal(), 202401, 98, 45, 100, 0.15f, 1.2f);
  SetMonth(ewes, farm.Cal(), 202402, 20, 50, 0, 0, 0);  // head at the end only
  SetMonth(ewes, farm.Cal(), 202403, 0, 0, 10, 0.1f, 1.0f);  // head on average only
  block.UpdateByStockClass(ewes, false);
  // Growth is stored in kg and shown in grams for sheep, so 0.15 reads "150". A zero denominator
  // leaves the cell blank: February has no average head and so no growth or intake, March has no
  // end head and so no number or weight.
  const struct {
    int col;
    const char* end;
    const char* weight;
    const char* growth;
    const char* intake;
  } kWant[] = {{8, "98", "45", "150", "1.2"}, {10, "20", "50", "", ""}, {12, "", "", "100", "1.0"}};
  for (const auto& w : kWant) {
    SCOPED_TRACE(w.col);
    EXPECT_EQ(SBMText(block, w.col, 1), w.end);
    EXPECT_EQ(SBMText(block, w.col, 2), w.weight);
    EXPECT_EQ(SBMText(block, w.col, 3), w.growth);
    EXPECT_EQ(SBMText(block, w.col, 4), w.intake);
  }
  EXPECT_EQ(SBMText(block, 5, 3), "g/d");

  TFarmSC steers("", "Steers");
  // Beef growth is shown in kg with one decimal, 0.64 as "0.6". The update must rewrite the unit
  // label too, since Build ran before the item was known.
  steers.SetIsBeef(true);
  SetMonth(steers, farm.Cal(), 202401, 10, 300, 10, 0.64f, 6);
  block.UpdateByStockClass(steers, false);
  EXPECT_EQ(SBMText(block, 5, 3), "kg/d");
  EXPECT_EQ(SBMText(block, 8, 3), "0.6");
  EXPECT_EQ(SBMText(block, 10, 1), "");  // the earlier item's figures are gone
}

TEST(SBMBlock1Test, ByMobReadsTheMobOfEachComparedPlan) {
  TAnalysisFarm farm(202401, 2);
  TEnterprise& romney = farm.Farm.AddEnterprise(spSheep, "Romney");
  TTestMob& ewes = farm.AddMob(romney, "Ewes", 100);
  TSBMBlock1 block;
  block.SetData(&farm.Farm.Plan);
  block.Build(false);
  // A TUniqueMob holds one mob pointer per compared plan; here there is one plan, read at index 0.
  block.UpdateByMob(TUniqueMob({&ewes}), false);
  EXPECT_EQ(SBMText(block, 8, 1), "100");
  EXPECT_EQ(SBMText(block, 8, 2), "40");
  EXPECT_EQ(SBMText(block, 10, 1), "100");
  EXPECT_FALSE(SBMText(block, 8, 4).empty());

  const TUniqueMob none;
  // An index beyond the list gives null instead of an error, which the update takes as a plan
  // without this mob.
  EXPECT_EQ(none.GetMob(0), nullptr);
  block.UpdateByMob(none, false);
  EXPECT_EQ(SBMText(block, 8, 1), "100");  // a plan without the mob leaves its cells as they were
}
