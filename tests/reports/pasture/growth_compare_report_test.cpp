// The growth comparison's rules on the demo farm: the columns and legend follow the farm's curves, a range curve
// shows its band as text and no total, a curve's total counts only months with values, captions split into two
// heading lines, a close box removes a curve undoably, and the farm's own line runs through the middle of each month.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "common/series/daily_boolean.h"
#include "common/series/daily_single.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "reports/pasture/growth_compare_report.h"
#include "reports/pasture/pasture_pages_scene.h"

namespace {

// Drives the growth comparison report without a grid: a test puts curves on the demo farm, calls
// Refresh on the report, then has its cell methods fill loose cells and compares their text.
// Column 0 holds the months, column 1 the farm itself, and added curves follow from column 2 in
// the order they were added. Changes made directly to the farm need another Refresh before the
// report is read, while CloseBoxClick brings the columns up to date itself.
class GrowthCompareReportTest : public ::testing::Test {
protected:
  // AFill is a pointer to one of the report's cell methods. Column and row must be set before the
  // call, because the cell is all the method receives to tell which text is wanted.
  template <class F>
  std::unique_ptr<TReportCell> Cell(F AFill, int ACol, int ARow) {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    std::invoke(AFill, R, *cell);
    return cell;
  }
  std::string Header(int ACol, int ARow) { return Cell(&TGrowthCompareReport::HeaderCell, ACol, ARow)->Text(); }
  std::string Data(int ACol, int ARow) { return Cell(&TGrowthCompareReport::DataCell, ACol, ARow)->Text(); }
  std::string Total(int ACol) { return Cell(&TGrowthCompareReport::TotalCell, ACol, 0)->Text(); }

  TPastureSite& AddCurve(const std::string& ACaption, float AValue, TSiteStatus AStatus = ssNormal) {
    auto* site = static_cast<TPastureSite*>(S.Farm.GetPastureCurves().AddItem());
    site->SetCaption(ACaption);
    site->SetStatus(AStatus);
    site->SetColor(0x00A000);
    // One value for all twelve months keeps the totals easy to check by hand: 30 a day over 365
    // days is 10,950.
    std::array<float, 12> values{};
    values.fill(AValue);
    site->InitByMonth(values, "");
    return *site;
  }
  // The table row of calendar month AMonth in the first twelve display months.
  int RowOf(int AMonth) {
    const TMonthRange& display = S.Plan().GetCal()->GetDisplay();
    for (int i = 0; i < 12; ++i)
      if (display.GetMonths().GetMonth(i)->GetMonth() == AMonth) return i;
    // No valid row; the curve test asserts that July's row is not negative before reading cells
    // with it.
    return -1;
  }

