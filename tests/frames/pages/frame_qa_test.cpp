// The quality-assurance page: the issues of the selected farm's current plan or of a plan, the header, the row
// looks, ticks that ignore an issue in both showing modes, the refresh that finds the issues again, a selection of
// another kind, and the ticks kept through a saved and reopened farm.
#include "frames/pages/frame_qa.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/qa_issue_list.h"
#include "model/land/pasture_library.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "page_cells.h"
#include "page_scene.h"
#include "support/demo_farm.h"
#include "support/navigator_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "common/persist/undo_string_list.h"

namespace {

using page_cells::Ask;

class FrameQATest : public ::testing::Test {
protected:
  FrameQATest() : FFarm(navigator_farm::AddFarm(FScene.Env.Set(), "Hill")) {}

  TQuorReport& Grid() { return *FFrame.QuorReport; }
  std::string Text(int ACol, int ARow) { return Ask(Grid(), 0, btData, ACol, ARow)->Text(); }
  int DataRows() { return Grid().GetGroups(0).Data().RowCount(); }
  // Ticks or unticks the box of a data row as the grid does on a click.
  void Tick(int ARow) {
    std::unique_ptr<TReportCell> cell = Ask(Grid(), 0, btData, 2, ARow);
    ASSERT_EQ(cell->Style(), csCheckBox);
    ASSERT_EQ(cell->State(), csEditable);
    cell->SetAsBoolean(!cell->AsBoolean());
    Grid().GetGroups(0).Data().Events().OnAfterEdit(Grid(), *cell);
  }

  TPageScene FScene;
  TFarm& FFarm;
  TFrameQA FFrame;
};

// The navigator's farm grows nothing, shears nothing and feeds nothing: five issues, in the checks' order.
TEST_F(FrameQATest, AFarmShowsTheIssuesOfItsCurrentPlan) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Quality Assurance Report");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "qa");
  EXPECT_EQ(FFrame.Title().UID, 350);
  EXPECT_EQ(FFrame.btnShow->GetCaption(), "All Rows");
  EXPECT_TRUE(FFrame.itmShowAll->isChecked());
  EXPECT_FALSE(FFrame.itmHideIgnored->isChecked());

  FFrame.SetSelObject(&FFarm);
  EXPECT_EQ(FFrame.GetPlan(), FFarm.GetPlan());
  ASSERT_EQ(DataRows(), 5);
  const struct {
    const char* object;
    const char* caption;
  } kRows[] = {{"Plan", "At least one month has a zero pasture growth rate."},
               {"Ewes", "Mob is not shorn."},
               {"Hoggets", "Mob is not shorn."},
               {"Flock", "Nothing eaten."},
               {"Cattle", "Nothing eaten."}};
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Text(0, r), kRows[r].object);
    EXPECT_EQ(Text(1, r), kRows[r].caption);
    std::unique_ptr<TReportCell> tick = Ask(Grid(), 0, btData, 2, r);
    EXPECT_EQ(tick->Style(), csCheckBox);
    EXPECT_FALSE(tick->AsBoolean());
    EXPECT_EQ(tick->Color(), r % 2 == 1 ? GetRowShadingColor(true) : 0xFFFFFFu);
    EXPECT_EQ(tick->Frame().Top().Visible(), r == 0);
    EXPECT_EQ(tick->Frame().Bottom().Visible(), r == 4);
    EXPECT_EQ(tick->Frame().Right().Width(), 2);
  }

  const struct {
    const char* text;
    double width;
  } kHeaders[] = {{"Object", 2}, {"Description", 3}, {"Ignore", 1}};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    std::unique_ptr<TReportCell> header = Ask(Grid(), 0, btColHeader, c, 0);
    EXPECT_EQ(header->Text(), kHeaders[c].text);
    EXPECT_DOUBLE_EQ(header->ColWidth(), kHeaders[c].width);
    EXPECT_TRUE(header->Frame().Top().Visible());
    EXPECT_TRUE(header->Frame().Bottom().Visible());
    EXPECT_EQ(header->Frame().Left().Visible(), c == 0);
    EXPECT_EQ(header->Frame().Right().Visible(), c == 2);
  }

  // A tick in "Show All Rows" keeps the row and greys it.
  Tick(1);
  FFrame.Refresh();
  const QImage image = GrabWidget(FFrame, 700, 320, "qa_page");
  const QRect ignored = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 1, 1);
  const QRect active = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 1, 2);
  // Grey text (109, 109, 109) is never darker than its grey; black text is.
  EXPECT_GT(CountDarkPixels(image, ignored, 130), 20);
  EXPECT_EQ(CountDarkPixels(image, ignored, 100), 0);
  EXPECT_GT(CountDarkPixels(image, active, 40), 20);
  const QRect header = TPageScene::CellInGrab(FFrame, Grid(), 0, btColHeader, 1, 0);
  EXPECT_GT(CountPixels(image, header, QColor(224, 224, 224)), header.width() * header.height() / 2);
}

