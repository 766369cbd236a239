// The farm demand rules: the supplement layers and the net demand of a period, the stacked series, the axis, the
// legend, the day-weighted means of whole periods within a row (a period straddling a ten-day part counts in
// neither) and over the display range, and the selections the page serves.
#include "reports/pasture/farm_demand_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/month_code.h"
#include "controls/grid/report_cell.h"
#include "model/periods/demand_period.h"
#include "model/periods/demand_period_list.h"
#include "reports/pasture/pasture_pages_scene.h"

namespace {

// One demand period written by hand. The days count from 1 within the month Code and both ends
// belong to the period, so 1 to 31 in July is 31 days. The four floats are daily ME: the whole
// demand, then the part met by each supplement.
struct TPeriodSpec {
  int Code;      // month code
  int FirstDay;  // day of the month
  int LastDay;
  float Demand;
  float Mob;
  float Unit;
  float Farm;
};

class FarmDemandReportTest : public ::testing::Test {
protected:
  // The demo farm's plan (display July 2025 - June 2026) with the demand periods given by hand.
  void UsePeriods(const std::vector<TPeriodSpec>& APeriods, bool ATenDaily = false) {
    // Refresh has to come first: it lays out the rows and chooses a demand period list of its own,
    // so a later call would replace the list set at the end of this method.
    R.Refresh(&S.Plan(), -1, ATenDaily);
    FList.Clear();
    for (const TPeriodSpec& spec : APeriods) {
      TDemandPeriod& period = FList.Add();
      const int first = SubMonthStartDay(spec.Code, 0);
      period.SetStartDate(first + spec.FirstDay - 1);
      period.SetEndDate(first + spec.LastDay - 1);
      period.GetDemand().SetDailyME(spec.Demand);
      period.GetSuppMob().SetDailyME(spec.Mob);
      period.GetSuppUnit().SetDailyME(spec.Unit);
      period.GetSuppFarm().SetDailyME(spec.Farm);
    }
    // The report holds only a pointer, so refilling FList changes what it reads without another
    // assignment.
    R.FDemandPeriods = &FList;
  }
  std::vector<std::string> LegendCaptions() const {
    std::vector<std::string> captions;
    for (const TFarmDemandLegendEntry& entry : R.Legend()) captions.push_back(entry.Caption);
    return captions;
  }
  // Has the report fill a cell that belongs to no grid, which gives the displayed text, blanks
  // included, rather than the number from Value. With ATotal set, the cell is one of the total
  // row.
  std::string Text(int ACol, int ARow, bool ATotal = false) const {
    TReportCell cell(nullptr);
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    R.BodyCell(cell, ATotal);
    return cell.Text();
  }

  // FList is declared before R and so is destroyed after it, which keeps the report's pointer
  // valid for the report's whole life.
  TPasturePagesScene S;
  TDemandPeriodList FList{nullptr};
  TFarmDemandReport R;
};

}  // namespace

