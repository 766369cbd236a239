// The QA summary page of a farm (the groups side by side) and of the farm set (a tab a group, a column a farm):
// layout, looks, in-place edits through the grid's editor and the remembered tab; painted offscreen and probed.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/color_pair.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_qa_summary.h"
#include "reports/summary/qa/qa_fixture.h"
#include "support/fake_error_display.h"
#include "support/open_farms.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace qa_summary_frame_test {

// Pixels of the rectangle in a strong red (antialiased text keeps green and blue well below red).
int RedPixels(const QImage& AImage, const QRect& ARect) {
  int count = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) {
      const QColor c = PixelAt(AImage, x, y);
      if (c.red() > 200 && c.green() < 120 && c.blue() < 120) ++count;
    }
  return count;
}

// The data row of a group whose caption (and tag) match; -1 when none does.
int RowOf(const TQAGroup& AGroup, const std::string& ACaption, const std::string& ATag = "") {
  for (int i = 0; i < AGroup.RowCount(); ++i)
    if (AGroup.GetRow(i).Caption() == ACaption && (ATag.empty() || AGroup.GetRow(i).Tag() == ATag)) return i;
  return -1;
}

class QASummaryFrameTest : public ::testing::Test {
protected:
  TQAFarm F;
  TReportScene FScene;
};

TEST_F(QASummaryFrameTest, AFarmShowsTheGroupsSideBySide) {
  TFrameQASummary frame;
  EXPECT_EQ(frame.Title().GetPageName(), "QA Summary");
  EXPECT_EQ(frame.Title().GetHelpPage(), "qasumm");
  EXPECT_EQ(frame.Title().UID, 351);
  EXPECT_EQ(frame.btn2->width(), 88);
  EXPECT_EQ(frame.btn3->height(), 22);
  frame.SetSelObject(&F.Farm());
  TQuorReport& grid = *frame.QuorReport;
  EXPECT_EQ(grid.GroupCount(), 1);
  EXPECT_EQ(grid.GetGroups(0).Data().ColCount(), 8);
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), frame.GetData().MaxRowCount());
  EXPECT_FALSE(frame.pnlToolBar2->isVisibleTo(&frame));
  const QImage image = GrabWidget(frame, 1000, 700, "qasumm_farm");
  // An editable value is white; below the shorter land group the cells take the background.
  const TQAGroup& prices = frame.GetData().GetGroup(0);
  const int nitrogen = RowOf(prices, "Nitrogen ($/t Urea)");
  ASSERT_GE(nitrogen, 0);
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 1, nitrogen)), QColor(255, 255, 255));
  const int landRows = frame.GetData().GetGroup(2).RowCount();
  ASSERT_LT(landRows, frame.GetData().MaxRowCount());
  const TColour back = frame.Palette().Background().Face();
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 4, landRows + 1)),
            QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
  const std::vector<std::string> lines = ExportedLines(frame, "qasumm_farm_text");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& ALine) {
    return ALine.find(R"x("Nitrogen ($/t Urea)",690)x") != std::string::npos;
  }));
}

