// The pasture quality page: its table rows by month or ten-day period, the values of the model periods, the stacked
// plot with its left-axis maximum and control line, the set of open farms with its foot note and offset captions,
// a selection of another kind and the remembered report group.
#include "frames/pages/frame_quality.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/draw/color_utils.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/cover_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "page_cells.h"
#include "page_scene.h"
#include "support/demo_farm.h"
#include "support/navigator_farm.h"
#include "support/open_farms.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

const QColor kLightGreen(144, 238, 144);
const QColor kBurlywood(222, 184, 135);
const QColor kYellow(255, 255, 0);
const QColor kFuchsia(255, 0, 255);

class FrameQualityTest : public ::testing::Test {
protected:
  TQuorReport& Grid() { return *FFrame.QuorReport; }
  int TableRows() { return Grid().GetGroups(1).Data().RowCount(); }
  std::string Text(TBandType ABand, int ACol, int ARow) { return Ask(Grid(), 1, ABand, ACol, ARow)->Text(); }
  void ClickDateHeader() {
    TReportCellID cell(&Grid());
    cell.SetBandType(btColHeader);
    cell.SetGroup(1);
    cell.SetCol(0);
    cell.SetRow(0);
    Grid().GetGroups(1).ColHeader().Events().OnClick(Grid(), cell);
  }
  // The demo farm, run and shown from July 2025, with its three blocks growing.
  TFarm& DemoFarm() {
    TFarm& farm = FScene.Env.Set().AddFarm();
    BuildDemoFarm(farm);
    return farm;
  }
  QImage GrabPlot(const std::string& AName) {
    Grid().SetSelGroup(0);
    return GrabWidget(FFrame, 800, 520, AName);
  }
  QRect PlotArea() {
    const QRect cell = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 0, 0);
    const TRect plot = FFrame.Plot().PlotRect();
    return QRect(plot.Left, plot.Top, plot.Width(), plot.Height()).intersected(cell);
  }

  TPageScene FScene;
  TFrameQuality FFrame;
};

// 12 display months: 13 rows, or 37 with ten-day periods, whose months' captions span their three rows; a click on
// the date header switches.
TEST_F(FrameQualityTest, RowsFollowTheDisplayMonthsAndTheTenDaySwitch) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Pasture Quality");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "quality");
  EXPECT_EQ(FFrame.Title().UID, 352);
  TFarm& farm = navigator_farm::AddFarm(FScene.Env.Set(), "Hill");
  FFrame.SetSelObject(&farm);
  EXPECT_EQ(TableRows(), 13);
  EXPECT_EQ(Text(btColHeader, 1, 0), "kgDM/ha (End of Month)");
  int month = -1, sub = -1;
  FFrame.RowPeriod(5, month, sub);
  EXPECT_EQ(month, 4);
  EXPECT_EQ(sub, 0);
  EXPECT_EQ(Text(btData, 0, 0), "Start");
  EXPECT_EQ(Text(btData, 0, 1), "Jul 25");
  EXPECT_EQ(Text(btData, 0, 12), "Jun 26");

  ClickDateHeader();
  EXPECT_TRUE(FFrame.FTenDaily);
  EXPECT_EQ(TableRows(), 37);
  EXPECT_EQ(Text(btColHeader, 1, 0), "kgDM/ha (End of Period)");
  FFrame.RowPeriod(5, month, sub);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(sub, 2);
  const struct {
    int row;
    const char* caption;
    int span;
  } kDates[] = {{1, "Jul 25", 3}, {2, "", 1}, {4, "Aug 25", 3}, {34, "Jun 26", 3}};
  for (const auto& d : kDates) {
    SCOPED_TRACE(d.row);
    std::unique_ptr<TReportCell> cell = Ask(Grid(), 1, btData, 0, d.row);
    EXPECT_EQ(cell->Text(), d.caption);
    EXPECT_EQ(cell->RowSpan(), d.span);
    EXPECT_EQ(cell->Color(), 0xFFFFFFu);  // the date column stays plain
  }
  EXPECT_EQ(Ask(Grid(), 1, btData, 0, 34)->Frame().Bottom().Width(), 2);  // ends at the last row
  EXPECT_EQ(Ask(Grid(), 1, btData, 2, 1)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(Ask(Grid(), 1, btData, 2, 4)->Frame().Top().Color(), 0x808080u);
  EXPECT_EQ(Ask(Grid(), 1, btData, 2, 6)->Frame().Bottom().Color(), 0x808080u);
  EXPECT_EQ(Ask(Grid(), 1, btData, 2, 36)->Frame().Bottom().Width(), 2);

  const struct {
    int col, row;
    const char* text;
  } kHeaders[] = {{0, 0, "Date"}, {5, 0, "Total Cover"}, {1, 1, "Green"}, {2, 1, "Dead"},
                  {3, 1, "Stem"}, {4, 1, "Total"},       {5, 1, "MJME/kgDM"}};
  for (const auto& h : kHeaders) EXPECT_EQ(Text(btColHeader, h.col, h.row), h.text) << h.col << "," << h.row;
  EXPECT_EQ(Ask(Grid(), 1, btColHeader, 1, 0)->ColSpan(), 4);
  Grid().SetSelGroup(1);
  const QImage image = GrabWidget(FFrame, 600, 760, "quality_table_ten_day");
  const QRect july = TPageScene::CellInGrab(FFrame, Grid(), 1, btData, 0, 1);
  EXPECT_GT(july.height(), 2 * TPageScene::CellInGrab(FFrame, Grid(), 1, btData, 1, 1).height());
  EXPECT_GT(CountDarkPixels(image, july, 60), 10);
  ClickDateHeader();
  EXPECT_EQ(TableRows(), 13);
}

