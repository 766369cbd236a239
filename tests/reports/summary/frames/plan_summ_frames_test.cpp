// The physical summary of a plan and its comparison across farmlets and farms: selectors, columns, captions, looks
// and the foot note; painted offscreen, probed and exported after one paint.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_compare_plan_summ.h"
#include "reports/summary/frames/frame_plan_summ.h"
#include "reports/summary/plansumm/plan_summ_fixture.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/dm_select.h"
#include "reports/summary/select/select_item.h"
#include "support/finance_report_farm.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace plan_summ_frames_test {

// Checks the physical summary page of one plan and its comparison page on a fixture plan. Each
// test builds a page, hands it the plan through SetSelObject, then reads the rows or columns, the
// exported lines or a grabbed image. The pages keep their choices in the shared persistent
// settings, and the diagnostic switch is static, so state can pass from one page to the next.
const QColor kWhite(255, 255, 255);

// Pixels of the rectangle in a strong magenta (antialiased text keeps red and blue well above green).
int MagentaPixels(const QImage& AImage, const QRect& ARect) {
  // QRect's bottom and right are the last pixels inside it, so both loops include them.
  int count = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) {
      const QColor c = PixelAt(AImage, x, y);
      // Magenta blended half with white is about (255, 128, 255) and still counts, while white and
      // grey fail on one of the limits.
      if (c.red() > 200 && c.blue() > 200 && c.green() < 140) ++count;
    }
  return count;
}

// Menu captions of the offered choices in their list order; hidden ones are left out, although
// GetByCode still finds them.
std::vector<std::string> VisibleCaptions(const TButtonSelect& ASelect) {
  std::vector<std::string> captions;
  for (int i = 0; i < ASelect.Count(); ++i)
    if (ASelect.GetItem(i).GetVisible()) captions.push_back(ASelect.GetItem(i).GetMenuCaption());
  return captions;
}

class PlanSummFramesTest : public ::testing::Test {
protected:
  // The body runs after the plan and the scene are built but before a test makes its page, so the
  // pages see this shading value.
  PlanSummFramesTest() { GetPersist().SetAsInt("RowShading", 3); }

  TPlanSummFixture F;
  TReportScene FScene;
};

TEST_F(PlanSummFramesTest, TheSinglePageOfAPlan) {
  TFramePlanSumm frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Physical Summary");
  EXPECT_EQ(frame.Title().GetHelpPage(), "plansumm");
  EXPECT_EQ(frame.Title().UID, 344);
  EXPECT_TRUE(frame.FUnitAware);
  EXPECT_FALSE(frame.GetEditable());
  EXPECT_EQ(frame.GetDM().GetSelCode(), 'D');
  EXPECT_EQ(frame.GetDenom().GetSelCode(), 'A');
  // The menus use long captions, while the buttons checked further down show short ones such as
  // "DM".
  EXPECT_EQ(VisibleCaptions(frame.GetDM()), (std::vector<std::string>{"Dry Matter", "Standardised Dry Matter"}));
  EXPECT_EQ(VisibleCaptions(frame.GetDenom()),
            (std::vector<std::string>{"per Total ha", "per Farm ha", "per Graze ha"}));
  EXPECT_EQ(frame.btnDM->width(), 100);
  EXPECT_EQ(frame.btnDenom->height(), 28);
  EXPECT_LT(frame.btnDM->x(), frame.btnDenom->x());

  frame.SetSelObject(&F.Plan());
  EXPECT_EQ(frame.btnDM->GetCaption(), "DM");
  EXPECT_EQ(frame.btnDenom->GetCaption(), "/Total ha");
  // With the diagnostic switch on, the same plan gives 15 rows.
  EXPECT_EQ(frame.GetRows().Count(), 13);
  EXPECT_TRUE(frame.actExportCSV->isEnabled());
  const std::vector<std::string> lines = ExportedLines(frame, "plansumm_plan");
  // A category's name stands only on its first row, so the rows after it begin with an empty
  // field.
  ExpectLinesInOrder(lines, {
                                R"x(,,"Total")x",
                                R"x("Area","Total Area (ha)",100)x",
                                R"x(,"Grazing Area (ha)",80)x",
                                R"x("Feeding","Pasture Eaten (t DM/Total ha)",0.90)x",
                                R"x("Performance","Nitrogen Boost (tDM/Total ha)",0.09)x",
                                R"x(,"Feed Conversion Efficiency (kg DM/ kg Product)",40.0)x",
                                R"x(,"Gross Margin ($/Total ha)",450)x",
                                R"x("Species Ratio","Sheep (%)",67)x",
                                R"x(,"Deer (%)",0)x",
                            });

  // The foot note's link opens the help on the area definition.
  std::string help;
  // The handler writes to a local string by reference and has to be set before the click that
  // calls it.
  frame.OnHelp = [&help](TFrameDisplay&, const std::string& APage) { help = APage; };
  // The cell's corner plus a small offset gives a point on the note's text in the paint panel's
  // coordinates.
  const TRect note = frame.QuorReport->GetBand(0, btFootNote)->GetCellRect(0, 0, true);
  ClickThroughWindow(frame.QuorReport->PaintPanel(), QPoint(note.Left + 20, note.Top + 4));
  EXPECT_EQ(help, "Area");
}

