/*
 * Checks the feed comparison, which sets farms or farmlets side by side by month or ten-day part
 * and gives each cell as a value over a chosen denominator. Refresh takes the source and builds
 * the items, rows and columns; CellValue, the print widths and the plot lines are read after it,
 * and a changed farmlet needs another Refresh. Most tests run on a shared plan of three farmlets,
 * the last on two open farms. The expected numbers hang together through that plan's 200 ha and
 * its January demand of 4 200 kg DM a day.
 */
#include "reports/summary/compare/feed_compare.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frames/plot/smooth_day.h"
#include "frames/plot/smooth_day_list.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_line_list.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/periods/feed_data.h"
#include "model/periods/intake_types.h"
#include "reports/summary/compare/three_farmlets.h"
#include "support/analysis_farm.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

namespace {

class FeedCompareTest : public ::testing::Test, public TThreeFarmlets {
protected:
  std::string Cell(TFeedCompare& ACompare, int ACol, int ARow, char ADenom) {
    // No value becomes an empty text, which keeps a cell without data apart from one that holds 0.
    const std::optional<float> value = ACompare.CellValue(ACol, ARow, ADenom);
    if (!value) return "";
    return FormatPattern(*value, TFeedCompare::Decimals(ADenom) == 0 ? "0" : "0.0");
  }
};

}  // namespace

TEST_F(FeedCompareTest, FarmletsPerFarmHectareAndTheirTotal) {
  TFeedCompare compare(kFeedCompareDemand);
  compare.Refresh(&Plan(), false);
  ASSERT_EQ(compare.Items().Count(), 4);
  EXPECT_TRUE(compare.Items().GetItem(3).GetTotal());
  EXPECT_TRUE(compare.FShowTickBoxes);
  // Column 0 stands before the items, so column c shows item c − 1. FMaxRow is the index of the
  // last row, 2 for three months.
  EXPECT_EQ(compare.FColCount, 5);
  EXPECT_EQ(compare.FMaxRow, 2);
  EXPECT_EQ(compare.RowMonth(1).Code, 202402);
  const std::vector<std::string> january = {Cell(compare, 1, 0, 'F'), Cell(compare, 2, 0, 'F'),
                                            Cell(compare, 3, 0, 'F'), Cell(compare, 4, 0, 'F')};
  // The total divides summed demand by summed area: 4 200 over 200 ha is 21.0, where the mean of
  // the three columns would be 20.6.
  EXPECT_EQ(january, (std::vector<std::string>{"20.0", "20.0", "21.7", "21.0"}));
  EXPECT_EQ(Cell(compare, 4, 1, 'F'), "10.5");
  // Totals: no decimals, the plain sum.
  EXPECT_EQ(Cell(compare, 3, 0, 'T'), "2600");
  EXPECT_EQ(Cell(compare, 4, 0, 'T'), "4200");
  // No summed denominator for effective hectares: the total stays empty.
  EXPECT_EQ(Cell(compare, 4, 0, 'E'), "");

  // A farmlet left out of reports leaves the total, keeps its own column and is left out of print.
  Plan().GetFarmlets().GetUnit(2)->SetIncludeInReport(false);
  compare.Refresh(&Plan(), false);
  // Without the third farmlet 4 200 − 2 600 = 1 600 is left over 200 − 120 = 80 ha, which is 20.0.
  EXPECT_EQ(Cell(compare, 4, 0, 'F'), "20.0");
  EXPECT_EQ(Cell(compare, 3, 0, 'F'), "21.7");
  EXPECT_EQ(compare.PrintColWidth(3), 0);
  EXPECT_EQ(compare.PrintColWidth(2), 1);
  // The excluded farmlet keeps its tick box; the total has none.
  EXPECT_TRUE(compare.TickBoxColumn(3));
  EXPECT_FALSE(compare.TickBoxColumn(4));
}

TEST_F(FeedCompareTest, MonthsOutsideTheRunAndTenDayRows) {
  F.SetDisplay(202312, 4);
  TFeedCompare compare(kFeedCompareDemand);
  compare.Refresh(F.Farm.Farm, true);
  // Four months of three parts make twelve rows, 0 to 11. Row 4 is the second part of the second
  // month.
  EXPECT_EQ(compare.FMaxRow, 11);
  EXPECT_EQ(compare.RowMonth(4).Code, 202401);
  EXPECT_EQ(compare.RowMonth(4).Part, 2);
  // December lies before the run, which leaves both the farmlet and the total empty. Row 3 is the
  // first part of January.
  EXPECT_EQ(Cell(compare, 1, 0, 'F'), "");
  EXPECT_EQ(Cell(compare, 4, 0, 'F'), "");
  EXPECT_EQ(Cell(compare, 1, 3, 'F'), "20.0");
  EXPECT_EQ(Cell(compare, 4, 5, 'F'), "21.0");
}

