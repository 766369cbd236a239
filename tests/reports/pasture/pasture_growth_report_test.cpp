// The potential pasture growth page's rules on the demo farm: the rows for the options, the cells and which take
// edits, the rate and decay edits with their undo steps, the axis and the plotted lines, and a library site applied.
#include "reports/pasture/pasture_growth_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/series/daily_single.h"
#include "model/calendar/month.h"
#include "model/core/plan.h"
#include "model/land/decay_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/growth_data.h"
#include "reports/pasture/cover_scene.h"

namespace {

using demo_farm::Day;

// Three leading columns come before the months, so January, six months after July, is 3 + 6 = 9.
constexpr int kJanuary = 9;  // the column of January 2026 (July 2025 is column 3)

// Each test gets its own scene and report, so edits, flags and clock moves do not carry over. The
// report starts without a selection; a test calls Refresh before it reads cells or edits them.
class PastureGrowthReportTest : public ::testing::Test {
protected:
  TPlan& Plan() { return *S.Farm.GetPlan(); }
  TPastoralBlock& Block(int AIndex = 0) { return *Plan().GetPastoralBlocks().GetBlock(AIndex); }
  // Every pastoral block's pasture type takes user decay.
  void EditDecayEverywhere() {
    // A block may have no pasture type, so the pointer is tested before the flag is set.
    for (int i = 0; i < Plan().GetPastoralBlocks().GetCount(); ++i)
      if (TPastureType* type = Block(i).GetPastureType()) type->SetEditDecay(true);
  }
  // Reads the block's daily input, not the report's figures, with both end days included; edits
  // are thus checked in the model itself.
  std::vector<float> Days(TPastoralBlock& ABlock, int AFirst, int ALast) {
    std::vector<float> values;
    for (int day = AFirst; day <= ALast; ++day) values.push_back(ABlock.GetPGRDaily().GetValueAt(day));
    return values;
  }

