/*
 * Builds the farm and pasture summary blocks from the hand-filled farm of the fixture and compares
 * their cells, spans and frames with worked figures. Data goes in through SetData and Build then
 * lays out the grid, so the two calls come in that order. The same blocks are built from a single
 * plan, from a farm set with no farm in reports and from two farms with aligned years. Fixture
 * fields may be changed after the farm is constructed as long as this happens before Build, when
 * the period lists are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "reports/summary/farm/fs_block1.h"
#include "reports/summary/farm/fs_block2.h"
#include "reports/summary/farm/fs_block3.h"
#include "reports/summary/farm/fs_block4.h"
#include "reports/summary/farm/ps_block1.h"
#include "reports/summary/farm/summary_fixture.h"
#include "support/open_farms.h"

using Texts = std::vector<std::string>;

namespace {

// The value column's texts of a small block, top to bottom.
Texts BlockValues(const TReportModule& ABlock) {
  Texts result;
  // The value column depends on the grid's width: column 13 in an 18-column block, otherwise
  // column 7, as in the 10-column block 2.
  const int col = ABlock.ColCount() == 18 ? 13 : 7;
  for (int r = 0; r < ABlock.RowCount(); ++r) result.push_back(ABlock.GetCol(col).GetCell(r).Text);
  return result;
}

struct TSummaryBlocks {
  TFSBlock1 B1;
  TFSBlock2 B2;
  TFSBlock3 B3;
  TFSBlock4 B4;
  void Build(TStoreObject* AData, bool AIsOffset, const TFarmContext* AContext) {
    // Every block gets its data before the first Build. The context goes to blocks 3 and 4 alone
    // and may be null.
    for (TReportModule* block : std::initializer_list<TReportModule*>{&B1, &B2, &B3, &B4}) block->SetData(AData);
    B1.Build(AIsOffset);
    B2.Build(AIsOffset);
    B3.Build(AIsOffset, AContext);
    B4.Build(AIsOffset, AContext);
  }
};

}  // namespace

TEST(FarmSummaryBlocks, OnePlanShowsItsMonthsAndItsSums) {
  TSummaryFarm farm;
  TSummaryBlocks blocks;
  blocks.Build(&farm.GetPlan(), false, &farm.GetFarm().GetContext());

  const TFSBlock1& b1 = blocks.B1;
  ASSERT_EQ(b1.ColCount(), 14);
  ASSERT_EQ(b1.RowCount(), 5);
  // Columns 0 to 7 hold labels and names, then each month takes two columns with its text in the
  // first: 8 + 2 x 3 = 14 columns.
  EXPECT_EQ(RowTexts(b1, 0), (Texts{"", "", "", "", "", "", "", "", "Jan 24", "", "Feb 24", "", "Mar 24", ""}));
  EXPECT_EQ(b1.GetCol(0).GetCell(0).ColSpan, 8);
  EXPECT_TRUE(b1.GetCol(13).GetCell(0).Shaded && b1.GetCol(13).GetCell(0).Bold);
  EXPECT_EQ(b1.GetCol(5).GetCell(2).ColSpan, 3);
  EXPECT_EQ(b1.GetCol(12).GetCell(4).ColSpan, 2);
  // The label column: titles only; with one item the units stand in the name column.
  const Texts labels = {"", "Cover", "", "Potential Pasture Growth", "Demand"};
  const Texts names = {"", "Target", "kg DM/ha", "kg DM/ha/d", "kg DM/ha/d"};
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(b1.GetCol(0).GetCell(r).Text, r == 0 ? "" : labels[static_cast<size_t>(r)]);
    EXPECT_EQ(b1.GetCol(5).GetCell(r).Text, names[static_cast<size_t>(r)]);
  }
  // February has no target of its own and stays blank instead of carrying January's 1 800 on.
  EXPECT_EQ(RowTexts(b1, 1, 8), (Texts{"1,800", "", "", "", "2,050", ""}));
  // The cover shown is the finish cover of 2 100, not the start cover of 2 000.
  EXPECT_EQ(RowTexts(b1, 2, 8), (Texts{"2,100", "", "2,100", "", "2,100", ""}));
  EXPECT_EQ(RowTexts(b1, 3, 8), (Texts{"30.0", "", "30.0", "", "30.0", ""}));
  // 100 000 kg StdDM over 31 and 29 days on 85 grazed hectares.
  EXPECT_EQ(b1.GetCol(8).GetCell(4).Text, "38.0");
  EXPECT_EQ(b1.GetCol(10).GetCell(4).Text, "40.6");
  // Sections are boxed, the rows inside them open.
  EXPECT_TRUE(b1.GetCol(9).GetCell(1).FrameTop);
  EXPECT_TRUE(b1.GetCol(9).GetCell(2).FrameBottom);
  EXPECT_FALSE(b1.GetCol(9).GetCell(2).FrameTop);
  EXPECT_TRUE(b1.GetCol(9).GetCell(3).FrameTop && b1.GetCol(9).GetCell(3).FrameBottom);

  ASSERT_EQ(blocks.B2.ColCount(), 10);
  ASSERT_EQ(blocks.B2.RowCount(), 3);
  EXPECT_EQ(BlockValues(blocks.B2), (Texts{"90.0", "25.0", "12.0"}));
  EXPECT_EQ(blocks.B2.GetCol(0).GetCell(0).Text, "Effective Area");
  EXPECT_EQ(blocks.B2.GetCol(4).GetCell(1).Text, "%");
  // Three months of $15 000 margin give $45 000. Over 90 effective hectares that is 500.00, and
  // over 300 000 kg StdDM eaten it is 15.0 cents a kg.
  EXPECT_EQ(BlockValues(blocks.B3), (Texts{"$45,000", "500.00", "15.0"}));
  EXPECT_EQ(blocks.B3.GetCol(4).GetCell(2).Text, "c/kg DM");
  // The first figure is 300 000 kg eaten over three months of 300 kg carcass and 60 kg wool: 300
  // 000 / 1 080 = 277.78.
  EXPECT_EQ(BlockValues(blocks.B4), (Texts{"277.78", "55.56", "25.0"}));
  EXPECT_EQ(blocks.B4.GetCol(4).GetCell(0).Text, "kg Eaten/kg Prod.");
  EXPECT_EQ(blocks.B4.GetCol(0).GetCell(0).Text, "Conversion Efficiency");
  // The name column keeps every line; the value column is boxed by section only.
  EXPECT_TRUE(blocks.B4.GetCol(4).GetCell(1).FrameTop && blocks.B4.GetCol(4).GetCell(1).FrameBottom);
}

TEST(FarmSummaryBlocks, AreasDecideDecimalsAndWhatIsShown) {
  {
    TSummaryFarm farm(120, 0, 0);
    TSummaryBlocks blocks;
    blocks.Build(&farm.GetPlan(), false, nullptr);
    // An area of 120 is written whole, while the 90.0 of the default farm keeps its decimal.
    EXPECT_EQ(BlockValues(blocks.B2)[0], "120");
  }
  TSummaryFarm farm(0, 0, 0);
  TSummaryBlocks blocks;
  blocks.Build(&farm.GetPlan(), false, nullptr);
  // With no hectares the area itself still shows as 0.0, but the two figures below it go blank.
  EXPECT_EQ(BlockValues(blocks.B2), (Texts{"0.0", "", ""}));
  // Only the margin per hectare needs the area as a divisor; the margin in dollars and the cents
  // per kg eaten remain.
  EXPECT_EQ(BlockValues(blocks.B3), (Texts{"$45,000", "", "15.0"}));
}

TEST(FarmSummaryBlocks, AFarmSetWithNoFarmInReportsGivesEmptyBlocks) {
  TSummaryFarm farm;
  farm.GetFarm().SetIncludeInReports(false);
  TSummaryBlocks blocks;
  // The farm set is passed here instead of the plan, because the set is what leaves out farms that
  // are not in reports.
  blocks.Build(&farm.Farm.Farm.Env.Set(), false, nullptr);
  for (const TReportModule* block : std::initializer_list<const TReportModule*>{&blocks.B1, &blocks.B2, &blocks.B3,
                                                                                &blocks.B4}) {
    EXPECT_EQ(block->ColCount(), 0);
    EXPECT_EQ(block->RowCount(), 0);
  }
}

// With aligned years the later farm's months are read a year on, whichever way a block looks them up.
TEST(FarmSummaryBlocks, AlignedYearsReadEachFarmsOwnMonths) {
  TSummaryFarm farm;
  TFarmData& set = farm.Farm.Farm.Env.Set();
  AddOpenFarm(set, "Early Farm", 202301, 3).GetPlan();
  set.SetAlignYears(true);
  set.BuildCompareNames();
  // The fixture's farm starts in January 2024 and the early farm in January 2023, hence one year
  // of offset.
  ASSERT_EQ(farm.GetFarm().GetCalendar().GetOffsetYears(), 1);
  // The display covers 2023, so the fixture farm's figures are found only if its months are looked
  // up a year later.
  set.GetCal().GetDisplay().SetStart1Code(202301);
  set.GetCal().GetDisplay().SetCount(3);
  TSummaryBlocks blocks;
  blocks.Build(&set, true, nullptr);
  // Cover, growth and demand have a row for each of the two farms; the month heading and the
  // target row come on top, making 8.
  ASSERT_EQ(blocks.B1.RowCount(), 3 * 2 + 2);
  // Finds the row of the fixture's farm within each pair, as the order of the included farms is
  // not taken for granted.
  const int ours = set.GetFarms().GetIncluded(0) == &farm.GetFarm() ? 0 : 1;
  EXPECT_EQ(blocks.B1.GetCol(8).GetCell(0).Text, "Jan");
  // Growth follows the heading, the target and the two cover rows, so its pair starts at row 4.
  EXPECT_EQ(blocks.B1.GetCol(8).GetCell(2 + 2 + ours).Text, "30.0");
  if (ours == 0) EXPECT_EQ(blocks.B1.GetCol(8).GetCell(1).Text, "1,800");
  EXPECT_EQ(BlockValues(blocks.B2)[static_cast<size_t>(ours)], "90.0");
  EXPECT_EQ(BlockValues(blocks.B3)[static_cast<size_t>(ours)], "$45,000");
  // The third line of block 4 comes after two lines of two farms each.
  EXPECT_EQ(BlockValues(blocks.B4)[static_cast<size_t>(2 * 2 + ours)], "25.0");
  // With two farms the names fill the name column, so the unit moves into the label column.
  EXPECT_EQ(blocks.B2.GetCol(0).GetCell(1).Text, "ha");

  // The pasture summary's target row reads the first farm's own year too.
  ASSERT_EQ(ours, 0);
  TPSBlock1 pasture;
  pasture.SetData(&set);
  pasture.Build(true);
  // Six sections of two farms, plus the month heading and the target row, make 14 rows.
  ASSERT_EQ(pasture.RowCount(), 6 * 2 + 2);
  // The target follows the heading and five sections of two rows, 1 + 5 x 2 = row 11; the growth
  // pair before it starts at row 9.
  EXPECT_EQ(pasture.GetCol(8).GetCell(5 * 2 + 1).Text, "1,800");
  EXPECT_EQ(pasture.GetCol(8).GetCell(4 * 2 + 1).Text, "30.0");
}

TEST(PastureSummaryBlock, ShowsLandUseNitrogenGrowthAndCover) {
  TSummaryFarm farm;
  // Set after construction, yet in time: the fixture's land fill reads the member when the lists
  // are filled.
  farm.NitrogenMonth = 202401;
  TPSBlock1 block;
  block.SetData(&farm.GetPlan());
  block.Build(false);
  ASSERT_EQ(block.ColCount(), 14);
  ASSERT_EQ(block.RowCount(), 8);
  const Texts labels = {"", "Graze Area", "Crop Area", "N. Area", "N. Rate", "Potential Growth", "Cover", "kg DM/ha"};
  // The target takes the name column of the first cover row, so the cover's unit stands in the
  // label column of the next row, beside the farm's name.
  const Texts names = {"", "ha", "ha", "ha", "kg N/ha", "kg DM/ha/d", "Target", farm.GetFarm().GetName()};
  for (int r = 1; r < 8; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(block.GetCol(0).GetCell(r).Text, labels[static_cast<size_t>(r)]);
    EXPECT_EQ(block.GetCol(5).GetCell(r).Text, names[static_cast<size_t>(r)]);
  }
  EXPECT_EQ(RowTexts(block, 1, 8), (Texts{"85", "", "85", "", "85", ""}));
  // Cash crop and feed crop together: 10 + 5 ha.
  EXPECT_EQ(RowTexts(block, 2, 8), (Texts{"15", "", "15", "", "15", ""}));
  EXPECT_EQ(RowTexts(block, 3, 8), (Texts{"20", "", "", "", "", ""}));
  // 1 000 kg N over the 20 ha it was spread on.
  EXPECT_EQ(RowTexts(block, 4, 8), (Texts{"50", "", "", "", "", ""}));
  EXPECT_EQ(RowTexts(block, 5, 8), (Texts{"30.0", "", "30.0", "", "30.0", ""}));
  EXPECT_EQ(RowTexts(block, 6, 8), (Texts{"1,800", "", "", "", "2,050", ""}));
  EXPECT_EQ(RowTexts(block, 7, 8), (Texts{"2,100", "", "2,100", "", "2,100", ""}));
  EXPECT_TRUE(block.GetCol(9).GetCell(6).FrameTop);
  EXPECT_TRUE(block.GetCol(9).GetCell(7).FrameBottom);
  EXPECT_FALSE(block.GetCol(9).GetCell(7).FrameTop);

  farm.GetFarm().SetIncludeInReports(false);
  // The block that was just filled is used again, so this also shows that a build drops the rows
  // of the one before.
  block.SetData(&farm.Farm.Farm.Env.Set());
  block.Build(false);
  EXPECT_EQ(block.RowCount(), 0);
}

TEST(PastureSummaryBlock, ShowsTheGrazeAreaAlsoWhenItIsNothing) {
  TSummaryFarm farm(100, 100, 0);
  TPSBlock1 block;
  block.SetData(&farm.GetPlan());
  block.Build(false);
  // Crop on all 100 ha leaves no pasture, and the row shows zeros where the nitrogen rows above
  // would show blanks.
  EXPECT_EQ(RowTexts(block, 1, 8), (Texts{"0", "", "0", "", "0", ""}));
  EXPECT_EQ(RowTexts(block, 2, 8), (Texts{"100", "", "100", "", "100", ""}));
}