TEST_F(FeedCompareTest, TwoFarmletsHaveATotalAndADifferenceButNoTickBoxes) {
  Plan().GetFarmlets().GetList().DeleteItem(2);
  TFeedCompare compare(kFeedCompareDemand);
  compare.Refresh(&Plan(), false);
  ASSERT_EQ(compare.Items().Count(), 4);
  EXPECT_EQ(compare.Items().GetItem(2).GetName1(), "Total");
  EXPECT_EQ(compare.Items().GetItem(3).GetName1(), "Difference");
  EXPECT_FALSE(compare.FShowTickBoxes);
  // The second farmlet less the first: 600 − 1 000.
  EXPECT_EQ(Cell(compare, 4, 0, 'T'), "-400");

  // Supply less demand: no total, never tick boxes; the difference of (supply − demand).
  TFeedCompare sd(kFeedCompareSD);
  sd.Refresh(&Plan(), false);
  ASSERT_EQ(sd.Items().Count(), 3);
  EXPECT_TRUE(sd.Items().GetItem(2).GetDifference());
  EXPECT_FALSE(sd.FShowTickBoxes);
  // Every farmlet's net growth is 40 kg DM per farm hectare of the whole plan's 200 ha.
  const std::optional<float> north = sd.CellValue(1, 0, 'T');
  const std::optional<float> south = sd.CellValue(2, 0, 'T');
  const std::optional<float> difference = sd.CellValue(3, 0, 'T');
  // Checked before the values are dereferenced, which an empty optional does not allow.
  ASSERT_TRUE(north && south && difference);
  EXPECT_FLOAT_EQ(*difference, *south - *north);
  // The equal supplies cancel out, so the demands of 1 000 and 600 leave north 400 below south.
  EXPECT_FLOAT_EQ(*north - *south, -400);
}

TEST_F(FeedCompareTest, HeaderTextsFollowTheUnit) {
  TFeedCompare compare(kFeedCompareDemand);
  EXPECT_EQ(compare.UnitCaption(), "kg DM");
  EXPECT_EQ(compare.DenomLine("/Farm ha"), "/Farm ha/d");
  EXPECT_EQ(compare.UnitCaption() + compare.DenomLine("/Farm ha"), "kg DM/Farm ha/d");
  // Feed and energy are amounts per day and get "/d"; stock units are a standing number and do
  // not.
  const struct {
    int tag;
    const char* unit;
    const char* line;
  } kCases[] = {{10, "kg StdDM", "/Head/d"}, {20, "MJ ME", "/Head/d"}, {30, "Stock Units", "/Head"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.unit);
    compare.Data().SetTag(c.tag);
    EXPECT_EQ(compare.UnitCaption(), c.unit);
    EXPECT_EQ(compare.DenomLine("/Head"), c.line);
  }
}

TEST_F(FeedCompareTest, LinesAndAxesFromTheAveragedValues) {
  TFeedCompare compare(kFeedCompareDemand);
  compare.Refresh(&Plan(), false);
  TSmoothLineList lines;
  lines.SetInterval(siMonthly);
  compare.FillLines(lines, 'T');
  // The total is an item but gets no line, so four items give three lines.
  ASSERT_EQ(lines.Count(), 3);
  // One point a day: 31 + 29 + 31 for January to March 2024, a leap year.
  EXPECT_EQ(lines.GetLine(0).Days().Count(), 91);
  EXPECT_FLOAT_EQ(lines.GetLine(2).Days().GetDay(0).Value, 2600);
  EXPECT_FLOAT_EQ(compare.AxisMax(lines), 1.1f * 2600);
  EXPECT_EQ(compare.AxisMin(lines), 0);

  TFeedCompare sd(kFeedCompareSD);
  sd.Refresh(&Plan(), false);
  TSmoothLineList sdLines;
  sdLines.SetInterval(siMonthly);
  TSmoothLine& line = sdLines.Add();
  for (int day = 0; day < 3; ++day) {
    TSmoothDay& point = line.Days().Add();
    // Adding to the month code steps through January, February and March, which works as long as
    // the year does not change.
    point.DateInt = static_cast<int32_t>(SubMonthStartDay(202401 + day, 0));
    point.Value = day == 0 ? -200.0f : 1000.0f;
  }
  EXPECT_FLOAT_EQ(sd.AxisMax(sdLines), 1100);
  // The lower end goes further than the factor 1.1 of AxisMax would take it, which would be −220.
  EXPECT_FLOAT_EQ(sd.AxisMin(sdLines), -300);
}

TEST(FeedCompare, TwoFarmsAndTheirDifference) {
  TFarmSetEnv env;
  for (const char* name : {"Kowhai Station", "Ridge Farm"}) AddOpenFarm(env.Set(), name, 202307, 12).GetPlan();
  env.Set().AlignCalendars();
  TFeedCompare compare(kFeedCompareSupply);
  compare.Refresh(&env.Set(), false);
  ASSERT_EQ(compare.Items().Count(), 3);
  EXPECT_TRUE(compare.Items().GetItem(2).GetDifference());
  EXPECT_TRUE(compare.FIsFarms);
  EXPECT_FALSE(compare.FShowTickBoxes);
  // Here the highest column index: column 0, then the two farms and their difference.
  EXPECT_EQ(compare.FMaxCol, 3);
}