// The start row reads the start values of the first month, the others the finish values of their own period; a
// period whose cover has no dry matter shows a quality of 10.8.
TEST_F(FrameQualityTest, ValuesComeFromTheModelPeriods) {
  TFarm& farm = DemoFarm();
  FFrame.SetSelObject(&farm);
  ASSERT_NE(FFrame.GetModelPeriods(), nullptr);
  TModelPeriodSet& first = *FFrame.GetModelPeriods()->GetMonthByCode(202507, 0);
  TModelPeriodSet& march = *FFrame.GetModelPeriods()->GetMonthByCode(202603, 0);
  const TPastureData& start = first.GetData().GetPasture();
  const TPastureData& finish = march.GetData().GetPasture();
  const auto shown = [this](double AValue, int ADecimals) {
    TReportCell cell(&Grid());
    cell.SetBlankZero(true);
    cell.SetDecimals(ADecimals);
    cell.SetAsFloat(AValue);
    return cell.Text();
  };
  ASSERT_GT(start.GetStartCover(), 0);
  EXPECT_EQ(Text(btData, 1, 0), shown(start.GetGreenCover().GetStart().GetPerGrazeHa(), 0));
  EXPECT_EQ(Text(btData, 2, 0), shown(start.GetDeadCover().GetStart().GetPerGrazeHa(), 0));
  EXPECT_EQ(Text(btData, 4, 0), shown(start.GetStartCover(), 0));
  EXPECT_EQ(Text(btData, 5, 0), shown(start.GetCover().GetQualStart(), 1));
  EXPECT_EQ(Text(btData, 3, 9), shown(finish.GetStemCover().GetFinish().GetPerGrazeHa(), 0));
  EXPECT_EQ(Text(btData, 4, 9), shown(finish.GetFinishCover(), 0));
  EXPECT_EQ(Text(btData, 5, 9), shown(finish.GetCover().GetQualFinish(), 1));

  // The navigator's blocks have no pasture type and hold no cover.
  TFarm& bare = navigator_farm::AddFarm(FScene.Env.Set(), "Bare");
  FFrame.SetSelObject(&bare);
  EXPECT_EQ(Text(btData, 5, 3), "10.8");
  Grid().SetSelGroup(1);
  GrabWidget(FFrame, 700, 400, "quality_table_bare");
}

// The layers: light green at the bottom, burlywood above it and yellow on top; the left axis reaches 3000 or 1.1
// times the largest cover.
TEST_F(FrameQualityTest, ThePlotStacksGreenDeadAndStem) {
  TFarm& farm = DemoFarm();
  FFrame.SetSelObject(farm.GetPlan());
  EXPECT_FALSE(FFrame.GetIncludeCtrl());
  const QImage image = GrabPlot("quality_plot");
  TModelPeriodSet& shown = FFrame.GetModelPeriods()->GetDisplay();
  const float most = shown.GetMaxCover();
  EXPECT_FLOAT_EQ(FFrame.Plot().AxisLeft().GetMaxValue(), most > 3000 ? 1.1f * most : 3000);
  const QRect area = PlotArea();
  ASSERT_GT(area.width(), 100);
  // Down a column in the middle of the plot: yellow above burlywood above light green.
  const int x = area.center().x();
  int topYellow = -1, topDead = -1, topGreen = -1;
  for (int y = area.top() + 2; y < area.bottom() - 1; ++y) {
    const QColor c = PixelAt(image, x, y);
    if (c == kYellow && topYellow < 0) topYellow = y;
    if (c == kBurlywood && topDead < 0) topDead = y;
    if (c == kLightGreen && topGreen < 0) topGreen = y;
  }
  EXPECT_GE(topYellow, 0);
  EXPECT_GT(topDead, topYellow);
  EXPECT_GT(topGreen, topDead);
  EXPECT_EQ(CountPixels(image, area, kFuchsia), 0);
  const QRect legend = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 6, 1);
  EXPECT_GT(CountPixels(image, legend, kLightGreen), 10);
}

