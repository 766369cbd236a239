/*
 * Checks the greenhouse gas comparison of two farmlets against emissions put into trees by hand,
 * so no model run decides the figures. The fixture sets up the plan and blocks, BuildTrees fills a
 * comparison, and Row and Totals turn its cells into text as plain strings to compare. Columns
 * hold the two farmlets, then their total and the difference; rows hold months or ten-day parts.
 * The ten-day switch has to be set before BuildTrees, while the CO2E switch and the farmlets'
 * report flags are changed between reads of the same trees.
 */
#include "reports/summary/compare/ghg_compare.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/gh_period_data.h"
#include "analysis/ghg_field.h"
#include "common/number_format.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_line_list.h"
#include "frames/plot/smooth_period_list.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "support/analysis_farm.h"

namespace {

// A plan of January to March 2024 with farmlets of 20 and 60 ha farm area whose hand-built trees emit 2 000 and 3 000
// kg of methane in January and 1 000 and 1 500 in February, nothing in March.
class GHGCompareTest : public ::testing::Test {
protected:
  GHGCompareTest() {
    // The plan may start with farmlets of its own, so the loop tops the list up to two instead of
    // adding two.
    TFarmletData& farmlets = Plan().GetFarmlets();
    while (farmlets.Count() < 2) farmlets.GetList().AddItem();
    F.AddBlock("Flat", 20).SetInitialUnit(0);
    F.AddBlock("Hill", 60).SetInitialUnit(1);
  }
  TPlan& Plan() { return F.Farm.Plan; }
  void BuildTrees(TGHGCompare& ACompare) {
    // Refreshes the items with the current FTenDaily before adding trees, so a test that wants
    // ten-day rows sets the flag first.
    ACompare.RefreshItems(&Plan(), ACompare.FTenDaily);
    const float emitted[2][2] = {{2000, 1000}, {3000, 1500}};
    for (int i = 0; i < 2; ++i) {
      TGHData& tree = ACompare.Data().Add();
      tree.MakePeriods(F.Cal());
      tree.Operand = &Plan();
      tree.Farmlet = i;
      for (int m = 0; m < 2; ++m) {
        // Each emission is stored twice, as the month's total under part 0 and split over parts 1
        // to 3 as a half and two quarters: 2 000 becomes 1 000, 500 and 500.
        tree.GetMonths().GetByCode(202401 + m, 0)->GetData().Field(TGHPeriodData::gcEntericCH4).Inc(emitted[i][m]);
        for (int part = 1; part <= 3; ++part)
          tree.GetSubMonths().GetByCode(202401 + m, part)->GetData().Field(TGHPeriodData::gcEntericCH4).Inc(
              emitted[i][m] / (part == 1 ? 2 : 4));
      }
    }
  }
  static std::string Text(std::optional<float> AValue, char ADenom) {
    if (!AValue) return "-";
    return FormatPattern(*AValue, TGHGCompare::Decimals(ADenom) == 0 ? "0" : "0.0");
  }
  static std::vector<std::string> Row(const TGHGCompare& ACompare, int ARow, char ADenom) {
    std::vector<std::string> result;
    for (int c = 1; c <= ACompare.FMaxCol; ++c) result.push_back(Text(ACompare.CellValue(c, ARow, ADenom), ADenom));
    return result;
  }
  static std::vector<std::string> Totals(const TGHGCompare& ACompare, char ADenom) {
    std::vector<std::string> result;
    for (int c = 1; c <= ACompare.FMaxCol; ++c) result.push_back(Text(ACompare.TotalsRowValue(c, ADenom), ADenom));
    return result;
  }

  TAnalysisFarm F;
};

}  // namespace

TEST_F(GHGCompareTest, FarmletsTheirTotalAndTheDifference) {
  TGHGCompare compare;
  BuildTrees(compare);
  ASSERT_EQ(compare.FMaxCol, 4);
  EXPECT_FALSE(compare.FShowTickBoxes);
  // Per farm hectare the total is the farmlets' emissions over their summed hectares, not the sum of their rates.
  EXPECT_EQ(Row(compare, 0, 'F'), (std::vector<std::string>{"100.0", "50.0", "62.5", "-50.0"}));
  // The difference is the second farmlet less the first: 3 000 - 2 000 = 1 000 here, but 50 - 100
  // = -50 per farm hectare.
  EXPECT_EQ(Row(compare, 0, 'T'), (std::vector<std::string>{"2000", "3000", "5000", "1000"}));
  EXPECT_EQ(Totals(compare, 'T'), (std::vector<std::string>{"3000", "4500", "7500", "1500"}));
  // March has no periods' emissions: zeros, which the table leaves blank; the difference counts a missing period 0.
  EXPECT_EQ(Row(compare, 2, 'T'), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_EQ(compare.UnitCaption(), "kg GHG");
  EXPECT_EQ(compare.ButtonCaption(), "kg Gas");

  compare.FCO2E = true;
  // Methane counts 25 times its mass as CO2E, so 2 000 kg becomes 50 000.
  EXPECT_EQ(Row(compare, 0, 'T'), (std::vector<std::string>{"50000", "75000", "125000", "25000"}));
  EXPECT_EQ(compare.UnitCaption(), "kg CO2E");
  EXPECT_EQ(compare.ButtonCaption(), "kg CO2E");

  Plan().GetFarmlets().GetUnit(1)->SetIncludeInReport(false);
  compare.FCO2E = false;
  // Without farmlet 1 the total is 2 000 kg over 20 ha; the trees are not rebuilt for it.
  EXPECT_EQ(Row(compare, 0, 'F')[2], "100.0");
}

TEST_F(GHGCompareTest, TenDayRowsWhileTheTotalsAndLinesStayMonthly) {
  TGHGCompare compare;
  compare.FTenDaily = true;
  BuildTrees(compare);
  // Three months of three parts make nine rows, numbered 0 to 8.
  EXPECT_EQ(compare.FMaxRow, 8);
  EXPECT_EQ(Row(compare, 0, 'T')[0], "1000");
  EXPECT_EQ(Row(compare, 1, 'T')[0], "500");
  // January's 2 000 and February's 1 000, the same total as with monthly rows.
  EXPECT_EQ(Totals(compare, 'T')[0], "3000");
  TSmoothLineList lines;
  compare.FillLines(lines, 'T');
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines.GetInterval(), siMonthly);
  TSmoothPeriodList* output = lines.GetLine(1).Output();
  ASSERT_NE(output, nullptr);
  // The second farmlet's peak is its whole January, not the 1 500 of its largest ten-day part.
  EXPECT_FLOAT_EQ(output->MaxValue1(F.Cal()), 3000);
}