TEST_F(QASummaryFrameTest, EditsGoThroughTheGridIntoTheModel) {
  TFakeErrorDisplay errors;
  TFrameQASummary frame;
  frame.SetSelObject(&F.Farm());
  TQuorReport& grid = *frame.QuorReport;
  const TQAGroup& land = frame.GetData().GetGroup(2);
  const int area = RowOf(land, "Area (ha)", "Flats");
  ASSERT_GE(area, 0);
  EXPECT_TRUE(page_cells::Edit(grid, 0, 5, area, "45"));
  EXPECT_FLOAT_EQ(F.Flats->GetArea(), 45);
  EXPECT_TRUE(page_cells::Edit(grid, 0, 5, area, "abc"));
  EXPECT_FLOAT_EQ(F.Flats->GetArea(), 45);
  ASSERT_EQ(errors.Shown().size(), 1u);
  EXPECT_EQ(errors.Shown()[0], "'abc' is not a valid number.");
  // Captions, growth and a start weight without opening adults do not edit.
  EXPECT_FALSE(page_cells::Edit(grid, 0, 4, area, "50"));
  EXPECT_FALSE(page_cells::Edit(grid, 0, 5, RowOf(land, "Growth (kgDM/ha)", "Flats"), "50"));
  const TQAGroup& animals = frame.GetData().GetGroup(3);
  EXPECT_FALSE(page_cells::Edit(grid, 0, 7, RowOf(animals, "Start Lwt (kg)", "Hoggets"), "40"));

  // A breed is chosen from the species' list.
  const int dam = RowOf(animals, "Dam Breed", "Hoggets");
  ASSERT_GE(dam, 0);
  auto cell = std::make_unique<TReportCell>(&grid);
  cell->SetBandType(btData);
  cell->SetCol(7);
  cell->SetRow(dam);
  cell->SetNeedsList(true);
  grid.Data().Events().OnGetCell(grid, *cell);
  EXPECT_EQ(cell->Style(), csList);
  EXPECT_NE(std::find(cell->Items().begin(), cell->Items().end(), "Perendale"), cell->Items().end());
  EXPECT_TRUE(page_cells::Edit(grid, 0, 7, dam, "Perendale", 1));
  EXPECT_EQ(animals.GetRow(dam).GetValue(F.Plan()), "Perendale");
}

TEST_F(QASummaryFrameTest, TheFarmSetShowsATabAGroupAndMarksDifferences) {
  TFarm& second = AddOpenFarm(F.F.Env.Set(), "Second Farm", 202401, 12);
  auto& block = static_cast<TPastoralBlock&>(*second.GetPlan()->GetPastoralBlocks().AddItem());
  block.SetName("Flats");
  block.SetArea(30);
  second.GetPastureTypes().LoadDefaults();
  block.SetPastureType(second.GetPastureTypes().GetPastureType(1));
  F.F.Env.Set().BuildCompareNames();
  TFrameQASummary frame;
  frame.SetSelObject(&F.F.Env.Set());
  TQuorReport& grid = *frame.QuorReport;
  ASSERT_EQ(grid.GroupCount(), 4);
  EXPECT_TRUE(frame.pnlToolBar2->isVisibleTo(&frame));
  EXPECT_EQ(frame.btnPlot->GetCaption(), "Prices");
  EXPECT_EQ(frame.btnTable->GetCaption(), "Feeds");
  EXPECT_EQ(frame.btn2->GetCaption(), "Land");
  EXPECT_EQ(frame.btn3->GetCaption(), "Animals");
  EXPECT_EQ(grid.GetGroups(2).Data().ColCount(), 3);
  frame.btn2->Click();
  EXPECT_EQ(grid.SelGroup(), 2);
  const QImage image = GrabWidget(frame, 1000, 700, "qasumm_farms_land");
  const TQAGroup& land = frame.GetData().GetGroup(2);
  const int area = RowOf(land, "Area (ha)", "Flats");
  ASSERT_GE(area, 0);
  const TRect rect = grid.GetBand(2, btData)->GetCellRect(0, area, true);
  const QPoint at = grid.PaintPanel().mapTo(&frame, QPoint(rect.Left, rect.Top));
  EXPECT_GT(RedPixels(image, QRect(at.x(), at.y(), rect.Width(), rect.Height())), 5);
  // An edit in the second farm's column changes the second farm's plan.
  EXPECT_TRUE(page_cells::Edit(grid, 2, 2, area, "35"));
  EXPECT_FLOAT_EQ(block.GetArea(), 35);
  EXPECT_FLOAT_EQ(F.Flats->GetArea(), 40);
}

TEST_F(QASummaryFrameTest, TheTabIsRememberedForTheRun) {
  AddOpenFarm(F.F.Env.Set(), "Second Farm", 202401, 12);
  {
    TFrameQASummary frame;
    frame.SetSelObject(&F.F.Env.Set());
    frame.btn3->Click();
    EXPECT_EQ(frame.QuorReport->SelGroup(), 3);
  }
  TFrameQASummary again;
  again.SetSelObject(&F.F.Env.Set());
  EXPECT_EQ(again.QuorReport->SelGroup(), 3);
  EXPECT_TRUE(again.btn3->GetDown());
  again.btnPlot->Click();
}

}  // namespace qa_summary_frame_test