// With the diagnostic feature a farm or block draws the controlled share in fuchsia; a plan never does. An empty
// display set keeps 3000 and draws no layers.
TEST_F(FrameQualityTest, TheControlLineAndAnEmptyDisplaySet) {
  TFarm& farm = DemoFarm();
  GetFarmData().GetFeatures().Diagnostic().SetActive(true);
  const struct {
    const char* name;
    TUndoObject* object;
    bool line;
  } kCases[] = {{"farm", &farm, true},
                {"block", farm.GetPlan()->GetPastoralBlocks().GetBlock(0), true},
                {"plan", farm.GetPlan(), false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FFrame.SetSelObject(c.object);
    EXPECT_EQ(FFrame.GetIncludeCtrl(), c.line);
    EXPECT_EQ(FFrame.Plot().AxisRight().GetShowLabels(), c.line);
    const QImage image = GrabPlot(std::string("quality_plot_") + c.name);
    EXPECT_EQ(CountPixels(image, PlotArea(), kFuchsia) > 20, c.line);
  }
  GetFarmData().GetFeatures().Diagnostic().SetActive(false);
  FFrame.SetSelObject(&farm);
  EXPECT_FALSE(FFrame.GetIncludeCtrl());

  TFarm& empty = FScene.Env.Set().AddFarm();
  FFrame.SetSelObject(empty.GetPlan());
  const QImage image = GrabPlot("quality_plot_empty");
  EXPECT_FLOAT_EQ(FFrame.Plot().AxisLeft().GetMaxValue(), 3000);
  for (const QColor& layer : {kLightGreen, kBurlywood, kYellow}) EXPECT_EQ(CountPixels(image, PlotArea(), layer), 0);
}

// The set of open farms: the combined title, the foot note while a farm does not cover the range, month captions
// without years while the years are aligned.
TEST_F(FrameQualityTest, TheSetOfOpenFarms) {
  TFarmData& farms = FScene.Env.Set();
  AddOpenFarm(farms, "A", 202207, 24);
  AddOpenFarm(farms, "B", 202507, 12);
  ASSERT_TRUE(farms.RangeWarning());
  FFrame.SetSelObject(&farms);
  EXPECT_TRUE(FFrame.Title().GetCombined());
  EXPECT_EQ(Grid().GetGroups(1).FootNote().RowCount(), 1);
  EXPECT_EQ(Ask(Grid(), 1, btFootNote, 0, 0)->Text(), "NB: One or more farms do not cover the whole reporting period.");
  EXPECT_EQ(Text(btData, 0, 1), "Jul 25");
  Grid().SetSelGroup(1);
  GrabWidget(FFrame, 700, 420, "quality_table_open_farms");

  farms.SetAlignYears(true);
  FFrame.Refresh();
  EXPECT_TRUE(FFrame.GetIsOffset());
  EXPECT_EQ(Text(btData, 0, 1), "Jul");
}

// A selection of another kind on a new page: no periods, an empty plot and a table of no months. The page keeps
// its group for the next page of its class.
TEST_F(FrameQualityTest, ASelectionOfAnotherKindAndTheRememberedGroup) {
  TFarm& farm = navigator_farm::AddFarm(FScene.Env.Set(), "Hill");
  FFrame.SetSelObject(farm.GetPlan()->GetEnterprises().GetEnterprise(0));
  EXPECT_EQ(FFrame.GetModelPeriods(), nullptr);
  EXPECT_EQ(TableRows(), 1);
  const QImage image = GrabPlot("quality_plot_other_kind");
  for (const QColor& layer : {kLightGreen, kBurlywood, kYellow}) EXPECT_EQ(CountPixels(image, PlotArea(), layer), 0);

  for (int group : {1, 0}) {
    {
      TFrameQuality page;
      page.GoToTab(group);
    }
    TFrameQuality next;
    EXPECT_EQ(next.QuorReport->SelGroup(), group);
  }
}

}  // namespace