  // The scene is declared first so that it outlives the report, which keeps pointers to the farm,
  // plan and blocks.
  TCoverScene S;
  TPastureGrowthReport FReport;
};

TEST(PastureGrowthRules, RowsAxisAndEditableRates) {
  struct TRowCase {
    bool Base, Decay, BlockWithoutFarmlets;
    std::vector<int> Rows;
  };
  // The numbers are row kinds, listed from top to bottom. Without the base, decay adds kind 4 for
  // a block without farmlets and kind 2 otherwise. With the base shown, growth takes kinds 3 and
  // 5, and decay puts 4 and 6 below them, whatever the third flag says.
  for (const TRowCase& c : std::vector<TRowCase>{{false, false, false, {0, 1}},
                                                 {false, true, true, {0, 1, 4}},
                                                 {false, true, false, {0, 1, 2}},
                                                 {true, true, false, {0, 3, 4, 5, 6}},
                                                 {true, false, true, {0, 3, 5}}})
    EXPECT_EQ(GrowthRows(c.Base, c.Decay, c.BlockWithoutFarmlets), c.Rows) << c.Base << c.Decay;

  struct TAxisCase {
    float Hi, Lo, Max, Min;
  };
  // The margin is a tenth of the span from low to high: 60 and 5 give 5.5, so the top is 65.5. For
  // 40 and 10 the sum of 43 is raised to the least top of 50. The bottom stays 0 for positive
  // lows; a low of -10 under 40 gets the margin of 5 and becomes -15.
  for (const TAxisCase& c : std::vector<TAxisCase>{{60, 5, 65.5f, 0}, {40, 10, 50, 0}, {40, -10, 50, -15}}) {
    const TGrowthAxis axis = GrowthAxis(c.Hi, c.Lo);
    EXPECT_NEAR(axis.Max, c.Max, 1e-4) << c.Hi << " " << c.Lo;
    EXPECT_NEAR(axis.Min, c.Min, 1e-4) << c.Hi << " " << c.Lo;
  }

  // The two rates are compared as rounded tenths, the precision the cells show, so a difference
  // hidden by the display does not block the edit.
  EXPECT_TRUE(GrowthRateEditable(12.31f, 12.34f));   // 123 and 123
  EXPECT_FALSE(GrowthRateEditable(12.34f, 12.46f));  // 123 and 125
}

TEST_F(PastureGrowthReportTest, RowsFollowTheSelectionAndTheDecayFlags) {
  FReport.Refresh(&Block());
  EXPECT_EQ(FReport.FRows, (std::vector<int>{0, 1}));
  EXPECT_EQ(FReport.FBlock, &Block());
  // Twelve months follow the two label columns and the annual column.
  EXPECT_EQ(FReport.GetColCount(), 12 + 3);
  EXPECT_EQ(FReport.GetCell(0, 0, false).Text, "Potential Growth");
  EXPECT_EQ(FReport.GetCell(0, 0, false).ColSpan, 2);
  EXPECT_EQ(FReport.GetCell(2, 0, false).Text, "kgDM/ha");
  EXPECT_EQ(FReport.GetCell(0, 1, false).Text, "kgDM/ha/d");
  EXPECT_EQ(FReport.GetCell(kJanuary, 0, false).Text, "J");
  EXPECT_NEAR(FReport.GetColWidth(0) + FReport.GetColWidth(1) + FReport.GetColWidth(2), FReport.FTotWidth / 5, 1e-4);

  EditDecayEverywhere();
  // With decay editable and farmlets hidden, the block shows its base decay (kind 4), while the
  // farm below shows kind 2 under the same settings.
  S.Farm.SetShowFarmlets(false);
  FReport.Refresh(&Block());
  EXPECT_EQ(FReport.FRows, (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(FReport.GetCell(0, 2, false).Text, "Base");
  EXPECT_EQ(FReport.GetCell(1, 2, false).Text, "Decay %");
  FReport.Refresh(&S.Farm);
  EXPECT_EQ(FReport.FRows, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(FReport.FDecay, &Plan().GetDecay());
  // Set before Refresh, which builds the row list the next check reads.
  FReport.FIncludeBase = true;
  FReport.Refresh(&S.Farm);
  EXPECT_EQ(FReport.FRows, (std::vector<int>{0, 3, 4, 5, 6}));
  EXPECT_EQ(FReport.GetCell(0, 1, false).RowSpan, 2);
  ASSERT_EQ(FReport.FLegend.size(), 2u);
  EXPECT_EQ(FReport.FLegend[0].first, "Base Growth");

  // Another selection keeps the objects of the last refresh.
  FReport.Refresh(&Plan());
  EXPECT_EQ(FReport.FFarm, &S.Farm);
  // A new report is needed to see the empty state, since FReport would still hold the plan from
  // the refreshes above.
  TPastureGrowthReport fresh;
  fresh.Refresh(nullptr);
  EXPECT_EQ(fresh.FPlan, nullptr);
  EXPECT_EQ(fresh.GetCell(kJanuary, 1, false).HasValue, false);
}

TEST_F(PastureGrowthReportTest, CellsShowRatesAndWhichTakeEdits) {
  FReport.Refresh(&Block());
  const TGrowthCell january = FReport.GetCell(kJanuary, 1, false);
  ASSERT_TRUE(january.HasValue);
  EXPECT_EQ(january.Decimals, 1);
  EXPECT_FLOAT_EQ(january.Value, FReport.GetRate(kJanuary, pgrPot2));
  EXPECT_GT(january.Value, 0);
  // The cell compares the base rate with the adjusted one it shows, so whether it can be edited
  // depends on the farm's figures and is computed here rather than fixed.
  EXPECT_EQ(january.Editable, GrowthRateEditable(FReport.GetRate(kJanuary, pgrPot1), january.Value));
  EXPECT_TRUE(january.Selectable);
  const TGrowthCell annual = FReport.GetCell(2, 1, false);
  EXPECT_EQ(annual.Decimals, 0);
  EXPECT_NEAR(annual.Value, FReport.GetAnnual(pgrPot2), 1e-3);
  // Keeps the comparison above from passing on two zeros.
  EXPECT_GT(annual.Value, 1000);

  // Locked: nothing takes an edit.
  for (int row = 0; row <= FReport.FMaxRow; ++row)
    for (int col = 0; col <= FReport.FMaxCol; ++col) EXPECT_FALSE(FReport.GetCell(col, row, true).Editable);
  // Base shown apart: the adjusted row is read-only and the base row takes the edits.
  FReport.FIncludeBase = true;
  FReport.Refresh(&Block());
  EXPECT_TRUE(FReport.GetCell(kJanuary, 1, false).Editable);
  // The annual cell of the base row takes edits as well; it scales the whole display range.
  EXPECT_TRUE(FReport.GetCell(2, 1, false).Editable);
  EXPECT_FALSE(FReport.GetCell(kJanuary, 2, false).Editable);
}

// Typing a rate scales the block's daily input over the month by the typed over the current rate, one undo step
// named for the block; Undo restores it. Negative rates become 0 unless the pasture types accept losses.
TEST_F(PastureGrowthReportTest, AMonthEditScalesTheDailyInput) {
  TPastoralBlock& block = Block();
  FReport.Refresh(&block);
  const TMonth& month = *FReport.GetSubMonth(kJanuary);
  const int first = month.GetStartDateInt();
  const int last = static_cast<int>(month.GetEndDate());
  // Confirms that column 9 really is January before its day range is used.
  ASSERT_EQ(first, Day(2026, 1, 1));
  const std::vector<float> before = Days(block, first, last);
  // The five days after the month are kept to show that the scaling stops at the month's last day.
  const std::vector<float> after = Days(block, last + 1, last + 5);
  const float current = FReport.GetRate(kJanuary, pgrPot1);
  // The edit multiplies by typed over current rate, so the test needs a current rate well away
  // from 0.
  ASSERT_GT(current, 1);
  const double start = S.Clock.Now();
  // The clock counts in days, so this moves it one hour on. Undo to half an hour after the start
  // then lands between the untouched state and the edit.
  S.Clock.AdvanceDays(1.0 / 24);
  ASSERT_TRUE(FReport.EditCell(kJanuary, 1, current * 1.5f, false, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Pasture Growth|" + block.GetName());
  const std::vector<float> scaled = Days(block, first, last);
  // Typing 1.5 times the current rate gives a factor of 1.5 for every day, so the shape of the
  // curve within the month survives.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(scaled[i], before[i] * 1.5f, 1e-3) << i;
  EXPECT_EQ(Days(block, last + 1, last + 5), after);

  Plan().Undo(start + 0.5 / 24);
  EXPECT_EQ(Days(block, first, last), before);

  // Negative: 0, unless every pasture type in use accepts losses.
  ASSERT_FALSE(S.Farm.GetPastureTypes().GetNoLoss());
  ASSERT_TRUE(FReport.EditCell(kJanuary, 1, -5, false, false));
  for (const float value : Days(block, first, last)) EXPECT_EQ(value, 0);
  // The same moment serves again, as it still lies before the second edit; the month gets its
  // growth back before the next case.
  Plan().Undo(start + 0.5 / 24);
  TPastureTypeList& types = S.Farm.GetPastureTypes();
  // All types are changed, because one type that does not accept losses would keep the negative
  // rate at 0.
  for (int i = 0; i < types.GetCount(); ++i) {
    types.GetPastureType(i)->SetNoLoss(true);
    types.GetPastureType(i)->SetNoDecay(true);
  }
  // The typed rate over the current one is -1, so each day's input changes sign.
  ASSERT_TRUE(FReport.EditCell(kJanuary, 1, -current, false, false));
  const std::vector<float> negative = Days(block, first, last);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(negative[i], -before[i], 1e-3) << i;

  // A month growing nothing has no rate to scale: the typed rate is set flat over it.
  block.GetPGRDaily().SetDailyBetween(first, last, 0);
  // The input was zeroed directly in the model, so the report has to read it again before its rate
  // shows 0.
  FReport.Refresh(&block);
  ASSERT_LT(FReport.GetRate(kJanuary, pgrPot1), 1e-7f);
  ASSERT_TRUE(FReport.EditCell(kJanuary, 1, 30, false, false));
  // Scaling cannot lift a month of zeros and would divide by a rate of 0, hence the flat value.
  for (const float value : Days(block, first, last)) EXPECT_EQ(value, 30);
}

TEST_F(PastureGrowthReportTest, AFarmEditReachesEveryBlockAndTheAnnualCellScalesTheRange) {
  // Two blocks are needed to show that an edit on the farm reaches more than the first one.
  ASSERT_GE(Plan().GetPastoralBlocks().GetCount(), 2);
  FReport.Refresh(&S.Farm);
  const TMonth& month = *FReport.GetSubMonth(kJanuary);
  const int first = month.GetStartDateInt();
  const int last = static_cast<int>(month.GetEndDate());
  const std::vector<float> before0 = Days(Block(0), first, last);
  const std::vector<float> before1 = Days(Block(1), first, last);
  const float current = FReport.GetRate(kJanuary, pgrPot1);
  ASSERT_TRUE(FReport.EditCell(kJanuary, 1, current * 2, false, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Pasture Growth|" + S.Farm.GetName());
  // Index 3 is the fourth day of January. Both blocks double from their own values, so their
  // differences remain.
  EXPECT_NEAR(Days(Block(0), first, last)[3], before0[3] * 2, 1e-3);
  EXPECT_NEAR(Days(Block(1), first, last)[3], before1[3] * 2, 1e-3);

  // The annual cell: the whole display range by typed over current annual total.
  FReport.FIncludeBase = true;
  // With the base shown, row 1 is the base row, whose annual cell takes the edit below.
  FReport.Refresh(&Block());
  const int start = S.Cal().GetDisplay().GetStartDateInt();
  const float july = Block().GetPGRDaily().GetValueAt(start + 3);
  const float annual = FReport.GetAnnual(pgrPot1);
  // Half the annual total gives a factor of 0.5, checked on a July day because a change to January
  // alone would miss it.
  ASSERT_TRUE(FReport.EditCell(2, 1, annual / 2, false, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Annual Pasture Growth|" + Block().GetName());
  EXPECT_NEAR(Block().GetPGRDaily().GetValueAt(start + 3), july / 2, 1e-3);
}

// Clearing a decay removes the user decay, 0 stores 0; without a user decay the model's decay is grey.
TEST_F(PastureGrowthReportTest, DecayCellsSetAndClearTheUserDecay) {
  EditDecayEverywhere();
  S.Farm.SetShowFarmlets(false);
  FReport.Refresh(&Block());
  // The edits below address row 2 by position, so its kind is checked first.
  ASSERT_EQ(FReport.GetRowKind(2), gkBaseDecay);
  const TMonth& month = *FReport.GetSubMonth(kJanuary);
  TDecayList& decay = Block().GetDecay();
  ASSERT_TRUE(FReport.EditCell(kJanuary, 2, 4.5f, false, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Pasture Decay|" + Block().GetName());
  EXPECT_TRUE(decay.GetHasDecay(month.GetCode(), 0));
  EXPECT_FLOAT_EQ(decay.GetDecayPct(month.GetCode(), 0), 4.5f);
  EXPECT_FLOAT_EQ(FReport.GetCell(kJanuary, 2, false).Value, 4.5f);
  ASSERT_TRUE(FReport.EditCell(kJanuary, 2, 0, false, false));
  // A stored 0 is still a user decay. Only the flag tells it from a cleared one.
  EXPECT_TRUE(decay.GetHasDecay(month.GetCode(), 0));
  EXPECT_FLOAT_EQ(decay.GetDecayPct(month.GetCode(), 0), 0);
  // The fourth argument marks the cell as cleared, so the 0 beside it is not stored as a value.
  ASSERT_TRUE(FReport.EditCell(kJanuary, 2, 0, true, false));
  EXPECT_FALSE(decay.GetHasDecay(month.GetCode(), 0));

  S.Farm.SetShowFarmlets(true);
  FReport.Refresh(&S.Farm);
  ASSERT_EQ(FReport.GetRowKind(2), gkDecay);
  // The clear above left this month without a user decay, so the farm row shows the model's figure
  // in grey and still takes an edit.
  EXPECT_TRUE(FReport.GetCell(kJanuary, 2, false).Grey);
  EXPECT_TRUE(FReport.GetCell(kJanuary, 2, false).Editable);
  ASSERT_TRUE(FReport.EditCell(kJanuary, 2, 3, false, false));
  FReport.Refresh(&S.Farm);
  EXPECT_FALSE(FReport.GetCell(kJanuary, 2, false).Grey);
  // The decay typed on the farm row is written to the block's own list.
  EXPECT_TRUE(Block().GetDecay().GetHasDecay(month.GetCode(), 0));
}

TEST_F(PastureGrowthReportTest, TheLinesStepPerPeriodOrJoinMidpoints) {
  FReport.Refresh(&Block());
  std::vector<TGrowthLine> lines = FReport.GetLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Colour, kGrowthAdjustedColour);
  // Twelve months with at least a start and an end point each make 24 or more steps.
  ASSERT_GE(lines[0].Steps.size(), 24u);
  EXPECT_TRUE(lines[0].Steps[0].Move);
  EXPECT_FLOAT_EQ(lines[0].Steps[0].X, 0);
  EXPECT_FLOAT_EQ(lines[0].Steps.back().X, FReport.GetPlotWidth());
  EXPECT_FALSE(lines[0].Steps[1].Dashed);     // July 2025: past
  EXPECT_TRUE(lines[0].Steps.back().Dashed);  // June 2026: future

  FReport.FSmooth = siMonthly;
  lines = FReport.GetLines();
  ASSERT_EQ(lines[0].Steps.size(), 12u);
  // Monthly smoothing keeps one point per month at its middle, and X counts in months: July's
  // point is at 0.5 and January's has index 6.
  EXPECT_NEAR(lines[0].Steps[0].X, 0.5f, 1e-3);
  EXPECT_NEAR(lines[0].Steps[6].Y, FReport.GetRate(kJanuary, pgrPot2), 1e-3);
  // The interval is read when the lines are asked for; the Refresh below serves the base switch.
  FReport.FSmooth = siTenDaily;
  FReport.FIncludeBase = true;
  FReport.Refresh(&Block());
  lines = FReport.GetLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Colour, kGrowthBaseColour);
  // Three points for each of twelve months make 36. The base line comes first and the adjusted one
  // second.
  EXPECT_EQ(lines[1].Steps.size(), 36u);

  const TGrowthAxis axis = FReport.GetAxis();
  EXPECT_GE(axis.Max, 50);
  EXPECT_EQ(axis.Min, 0);
}

// Applying a library site writes its month and third values over the run, one undo step (Undo restores the curve).
TEST_F(PastureGrowthReportTest, ApplyingASiteCopiesItsCurveWithAnUndoStep) {
  TPastureSite site(nullptr);
  // Every part gets its own value, month times ten plus part, so a figure read back names its
  // source: 13 is the third part of January, 81 the first part of August.
  for (int m = 1; m <= 12; ++m)
    for (int part = 1; part <= 3; ++part) site.SetByMonth(m, part, static_cast<float>(m * 10 + part));
  FReport.Refresh(&S.Farm);
  EXPECT_FALSE(FReport.ApplySite(site));  // a farm takes no site
  FReport.Refresh(&Block());
  const int day = Day(2026, 1, 25);
  const float before = Block().GetPGRDaily().GetValueAt(day);
  const double start = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  ASSERT_TRUE(FReport.ApplySite(site));
  EXPECT_EQ(S.LastUndo(), "Edit|Pasture Growth|" + Block().GetName());
  // 25 January falls in the month's third part. The August day below belongs to the previous
  // calendar year, which shows that the site's values go by month and not by year.
  EXPECT_FLOAT_EQ(Block().GetPGRDaily().GetValueAt(day), 13);
  EXPECT_FLOAT_EQ(Block().GetPGRDaily().GetValueAt(Day(2025, 8, 5)), 81);
  Plan().Undo(start + 0.5 / 24);
  EXPECT_FLOAT_EQ(Block().GetPGRDaily().GetValueAt(day), before);
}

}  // namespace
