// The timeline of the open farms: its columns and bars, the reporting range's shading and rules, the footnote, a
// second farm and the aligned years, each painted offscreen and probed.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "common/day_number.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "reports/finance/timeline/frame_all_farms_properties.h"
#include "reports/stock/report_scene.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace all_farms_properties_test {

class AllFarmsPropertiesTest : public ::testing::Test {
protected:
  AllFarmsPropertiesTest() {
    Alpha = &AddOpenFarm(Env.Set(), "Alpha", 202007, 12);
    Alpha->SetScenarioName("Base");
    Report(202010, 12);
  }
  void Report(int AStart, int ACount) {
    TMonthRange& display = Env.Set().GetCal().GetDisplay();
    display.SetStart1Code(AStart);
    display.SetCount(ACount);
  }
  TReportCell& Cell(TBandType ABand, int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    if (ABand == btColHeader)
      FFrame->GetCells().HeaderCell(FCell);
    else
      FFrame->GetCells().DataCell(FCell);
    return FCell;
  }
  // The colour of the month part AMonth (0 for the first column) of an owner-drawn cell of the grab, halfway down.
  static QColor Part(const QImage& AImage, const QRect& ACell, int AParts, int AIndex) {
    const int x = ACell.left() + (2 * AIndex + 1) * ACell.width() / (2 * AParts);
    return PixelAt(AImage, x, ACell.top() + 2);
  }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TReportScene FScene;
  TFarm* Alpha = nullptr;
  TFrameAllFarmsProperties* FFrame = nullptr;
  TReportCell FCell{nullptr};
};

TEST_F(AllFarmsPropertiesTest, OneFarmsBarOverItsMonths) {
  TFrameAllFarmsProperties frame;
  FFrame = &frame;
  EXPECT_EQ(frame.Title().GetPageName(), "All Farms");
  EXPECT_EQ(frame.Title().GetHelpPage(), "allfarmsproperties");
  EXPECT_EQ(frame.Title().UID, 202);
  EXPECT_FALSE(frame.edtAlignYears->isVisibleTo(&frame));
  frame.SetSelObject(&Env.Set());
  TQuorReportGroup& group = frame.QuorReport->GetGroups(0);
  EXPECT_EQ(group.Data().ColCount(), 24);
  EXPECT_EQ(group.Data().RowCount(), 1);
  EXPECT_EQ(group.FootNote().RowCount(), 1);  // Alpha does not cover July - September 2021

  TReportCell& bar = Cell(btData, 6, 0);
  EXPECT_EQ(bar.ColSpan(), 12);
  EXPECT_TRUE(bar.OwnerDraw());
  EXPECT_EQ(bar.Text(), Alpha->GetNamePlusScenario());
  EXPECT_EQ(Cell(btColHeader, 0, 0).ColSpan(), 12);
  EXPECT_EQ(Cell(btColHeader, 12, 0).Text(), "2021");
  EXPECT_EQ(Cell(btColHeader, 9, 1).Text(), "O");
  // Silver rules at the left of October 2020 and of October 2021; grey months inside the range.
  EXPECT_TRUE(Cell(btColHeader, 9, 1).Frame().Left().Visible());
  EXPECT_EQ(Cell(btColHeader, 9, 1).Frame().Left().Color(), TTimelineCells::kSilver);
  EXPECT_EQ(Cell(btColHeader, 21, 1).Frame().Left().Color(), TTimelineCells::kSilver);
  EXPECT_EQ(Cell(btColHeader, 8, 1).Frame().Right().Color(), TTimelineCells::kSilver);
  // The rules that close the bar on the empty months beside it.
  EXPECT_TRUE(Cell(btData, 5, 0).Frame().Right().Visible());
  EXPECT_TRUE(Cell(btData, 18, 0).Frame().Left().Visible());

  const QImage image = GrabWidget(frame, 1200, 900, "all_farms_timeline");
  const QRect barRect = CellInGrab(frame, btData, 6, 0);
  EXPECT_EQ(Part(image, barRect, 12, 0), QColor(255, 255, 204));  // July 2020, outside the range
  EXPECT_EQ(Part(image, barRect, 12, 2), QColor(255, 255, 204));  // September 2020
  EXPECT_EQ(Part(image, barRect, 12, 3), QColor(255, 255, 0));    // October 2020
  EXPECT_EQ(Part(image, barRect, 12, 11), QColor(255, 255, 0));   // June 2021
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 0, 0)), QColor(255, 251, 240));   // January 2020
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 18, 0)), QColor(229, 226, 216));  // July 2021
  const QRect year2020 = CellInGrab(frame, btColHeader, 0, 0);
  EXPECT_EQ(Part(image, year2020, 12, 10), QColor(224, 224, 224));  // November 2020
  EXPECT_EQ(Part(image, year2020, 12, 5), QColor(255, 255, 255));   // June 2020
}

TEST_F(AllFarmsPropertiesTest, ASecondFarmAndTheAlignedYears) {
  TFarm& beta = AddOpenFarm(Env.Set(), "Beta", 202207, 12);
  TFrameAllFarmsProperties frame;
  FFrame = &frame;
  frame.SetSelObject(&Env.Set());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 48);
  EXPECT_EQ(Cell(btData, 30, 1).ColSpan(), 12);
  // A rule closes each bar where the farm above or below runs in that month.
  EXPECT_TRUE(Cell(btData, 30, 0).Frame().Bottom().Visible());   // July 2022 over Beta's bar
  EXPECT_FALSE(Cell(btData, 26, 0).Frame().Bottom().Visible());  // March 2022: neither runs
  EXPECT_TRUE(Cell(btData, 6, 1).Frame().Top().Visible());       // July 2020 under Alpha's bar

  Env.Set().SetAlignYears(true);
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 24);
  EXPECT_EQ(Cell(btData, 6, 0).ColSpan(), 12);
  EXPECT_EQ(Cell(btData, 6, 1).ColSpan(), 12);
  EXPECT_EQ(Cell(btData, 6, 1).Text(), beta.GetNamePlusScenario());
  GrabWidget(frame, 1200, 900, "all_farms_timeline_aligned");

  // Overlapping runs: only the months where the other farm runs get the rule.
  Env.Set().SetAlignYears(false);
  beta.GetCalendar().GetRun().SetStart1Code(202101);
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 24);
  EXPECT_TRUE(Cell(btData, 18, 0).Frame().Bottom().Visible());  // July 2021 over Beta's run
  EXPECT_FALSE(Cell(btData, 0, 1).Frame().Top().Visible());     // January 2020: Alpha does not run
}

}  // namespace all_farms_properties_test