// Ticking writes the plan's exceptions; while ignored rows are hidden the ticked row goes at once, and when every
// issue is ignored no data row is left. Unticking in "Show All Rows" takes the entry out again.
TEST_F(FrameQATest, TicksIgnoreIssuesInBothModes) {
  FFrame.SetSelObject(FFarm.GetPlan());
  TQAIssueList& qa = FFarm.GetPlan()->GetQA();
  Tick(1);
  EXPECT_EQ(DataRows(), 5);
  EXPECT_TRUE(qa.GetItem(1).GetIgnore());
  EXPECT_EQ(qa.GetExceptions().GetCount(), 1);
  EXPECT_EQ(qa.GetExceptions().GetItem(0), "6Ewes");
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 1)->TextColor(), static_cast<TColour>(GetGrayTextColor()));
  EXPECT_TRUE(Ask(Grid(), 0, btData, 2, 1)->AsBoolean());

  FFrame.itmShowClick(FFrame.itmHideIgnored);
  EXPECT_TRUE(FFrame.GetHiding());
  EXPECT_EQ(FFrame.btnShow->GetCaption(), "Active Rows");
  EXPECT_TRUE(FFrame.itmHideIgnored->isChecked());
  EXPECT_FALSE(FFrame.itmShowAll->isChecked());
  ASSERT_EQ(DataRows(), 4);
  EXPECT_EQ(Text(0, 1), "Hoggets");
  Tick(1);  // Hoggets
  EXPECT_EQ(DataRows(), 3);
  EXPECT_EQ(Text(0, 1), "Flock");
  while (DataRows() > 0) Tick(0);
  EXPECT_EQ(qa.GetValidCount(), 0);
  EXPECT_EQ(FFrame.GetRowCount(), 0);

  FFrame.itmShowClick(FFrame.itmShowAll);
  EXPECT_EQ(FFrame.btnShow->GetCaption(), "All Rows");
  ASSERT_EQ(DataRows(), 5);
  Tick(2);
  EXPECT_FALSE(qa.GetItem(2).GetIgnore());
  EXPECT_EQ(qa.GetExceptions().GetCount(), 4);
  EXPECT_EQ(DataRows(), 5);
}

// The issues are found again at every refresh: a new unshorn mob shows at once, as does a plan with none.
TEST_F(FrameQATest, EveryRefreshFindsTheIssuesAgain) {
  FFrame.SetSelObject(&FFarm);
  ASSERT_EQ(DataRows(), 5);
  navigator_farm::AddMob(*FFarm.GetPlan()->GetEnterprises().GetEnterprise(0), "Rams");
  FFrame.Refresh();
  EXPECT_EQ(DataRows(), 6);
  EXPECT_EQ(Text(0, 3), "Rams");

  // A farm whose one block grows and that runs no stock has nothing to report.
  TFarm& bare = FScene.Env.Set().AddFarm();
  for (TMonthRange* range : {&bare.GetCalendar().GetRun(), &bare.GetCalendar().GetDisplay()}) {
    range->SetStart1Code(202507);
    range->SetCount(12);
  }
  FillFarmDefaults(bare);
  TPastureLibrary library;
  demo_farm::AddBlock(bare, library, "Flats", 40, 0, 2000, "Wairarapa (fertile)");
  FFrame.SetSelObject(bare.GetPlan());
  EXPECT_EQ(DataRows(), 0);
  EXPECT_EQ(Grid().GetGroups(0).ColHeader().RowCount(), 1);
  const QImage image = GrabWidget(FFrame, 500, 200, "qa_page_empty");
  const QRect header = TPageScene::CellInGrab(FFrame, Grid(), 0, btColHeader, 0, 0);
  EXPECT_GT(CountDarkPixels(image, header, 40), 10);  // "Object"
}

// A selection that is neither a farm nor a plan: a new page shows no rows; a page showing a plan keeps it.
TEST_F(FrameQATest, ASelectionOfAnotherKindKeepsThePlanShownBefore) {
  TEnterprise& flock = *FFarm.GetPlan()->GetEnterprises().GetEnterprise(0);
  FFrame.SetSelObject(&flock);
  EXPECT_EQ(FFrame.GetPlan(), nullptr);
  EXPECT_EQ(DataRows(), 0);
  GrabWidget(FFrame, 400, 200, "qa_page_other_kind");
  FFrame.SetSelObject(&FFarm);
  FFrame.SetSelObject(&flock);
  EXPECT_EQ(FFrame.GetPlan(), FFarm.GetPlan());
  EXPECT_EQ(DataRows(), 5);
}

// The ticks are the plan's: a saved farm opened again shows the same issue ticked on a new page.
TEST_F(FrameQATest, ASavedAndReopenedFarmKeepsItsTicks) {
  FFrame.SetSelObject(&FFarm);
  Tick(3);
  const std::string path = FScene.Env.Root() + "/qa-ticks.tvx";
  FFarm.SaveToFile(path);
  TFarm& copy = FScene.Env.Set().AddFarm();
  copy.LoadFromFile(path);
  TFrameQA page;
  page.SetSelObject(&copy);
  ASSERT_EQ(page.QuorReport->GetGroups(0).Data().RowCount(), 5);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Ask(*page.QuorReport, 0, btData, 2, r)->AsBoolean(), r == 3) << r;
  EXPECT_EQ(Ask(*page.QuorReport, 0, btData, 0, 3)->Text(), "Flock");
}

}  // namespace
