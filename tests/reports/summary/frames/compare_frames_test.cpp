// The feed and greenhouse-gas comparison pages offscreen over a plan of three farmlets: titles, the table's header
// and values, the tick boxes and what unticking does, the remembered unit, tab and smoothing, the exported text, and
// grabs of the plot and table probed for the lines' and the row shading's colours.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>
#include <sstream>
#include <string>

#include "analysis/gh_period_data.h"
#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/core/farmlet.h"
#include "platform/canvas/system_colors.h"
#include "reports/summary/compare/three_farmlets.h"
#include "reports/summary/frames/frame_compare_demand.h"
#include "reports/summary/frames/frame_compare_ghg.h"
#include "reports/summary/frames/frame_compare_sd.h"
#include "reports/summary/frames/frame_compare_supply.h"
#include "reports/summary/select/denom_select.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// Drives the comparison pages by calling their click handlers and reads the results back from grid
// cells, exported text and painted pixels. A test builds a page, hands it the fixture's plan with
// SetSelObject and then changes the page or the farmlets behind it. Unit, tab and smoothing are
// proved by a second page built after the first is gone. Those settings live in a store that
// outlasts a test, so the fixture's destructor puts two of them back. TColour keeps red in its
// lowest byte, which is why colours are taken apart here before they are compared with Qt's.
QColor AsQColor(TColour AColour) {
  return QColor(static_cast<int>(AColour & 0xFF), static_cast<int>((AColour >> 8) & 0xFF),
                static_cast<int>((AColour >> 16) & 0xFF));
}

class CompareFramesTest : public ::testing::Test, public TThreeFarmlets {
protected:
  // The three farmlets get clearly different colours, so that a pixel of one line or legend swatch
  // can't be counted for another.
  CompareFramesTest() {
    TFarmlet* colours[] = {Plan().GetFarmlets().GetUnit(0), Plan().GetFarmlets().GetUnit(1),
                           Plan().GetFarmlets().GetUnit(2)};
    colours[0]->SetColor(RGBColor(200, 40, 40));
    colours[1]->SetColor(RGBColor(40, 160, 60));
    colours[2]->SetColor(RGBColor(60, 80, 220));
  }
  // Smoothing and the gas unit are changed by the tests and outlive the pages. Without this reset
  // a later test would start from a leftover choice.
  ~CompareFramesTest() override {
    GetPersist().SetAsInt("smoothsd", 0);
    GetPersist().SetAsBool("ghgco2e", false);
  }
  // Reads from group 1, the table. A cell may answer with single-line or multi-line text, so the
  // second is taken when the first is empty.
  static std::string Text(TFrameComparePlots& APage, TBandType ABand, int ACol, int ARow, bool APreview = true) {
    auto cell = Ask(*APage.QuorReport, 1, ABand, ACol, ARow, APreview);
    return cell->Text().empty() ? cell->MultiLineText() : cell->Text();
  }
  // The text goes to a string stream rather than a file, so a test can search it directly.
  static std::string Export(TFramePlotReport& APage) {
    std::ostringstream text;
    APage.ExportToFile(text, true);
    return text.str();
  }
};

}  // namespace

TEST_F(CompareFramesTest, DemandComparesTheFarmletsWithTheirTotal) {
  TFrameCompareDemand page;
  EXPECT_EQ(page.Title().GetPageName(), "Demand");
  EXPECT_EQ(page.Title().GetHelpPage(), "comparedemand");
  EXPECT_EQ(page.Title().UID, 221);
  // Set before the plan is given, so the corner cell's second item reads "/Farm ha/d" whatever was
  // remembered.
  page.Denom().SetAsString("F");
  page.SetSelObject(&Plan());
  TQuorReportGroup& table = page.QuorReport->GetGroups(1);
  EXPECT_EQ(table.ColHeader().RowCount(), 3);
  // The month column, three farmlets and the total make five, so farmlet i stands in column i + 1.
  EXPECT_EQ(table.ColHeader().ColCount(), 5);
  EXPECT_EQ(table.Data().RowCount(), 3);
  auto corner = Ask(*page.QuorReport, 1, btColHeader, 0, 0);
  EXPECT_EQ(corner->Items(), (std::vector<std::string>{"kg DM", "/Farm ha/d"}));
  EXPECT_EQ(Text(page, btColHeader, 1, 0), "North");
  EXPECT_EQ(Text(page, btColHeader, 4, 0), "Total");
  EXPECT_EQ(Ask(*page.QuorReport, 1, btColHeader, 3, 2)->Style(), csCheckBox);
  EXPECT_EQ(Text(page, btData, 0, 0), "Jan 24");
  EXPECT_EQ(Text(page, btData, 3, 0), "21.7");
  // The total is an average and not a sum: with North and South at 20 and the third farmlet at
  // 21.7 it shows 21.0. A plain mean would be about 20.6, so the third farmlet weighs more than a
  // third.
  EXPECT_EQ(Text(page, btData, 4, 0), "21.0");

  // The argument is a grid column. Column 3 is farmlet 2, since column 0 holds the months.
  page.HeaderTickEdited(3);
  EXPECT_FALSE(Plan().GetFarmlets().GetUnit(2)->GetIncludeInReport());
  // With the 21.7 gone, the two farmlets at 20 leave an average of 20.0.
  EXPECT_EQ(Text(page, btData, 4, 0), "20.0");
  EXPECT_EQ(Ask(*page.QuorReport, 1, btData, 3, 0)->TextColor(), 0x808080u);
  // With the last argument false the unticked column shrinks to zero width, while the cell asked
  // for above is still there, in grey.
  EXPECT_EQ(Ask(*page.QuorReport, 1, btData, 3, 0, false)->ColWidth(), 0);
  const std::string text = Export(page);
  EXPECT_EQ(text.find("21.7"), std::string::npos) << text;
  EXPECT_NE(text.find("20.0"), std::string::npos) << text;

  // The odd rows of the table carry the row shading.
  page.GoToTab(1);
  const QImage tableGrab = GrabWidget(page, 1000, 700, "compare_demand_table");
  const TColour shading = GetRowShadingColor(true);
  EXPECT_GT(CountPixels(tableGrab, QRect(0, 0, tableGrab.width(), tableGrab.height()), AsQColor(shading)), 500);
  page.GoToTab(0);
  // The flag is set on the farmlet itself and not through the page, so the page must be refreshed
  // before the plot is grabbed with all three lines.
  Plan().GetFarmlets().GetUnit(2)->SetIncludeInReport(true);
  page.Refresh();
  const QImage plot = GrabWidget(page, 1000, 700, "compare_demand_plot");
  const QRect all(0, 0, plot.width(), plot.height());
  // Each farmlet's line and legend swatch in its line colour (North's line lies under South's, both at 20).
  for (int i = 0; i < 3; ++i) {
    const QColor line = AsQColor(page.Compare().Items().GetItem(i).GetLineColor());
    // North's hidden line leaves little more than its legend swatch to count, hence the lower
    // bound of 60 against 300 for the others.
    EXPECT_GT(CountPixels(plot, all, line), i == 0 ? 60 : 300) << line.name().toStdString();
  }
}