  // Declared before the report so that it is destroyed after it, since the report points to this
  // scene's farm and plan.
  TPasturePagesScene S;
  TGrowthCompareReport R;
};

TEST_F(GrowthCompareReportTest, WithoutCurvesOnlyThisFile) {
  R.Refresh(&S.Farm);
  EXPECT_EQ(R.FPlan, &S.Plan());
  EXPECT_EQ(R.ColCount(), 2);
  EXPECT_EQ(R.RowCount(), 12);
  EXPECT_EQ(Header(0, 0), "Potential Growth (kg DM/ha/d)");
  EXPECT_EQ(Cell(&TGrowthCompareReport::HeaderCell, 0, 0)->ColSpan(), 2);
  EXPECT_EQ(Header(0, 1), "Month");
  EXPECT_EQ(Header(1, 1), "This");
  EXPECT_EQ(Header(1, 2), "File");
  EXPECT_EQ(Total(0), "Total (kg DM/ha)");
  EXPECT_FALSE(Total(1).empty());
  EXPECT_FALSE(Data(1, 0).empty());
  ASSERT_EQ(R.LegendRows().size(), 1u);
  EXPECT_EQ(R.LegendRows()[0].Caption, "This File");
  EXPECT_EQ(R.LegendRows()[0].Colour, 0xFF4040u);
  // Column 1 is the farm's own and has no curve to delete, so the click is refused.
  EXPECT_FALSE(R.CloseBoxClick(1));

  // A plan shows the same; any other selection the empty "This File" column.
  R.Refresh(&S.Plan());
  EXPECT_EQ(R.FFarm, &S.Farm);
  R.Refresh(nullptr);
  EXPECT_EQ(R.ColCount(), 2);
  EXPECT_TRUE(Data(1, 0).empty());
  EXPECT_TRUE(R.FarmLine().empty());
  // The plot's upper limit is 60 even with nothing to draw.
  EXPECT_FLOAT_EQ(R.PlotMax(), 60);
}

TEST_F(GrowthCompareReportTest, CurveColumnsTotalsAndCloseBoxes) {
  AddCurve("Flat", 30);
  TPastureSite& gap = AddCurve("Waikato Dairy Mean", 30);
  // July loses its 31 days from the total: 30 x 334 = 10,020. Its cell goes blank rather than
  // showing zero.
  gap.GetExists().SetByMonth(7, 0, false);
  TPastureSite& range = AddCurve("Range", 0, ssSpread);
  for (int m = 1; m <= 12; ++m) {
    range.GetRangeMin().SetDailyByMonth(m, 0, 12.5f);
    range.GetRangeMax().SetDailyByMonth(m, 0, 40);
  }
  R.Refresh(&S.Farm);
  EXPECT_EQ(R.ColCount(), 5);
  EXPECT_EQ(Total(2), "10,950");
  EXPECT_EQ(Total(3), "10,020");
  EXPECT_EQ(Total(4), "");
  EXPECT_EQ(Header(3, 1), "Waikato");
  EXPECT_EQ(Header(3, 2), "Dairy Mean");
  const int july = RowOf(7);
  const int august = RowOf(8);
  ASSERT_GE(july, 0);
  EXPECT_EQ(Data(2, july), "30.0");
  EXPECT_EQ(Data(3, july), "");
  EXPECT_EQ(Data(3, august), "30.0");
  EXPECT_EQ(Data(4, july), "12.5 - 40.0");

  const auto legend = R.LegendRows();
  ASSERT_EQ(legend.size(), 4u);
  // Entry 0 is the farm, so entry 2 is the curve in table column 3, and Row carries that column
  // number.
  EXPECT_EQ(legend[2].Row, 3);
  EXPECT_EQ(legend[2].Caption, "Waikato Dairy Mean");
  EXPECT_EQ(legend[2].Colour, 0x00A000u);
  EXPECT_NE(legend[3].Colour, 0x00A000u);  // a range swatch is lightened

  // The clock moves on an hour before the deletion, so that the undo below can aim at half an hour
  // after the start, between the two moments.
  const double start = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  ASSERT_TRUE(R.CloseBoxClick(2));
  EXPECT_EQ(S.LastEntry(), "Delete|Growth Curve|Flat");
  EXPECT_EQ(R.ColCount(), 4);
  EXPECT_EQ(Header(2, 1), "Waikato");
  EXPECT_EQ(Total(2), "10,020");
  EXPECT_EQ(R.LegendRows()[1].Caption, "Waikato Dairy Mean");
  S.Farm.Undo(start + 0.5 / 24);
  R.Refresh(&S.Farm);
  EXPECT_EQ(R.ColCount(), 5);
  // The restored curve is back in its old column, not appended after the others.
  EXPECT_EQ(Header(2, 1), "Flat");
}

TEST_F(GrowthCompareReportTest, RowsAndTheFarmsLine) {
  // Set before Refresh, which then gives three rows a month: 12 x 3 = 36. The month's caption
  // spans its three rows, so the second has no text.
  R.FTenDaily = true;
  R.Refresh(&S.Farm);
  EXPECT_EQ(R.RowCount(), 36);
  EXPECT_EQ(Cell(&TGrowthCompareReport::DataCell, 0, 0)->RowSpan(), 3);
  EXPECT_EQ(Data(0, 1), "");

  R.FTenDaily = false;
  R.Refresh(&S.Farm);
  const TMonthRange& display = S.Plan().GetCal()->GetDisplay();
  EXPECT_EQ(Data(0, 0), display.GetMonths().GetMonth(0)->GetShortCaption1(true));
  const auto line = R.FarmLine();
  // One point for each month of the whole display, not just the twelve the table shows.
  ASSERT_EQ(static_cast<int>(line.size()), display.GetCount());
  EXPECT_TRUE(line[0].Move);
  EXPECT_FALSE(line[1].Move);
  // X counts days from the start of the display, so a first month of 31 days puts its point at
  // 15.5.
  EXPECT_FLOAT_EQ(line[0].X, static_cast<float>(display.GetMonths().GetMonth(0)->GetDays()) / 2);
  for (size_t i = 0; i < line.size(); ++i)
    EXPECT_EQ(line[i].Dashed, display.GetMonths().GetMonth(static_cast<int>(i))->GetEra() == meFuture) << i;
  EXPECT_GE(R.PlotMax(), 60);
}

}  // namespace