TEST_F(PlanSummFramesTest, DiagnosticRowsAreMagentaAndOddRowsShaded) {
  // Set before the page is filled, because the switch decides how many rows it gets.
  TPlanSummFixture::SetDiagnostic(true);
  TFramePlanSumm frame;
  frame.SetSelObject(&F.Plan());
  // The 13 usual rows take indexes 0 to 12, so the probe of row 13 below needs the extra rows to
  // exist.
  ASSERT_EQ(frame.GetRows().Count(), 15);
  const QImage image = GrabWidget(frame, 1000, 700, "plansumm_diagnostic");
  const QRect caption = CellInGrab(frame, btData, 1, 13);
  EXPECT_GT(MagentaPixels(image, caption), 5);
  // An ordinary row is the control: it must hold no magenta at all.
  EXPECT_EQ(MagentaPixels(image, CellInGrab(frame, btData, 1, 3)), 0);
  // Row 1 is shaded in the caption and value columns, row 2 is white.
  EXPECT_NE(CellFill(image, CellInGrab(frame, btData, 2, 1)), kWhite);
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 2, 2)), kWhite);
  EXPECT_TRUE(HasLine(ExportedLines(frame, "plansumm_diagnostic_text"), R"x("Diagnostic","kg DM",108000)x"));
  // The switch is static and would otherwise add the diagnostic rows in later tests too.
  TPlanSummFixture::SetDiagnostic(false);
}

TEST_F(PlanSummFramesTest, TheChoicesAreKeptPerPageAndAStoredEffectiveAreaIsHonouredWhileHidden) {
  {
    // Both pages are destroyed at the end of this scope, before the stored codes are read.
    TFramePlanSumm single;
    single.GetDenom().GetByCode('G')->SetSelected(true);
    single.GetDM().GetByCode('S')->SetSelected(true);
    TFrameComparePlanSumm compare;
    compare.GetDenom().GetByCode('F')->SetSelected(true);
  }
  // The two pages store under separate keys, so G on the single page and F on the comparison do
  // not overwrite each other.
  EXPECT_EQ(GetPersist().GetAsString("plansummdenom"), "G");
  EXPECT_EQ(GetPersist().GetAsString("plansummdm"), "S");
  EXPECT_EQ(GetPersist().GetAsString("physsummdenom"), "F");
  // Stored before the next page is built, as if E had been chosen earlier.
  GetPersist().SetAsString("plansummdenom", "E");
  TFramePlanSumm frame;
  EXPECT_FALSE(frame.GetDenom().GetByCode('E')->GetVisible());
  frame.SetSelObject(&F.Plan());
  EXPECT_EQ(frame.GetDenom().GetSelCode(), 'E');
  // The caption joins both stored choices: S, kept from the first page, gives StdDM, and E gives
  // Effective ha.
  EXPECT_EQ(frame.GetRows().GetRow(3).GetCaption(1), "Pasture Eaten (t StdDM/Effective ha)");
}

TEST_F(PlanSummFramesTest, TheFarmletComparisonOfAPlan) {
  TFarmletData& farmlets = F.Plan().GetFarmlets();
  farmlets.GetUnit(0)->SetName("Home Block");
  static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("Runoff");
  TFrameComparePlanSumm frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "physsumm");
  EXPECT_EQ(frame.Title().UID, 229);
  EXPECT_TRUE(frame.Title().GetCompare());
  frame.SetSelObject(&F.Plan());
  // Two farmlets and the difference column make three.
  ASSERT_EQ(frame.GetData().Count(), 3);
  // The column heading has two lines, so "Home Block" is split at its space.
  EXPECT_EQ(frame.GetData().GetFarm(0).GetName1(), "Home");
  EXPECT_EQ(frame.GetData().GetFarm(0).GetName2(), "Block");
  EXPECT_EQ(frame.GetData().GetFarm(0).GetColor(), farmlets.GetUnit(0)->TreeColor());
  EXPECT_EQ(frame.GetData().GetFarm(2).GetName1(), "Difference");
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 0);
  // The difference is the second farmlet less the first: 45000 - 450 = 44550 for the margin and 0
  // - 67 = -67 for the sheep.
  const std::vector<std::string> lines = ExportedLines(frame, "physsumm_farmlets");
  // Runoff holds no block: its areas are 0, so its margin stays undivided.
  ExpectLinesInOrder(lines, {R"x("Performance","Nitrogen Boost (tDM/Total ha)",0.09,0.00,-0.09)x",
                             R"x(,"Gross Margin ($/Total ha)",450,45000,44550)x",
                             R"x("Species Ratio","Sheep (%)",67,0,-67)x"});
  // Each category caption spans its rows on screen: the band is not drawn fast, as fast drawing asks row 0 alone and
  // keeps no spans.
  TQuorReportBand& data = frame.QuorReport->GetGroups(0).Data();
  EXPECT_FALSE(data.FastDraw());
  // The page is painted first, so the spans checked below are read after drawing.
  GrabWidget(frame, 1000, 700, "physsumm_farmlets");
  const TPlanSummFarm& first = frame.GetData().GetFarm(0);
  // The step adds the size of the category just checked and then moves to the next, so row is
  // always the first row of the current category. If category 1 had 3 rows, category 2 would be
  // checked at row 3.
  for (int category = 1, row = 0; category <= 4; row += first.CategoryCount(category++)) {
    SCOPED_TRACE(category);
    // A category of one row would have a span of 1 even without merging and prove nothing.
    ASSERT_GT(first.CategoryCount(category), 1);
    EXPECT_EQ(data.GetRowSpan(0, row), first.CategoryCount(category));
  }

  // One farmlet: one column and no difference.
  farmlets.GetList().DeleteItem(1);
  // The list was changed underneath the page, so it has to rebuild its columns before they are
  // counted.
  frame.Refresh();
  EXPECT_EQ(frame.GetData().Count(), 1);
}

}  // namespace plan_summ_frames_test