TEST_F(CompareFramesTest, UnitTabAndSmoothingAreRemembered) {
  {
    // The block ends this page's life before the next is built, so whatever the next one shows
    // must come from the stored settings.
    TFrameCompareDemand page;
    page.SetSelObject(&Plan());
    page.itmUnitsClick(2);
    page.itmSmoothClick(2);
    page.GoToTab(1);
    EXPECT_EQ(page.btnUnits->GetCaption(), "ME");
  }
  EXPECT_EQ(GetPersist().GetAsInt("smoothsd"), 2);
  TFrameCompareDemand next;
  next.SetSelObject(&Plan());
  EXPECT_EQ(next.Compare().Data().GetCode(), icME);
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  EXPECT_EQ(next.Smoothing(), 2);
  TFrameCompareSupply other;
  other.SetSelObject(&Plan());
  // The supply page keeps its own unit and tab and starts at dry matter on the plot. Smoothing is
  // the one choice of the three that it shares with the demand page.
  EXPECT_EQ(other.Compare().Data().GetCode(), icDM);
  EXPECT_EQ(other.QuorReport->SelGroup(), 0);
  EXPECT_EQ(other.Smoothing(), 2);
  EXPECT_EQ(other.Title().UID, 237);
  // A stored number that isn't a valid smoothing choice falls back to 0 when the page is built.
  GetPersist().SetAsInt("smoothsd", 7);
  TFrameCompareSD sd;
  EXPECT_EQ(sd.Smoothing(), 0);
  sd.SetSelObject(&Plan());
  EXPECT_EQ(sd.Title().GetPageName(), "Supply-Demand");
  // One header row and one column fewer than the demand table, which has a row of tick boxes and a
  // Total column.
  EXPECT_EQ(sd.QuorReport->GetGroups(1).ColHeader().RowCount(), 2);
  EXPECT_EQ(sd.QuorReport->GetGroups(1).ColHeader().ColCount(), 4);
}

TEST_F(CompareFramesTest, GreenhouseGasPerFarmHectareAndInCO2Equivalents) {
  {
    TFrameCompareGHG page;
    EXPECT_EQ(page.Title().GetHelpPage(), "compareghg");
    // Farm hectares are already the denominator here, before any object is set and without the
    // test choosing it.
    EXPECT_EQ(page.Denom().GetSelCode(), 'F');
    page.SetSelObject(&Plan());
    // The gas table's total is a row in its own band below the data, unlike the demand table's
    // Total column.
    EXPECT_EQ(page.QuorReport->GetGroups(1).Total().RowCount(), 1);
    EXPECT_EQ(Text(page, btTotal, 0, 0), "Total");
    EXPECT_EQ(page.btnUnits->GetCaption(), "kg Gas");
    EXPECT_EQ(Ask(*page.QuorReport, 1, btColHeader, 0, 0)->Items(),
              (std::vector<std::string>{"kg GHG", "/Farm ha"}));
    // The argument is a flag on this page, not a unit code: true switches to CO2 equivalents.
    page.itmUnitsClick(true);
    EXPECT_EQ(page.btnUnits->GetCaption(), "kg CO2E");
    EXPECT_EQ(Ask(*page.QuorReport, 1, btColHeader, 0, 0)->Items()[0], "kg CO2E");
    GrabWidget(page, 1000, 700, "compare_ghg_plot");
  }
  TFrameCompareGHG again;
  again.SetSelObject(&Plan());
  // The first page is gone by now, so the CO2 choice can only have come from the store.
  EXPECT_TRUE(again.Compare().FCO2E);
  EXPECT_EQ(again.btnUnits->GetCaption(), "kg CO2E");
}