TEST_F(FarmDemandReportTest, LayersSeriesAxisAndLegend) {
  UsePeriods({{202507, 1, 31, 200, 30, 20, 10}});
  // Columns 1 to 3 are the mob, unit and farm supplements, column 4 the net demand and column 5
  // the whole demand: 200 - (30 + 20 + 10) = 140.
  const float want[] = {30, 20, 10, 140, 200};
  for (int col = 1; col <= 5; ++col) EXPECT_FLOAT_EQ(R.Value(col, 0, false), want[col - 1]) << col;
  const auto series = R.Series();
  ASSERT_EQ(series.size(), 4u);
  // The tops are running sums, highest first: 200, then 30 + 20 + 10 = 60, 30 + 20 = 50, and 30.
  // The net demand is therefore the band from 60 to 200.
  const float tops[] = {200, 60, 50, 30};
  for (size_t s = 0; s < 4; ++s) {
    ASSERT_EQ(series[s].size(), 1u);
    EXPECT_FLOAT_EQ(series[s][0].Value, tops[s]);
    // X counts days from the start of the display range, with the end after the last day: 1 to 31
    // July runs from 0 to 31.
    EXPECT_FLOAT_EQ(series[s][0].X0, 0);
    EXPECT_FLOAT_EQ(series[s][0].X1, 31);
  }
  EXPECT_FLOAT_EQ(R.AxisMax(), 220);
  EXPECT_EQ(LegendCaptions(), (std::vector<std::string>{"Net Demand", "Farm Supp", "Unit Supp", "Mob Supp"}));
  EXPECT_EQ(R.Legend()[0].Colour, 0xB9D7C5u);

  // A supplement that is zero throughout drops out of the legend, while the net demand stays.
  const struct {
    const char* name;
    std::vector<TPeriodSpec> periods;
    std::vector<std::string> legend;
  } kLegends[] = {
      {"no supplements", {{202507, 1, 31, 200, 0, 0, 0}}, {"Net Demand"}},
      {"a unit supplement only", {{202507, 1, 31, 200, 0, 15, 0}}, {"Net Demand", "Unit Supp"}},
  };
  for (const auto& c : kLegends) {
    SCOPED_TRACE(c.name);
    UsePeriods(c.periods);
    EXPECT_EQ(LegendCaptions(), c.legend);
  }

  // Supplements above the demand leave no net demand, shown blank.
  UsePeriods({{202507, 1, 31, 50, 60, 0, 0}});
  // 50 - 60 would be -10, but the net demand stops at 0.
  EXPECT_FLOAT_EQ(R.Value(4, 0, false), 0);
  EXPECT_EQ(Text(4, 0), "");
  EXPECT_EQ(Text(1, 0), "60");
}

TEST_F(FarmDemandReportTest, MeansOfWholePeriodsWithinTheRow) {
  const std::vector<TPeriodSpec> periods = {{202507, 1, 31, 200, 0, 0, 0},
                                            {202509, 1, 10, 100, 0, 0, 0},
                                            {202509, 11, 30, 130, 0, 0, 0},
                                            {202510, 5, 15, 90, 0, 0, 0}};
  UsePeriods(periods);
  // Weighted by days: (10 * 100 + 20 * 130) / 30 = 120, where a plain mean of the two periods
  // would give 115.
  EXPECT_FLOAT_EQ(R.Value(5, 2, false), 120);  // September: 10 days at 100, 20 at 130
  EXPECT_EQ(Text(0, 2), "Sep 25");
  EXPECT_FLOAT_EQ(R.Value(5, 1, false), 0);  // August has no period
  EXPECT_EQ(Text(0, 0, true), "Total");
  // Only days covered by a period are in the divisor: 31 + 10 + 20 + 11 = 72, not the 365 of the
  // display range.
  EXPECT_NEAR(R.Value(5, 0, true), (31 * 200.0 + 10 * 100 + 20 * 130 + 11 * 90) / 72, 1e-3);

  UsePeriods(periods, true);
  // FMaxRow is the last row's index: 12 months of three parts make rows 0 to 35, and September,
  // the third month, starts at row 6.
  EXPECT_EQ(R.FMaxRow, 35);
  const struct {
    const char* name;
    int row;
    float want;
  } kParts[] = {{"September 1-10", 6, 100},
                {"September 11-20: its period runs on", 7, 0},
                {"October 1-10: the period straddles", 9, 0},
                {"October 11-20: the period straddles", 10, 0}};
  for (const auto& c : kParts) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(R.Value(5, c.row, false), c.want);
  }
}

TEST_F(FarmDemandReportTest, TheSelectionsItServes) {
  R.Refresh(&S.Farm, -1, false);
  ASSERT_NE(R.FDemandPeriods, nullptr);
  EXPECT_GT(R.FDemandPeriods->GetCount(), 0);
  EXPECT_EQ(R.FMaxRow, 11);
  EXPECT_GT(R.Value(5, 0, true), 0);
  EXPECT_GT(R.AxisMax(), 0);
  R.Refresh(&S.Plan(), 0, false);
  ASSERT_NE(R.FDemandPeriods, nullptr);
  EXPECT_EQ(R.FDemandPeriods->GetUnitIndex(), 0);
  // The set of open farms gets no period list, and the total cell and the legend must still work
  // with the null pointer.
  R.Refresh(&S.Env.Set(), -1, false);
  EXPECT_EQ(R.FDemandPeriods, nullptr);
  EXPECT_EQ(Text(5, 0, true), "");
  EXPECT_EQ(R.Legend().size(), 1u);
}
