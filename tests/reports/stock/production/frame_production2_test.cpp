// The monthly production page: its options kept in the settings, the bars and rows of the weight kinds, the
// table's grey columns, group headings and ten-day rows, a mob whose name changes, the diagnostic column, the use
// counted with the cloud model, and grabs of both groups.
#include "reports/stock/production/frame_production2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <memory>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/series/monthly_string.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "common/app/feature_set.h"
#include "model/events/death.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "support/analysis_farm.h"
#include "support/fake_farm_cloud_link.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using namespace analysis_events;
using page_cells::Ask;

// Finds an entry by its exact caption among the menu's own actions. When none matches, the failure
// naming the caption is recorded before null is returned, because callers use the result at once.
QAction* Item(QMenu& AMenu, const std::string& ACaption) {
  for (QAction* action : AMenu.actions())
    if (action->text().toStdString() == ACaption) return action;
  ADD_FAILURE() << "no item " << ACaption;
  return nullptr;
}

// A sheep enterprise of 100 ewes over January to March 2024 that sell 10 head at 40 kg live and 18 kg carcass each
// in February, with AWool kg of wool a head.
class FrameProductionTest : public ::testing::Test {
protected:
  // The initialisers call into F, so F must be declared before FSheep and FEwes: members are built
  // in order of declaration. The default of 0 for wool gives a carcass-only farm, and a derived
  // fixture passes its own figure.
  explicit FrameProductionTest(float AWool = 0)
      : FSheep(F.Farm.AddEnterprise(spSheep, "Sheep")), FEwes(F.AddMob(FSheep, "Ewes")) {
    F.AddBlock("Flats", 50);
    // The pasture model's and the plan's money lists are not what this page is about: empty by hand.
    F.HandFillModel(nullptr);
    F.HandFillFinancial(nullptr);
    AddDisposal<TSale>(FEwes, D(2024, 2, 15), 10, 40, 18, AWool);
  }

  TQuorReport& Grid(TFrameProduction2& AFrame) { return *AFrame.QuorReport; }
  // Reads from grid group 1, the monthly table; group 0 holds the plots.
  std::string Text(TFrameProduction2& AFrame, TBandType ABand, int ACol, int ARow) {
    return Ask(Grid(AFrame), 1, ABand, ACol, ARow)->Text();
  }
  // Calls the heading's click handler directly, so a column can be clicked even while it is
  // collapsed to zero width.
  void ClickHeader(TFrameProduction2& AFrame, int ACol) {
    TReportCellID cell(&Grid(AFrame));
    cell.SetBandType(btColHeader);
    cell.SetGroup(1);
    cell.SetCol(ACol);
    cell.SetRow(0);
    Grid(AFrame).GetGroups(1).ColHeader().Events().OnClick(Grid(AFrame), cell);
  }

  TAnalysisFarm F;
  TReportScene FScene;
  TEnterprise& FSheep;
  TTestMob& FEwes;
};

// The first page is destroyed at the end of its scope, and the settings are read after that. The
// second page then has to rebuild its buttons and ticks from the settings alone.
TEST_F(FrameProductionTest, TheOptionsComeFromTheSettingsAndGoBackWhenThePageCloses) {
  {
    TFrameProduction2 frame;
    EXPECT_EQ(frame.Title().GetPageName(), "Production");
    EXPECT_EQ(frame.Title().GetHelpPage(), "Production");
    EXPECT_EQ(frame.Title().UID, 346);
    const TProductionReport& report = frame.GetReport();
    EXPECT_EQ(report.FFilter1.GetTag(), 80);
    EXPECT_EQ(report.FFilter1.GetCode(), pcPwt);
    EXPECT_EQ(report.FFilter1.GetDenom(), idArea);
    EXPECT_EQ(report.FFilter1.GetLocation(), ilOnFarm);
    EXPECT_EQ(report.FTag2, 0);
    EXPECT_EQ(report.FDM, 'D');
    EXPECT_FALSE(report.FIncludeEmptyDays);
    // The buttons and menu ticks are checked after an object is selected, since which buttons show
    // depends on it.
    frame.SetSelObject(&FSheep);
    EXPECT_TRUE(frame.btnLact->isHidden());
    EXPECT_TRUE(frame.btnLocation->isHidden());
    EXPECT_TRUE(frame.btnHousing->isHidden());  // not a farm in the United Kingdom
    EXPECT_FALSE(frame.btnUnits->isHidden());
    EXPECT_EQ(frame.btnUnits->GetCaption(), "Product Wt.");
    EXPECT_EQ(frame.btnDenom->GetCaption(), " Total");
    EXPECT_TRUE(Item(*frame.mnuUnits, "Product Wt (Carcass + Fleece + Velvet)")->isChecked());
    EXPECT_TRUE(Item(*frame.mnuOptions, "Include Adults")->isChecked());

    Item(*frame.mnuUnits, "Live Wt")->trigger();
    Item(*frame.mnuOptions, "Treat Deaths as Sales")->trigger();
    Item(*frame.mnuOptions, "Use Std DM for FCE")->trigger();
    EXPECT_EQ(frame.btnUnits->GetCaption(), "Live Wt.");
    EXPECT_TRUE(Item(*frame.mnuOptions, "Treat Deaths as Sales")->isChecked());
    // The deaths switch must reach the data object as well as the menu tick, because the figures
    // are worked out there.
    EXPECT_TRUE(frame.GetReport().FData.ValueDeaths);
  }
  TTovrelPersist& persist = GetPersist();
  // The three picks show up in three settings: the first filter goes from 80 to 81, the second
  // from 0 to 256, and the DM choice from D to S.
  EXPECT_EQ(persist.GetAsInt("productionfilter1"), 81);  // live weight, per area, on the farm
  EXPECT_EQ(persist.GetAsInt("productionfilter2"), 256);
  EXPECT_EQ(persist.GetAsString("productionDM"), "S");
  TFrameProduction2 next;
  next.SetSelObject(&FSheep);
  EXPECT_EQ(next.btnUnits->GetCaption(), "Live Wt.");
  EXPECT_TRUE(Item(*next.mnuUnits, "Live Wt")->isChecked());
  EXPECT_TRUE(Item(*next.mnuOptions, "Treat Deaths as Sales")->isChecked());
  EXPECT_TRUE(Item(*next.mnuOptions, "Use Std DM for FCE")->isChecked());
  // This option was not picked, so it must still be off: restoring the others may not switch it
  // on.
  EXPECT_FALSE(Item(*next.mnuOptions, "Use Model Weights")->isChecked());
}

// The ewes are sold without wool, so carcass is the one product. The product plot is left out, as
// it would only repeat a single weight, and the totals need one product row.
TEST_F(FrameProductionTest, ProductWeightWithCarcassOnlyHasOneBarAndNoProductPlot) {
  TFrameProduction2 frame;
  frame.SetSelObject(&FSheep);
  const TProductionReport& report = frame.GetReport();
  ASSERT_EQ(report.FBars.GetCount(), 1);
  EXPECT_EQ(report.FBars.GetBar(0)->Caption, "Carcass");
  // The product rows start at row 2, one for each bar, followed by total product, FCE and margin:
  // 2 + 1 + 3 = 6. A second bar moves the last three down by one.
  EXPECT_EQ(Grid(frame).GetGroups(1).Total().RowCount(), 6);
  EXPECT_EQ(Grid(frame).GetGroups(0).Data().RowCount(), 20);
  EXPECT_EQ(Grid(frame).GetGroups(1).Data().RowCount(), 3);
  EXPECT_EQ(Grid(frame).GetGroups(1).ColHeader().ColCount(), 18);
  EXPECT_EQ(Text(frame, btTotal, 1, 2), "kg Carcass  Total");
  EXPECT_EQ(Text(frame, btTotal, 1, 3), "kg Total Product  Total");
  EXPECT_EQ(Text(frame, btTotal, 1, 4), "kg DM Eaten per kg Product (FCE)");
  EXPECT_EQ(Text(frame, btTotal, 1, 5), "$ Gross Margin per kg Product");
  EXPECT_EQ(Text(frame, btTotal, 1, 0), "Total");

  Item(*frame.mnuUnits, "Live Wt")->trigger();
  // Live weight has no products to split, so the bars and the rows under the total line disappear;
  // the gain plot keeps its 20 rows.
  EXPECT_EQ(frame.GetReport().FBars.GetCount(), 0);
  EXPECT_EQ(Grid(frame).GetGroups(1).Total().RowCount(), 1);
  EXPECT_EQ(Grid(frame).GetGroups(0).Data().RowCount(), 20);

  F.Farm.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  // The page picks up the changed feature on a refresh. The extra column goes at the end, index
  // 18, so the other columns keep their numbers.
  frame.Refresh();
  EXPECT_EQ(Grid(frame).GetGroups(1).ColHeader().ColCount(), 19);
  std::unique_ptr<TReportCell> lwt = Ask(Grid(frame), 1, btColHeader, 18, 0);
  EXPECT_EQ(lwt->Text(), "Avg Lwt");
  EXPECT_EQ(lwt->TextColor(), 0xFF00FFu);
  F.Farm.Env.Set().GetFeatures().Diagnostic().SetActive(false);
}

class FrameProductionWoolTest : public FrameProductionTest {
protected:
  // 2 kg of wool a head on the 10 sold gives a fleece weight next to the carcass.
  FrameProductionWoolTest() : FrameProductionTest(2) {}
};

TEST_F(FrameProductionWoolTest, CarcassAndFleeceShowBothPlots) {
  TFrameProduction2 frame;
  frame.SetSelObject(&FSheep);
  const TProductionReport& report = frame.GetReport();
  ASSERT_EQ(report.FBars.GetCount(), 2);
  EXPECT_EQ(report.FBars.GetBar(1)->Caption, "Fleece");
  EXPECT_EQ(report.FBars.GetBar(1)->Color, 0xF0FBFFu);
  EXPECT_EQ(Grid(frame).GetGroups(1).Total().RowCount(), 7);
  // The second plot adds 13 rows to the 20 of the gain plot.
  EXPECT_EQ(Grid(frame).GetGroups(0).Data().RowCount(), 33);
  // The grab paints the selected group, so the plots are selected here and the table before the
  // second grab.
  Grid(frame).SetSelGroup(0);
  const QImage image = GrabWidget(frame, 900, 900, "production_plots_sheep");
  EXPECT_GT(CountPixels(image, QRect(0, 0, 900, 900), QColor(0xEE, 0x7E, 0x7B)), 50);  // the gain bars
  EXPECT_GT(CountPixels(image, QRect(0, 0, 900, 900), QColor(0xFF, 0x4F, 0x4F)), 20);  // carcass bars
  Grid(frame).SetSelGroup(1);
  GrabWidget(frame, 1100, 400, "production_table_sheep");
}

// Deaths keep their own column but stay out of the outgoing total until the option is on. Five
// head of 40 kg die in March, so 200 kg shows in column 13 while the total in column 14 is blank;
// after the switch both read 200.
TEST_F(FrameProductionTest, DeathsAreGreyAndLeftOutUntilTheyCountAsSales) {
  AddDisposal<TDeath>(FEwes, D(2024, 3, 10), 5, 40, 18, 0);
  TFrameProduction2 frame;
  frame.SetSelObject(&FSheep);
  Item(*frame.mnuUnits, "Live Wt")->trigger();
  // Column 8 is the first of the outgoing group, so the click opens its detail columns up to the
  // total in 14.
  ClickHeader(frame, 8);
  EXPECT_TRUE(frame.GetReport().FExpandOutgoing);
  EXPECT_EQ(Text(frame, btColHeader, 8, 0), "Out kg");
  EXPECT_EQ(Text(frame, btColHeader, 13, 1), "Die");
  EXPECT_EQ(Ask(Grid(frame), 1, btColHeader, 13, 1)->TextColor(), 0x808080u);
  // Data row 2 is March, the third month shown.
  EXPECT_EQ(Ask(Grid(frame), 1, btData, 13, 2)->TextColor(), 0x808080u);
  EXPECT_EQ(Text(frame, btData, 13, 2), "200");
  EXPECT_EQ(Text(frame, btData, 14, 2), "");  // nothing else went out in March
  Item(*frame.mnuOptions, "Treat Deaths as Sales")->trigger();
  EXPECT_EQ(Ask(Grid(frame), 1, btData, 13, 2)->TextColor(), 0x000000u);
  EXPECT_EQ(Text(frame, btData, 14, 2), "200");
}

TEST_F(FrameProductionTest, HeadingClicksExpandGroupsAndSwitchTenDayRows) {
  TFrameProduction2 frame;
  frame.SetSelObject(&FSheep);
  // A collapsed group keeps its detail columns at zero width, so the column numbers are the same
  // open or closed. Columns 7 and 14 are left out here because they hold the totals that stay
  // visible.
  for (int col : {3, 4, 5, 6, 8, 13})
    EXPECT_EQ(Ask(Grid(frame), 1, btData, col, 0)->ColWidth(), 0) << col;
  EXPECT_EQ(Text(frame, btColHeader, 7, 0), "In");
  EXPECT_EQ(Text(frame, btColHeader, 7, 1), "kg");  // collapsed: the cells hold totals in the unit
  ClickHeader(frame, 7);
  EXPECT_TRUE(frame.GetReport().FExpandIncoming);
  EXPECT_EQ(Text(frame, btColHeader, 3, 0), "In kg");
  // The open heading starts at column 3 and covers columns 3 to 7, ending with the total.
  EXPECT_EQ(Ask(Grid(frame), 1, btColHeader, 3, 0)->ColSpan(), 5);
  EXPECT_EQ(Text(frame, btColHeader, 7, 1), "Total");
  EXPECT_GT(Ask(Grid(frame), 1, btData, 4, 0)->ColWidth(), 0);
  // A click on a detail column closes the group too, not just one on its total.
  ClickHeader(frame, 5);
  EXPECT_FALSE(frame.GetReport().FExpandIncoming);

  ClickHeader(frame, 1);
  EXPECT_TRUE(frame.FTenDaily);
  // Each of the three months is split into three ten-day rows. The month name sits in the first
  // and spans the other two, so rows 0 and 3 carry text and row 4 is blank.
  EXPECT_EQ(Grid(frame).GetGroups(1).Data().RowCount(), 9);
  std::unique_ptr<TReportCell> jan = Ask(Grid(frame), 1, btData, 1, 0);
  EXPECT_EQ(jan->Text(), "Jan 24");
  EXPECT_EQ(jan->RowSpan(), 3);
  EXPECT_EQ(Text(frame, btData, 1, 3), "Feb 24");
  EXPECT_EQ(Text(frame, btData, 1, 4), "");
  std::unique_ptr<TReportCell> total = Ask(Grid(frame), 1, btTotal, 1, 0);
  EXPECT_EQ(total->Text(), "Total");
  // The total is one row in either view and must not take over the month's span of 3.
  EXPECT_EQ(total->RowSpan(), 1);
  Grid(frame).SetSelGroup(1);
  GrabWidget(frame, 1100, 500, "production_table_tenday");
  // Column 0 works as a switch like column 1 and brings the months back.
  ClickHeader(frame, 0);
  EXPECT_FALSE(frame.FTenDaily);
  EXPECT_EQ(Grid(frame).GetGroups(1).Data().RowCount(), 3);
}

// The mob is renamed from March on, so January and February share one name cell of 2 rows and
// March has its own. The change also has to appear in the plots, as a dashed line at the first of
// March.
TEST_F(FrameProductionTest, AMobWhoseNameChangesShowsTheNamesAndMarksTheChange) {
  F.SetDisplay(202401, 3);
  FEwes.GetNames().SetByCode(202403, "Two-tooths");
  // This sale carries wool, which adds a fleece row to the totals and puts the margin in row 6
  // instead of 5.
  AddDisposal<TSale>(FEwes, D(2024, 3, 15), 5, 40, 18, 2);
  TFrameProduction2 frame;
  frame.SetSelObject(&FEwes);
  const TProductionReport& report = frame.GetReport();
  EXPECT_TRUE(report.GetNameChanges());
  // For a mob the location filter is widened to all places; the enterprise page starts with
  // on-farm.
  EXPECT_EQ(report.FFilter1.GetLocation(), ilAll);
  std::unique_ptr<TReportCell> first = Ask(Grid(frame), 1, btData, 0, 0);
  EXPECT_EQ(first->ColWidth(), 0.5);
  EXPECT_EQ(first->Text(), "Ewes");
  EXPECT_EQ(first->RowSpan(), 2);
  EXPECT_TRUE(first->RotateText());
  std::unique_ptr<TReportCell> second = Ask(Grid(frame), 1, btData, 0, 2);
  EXPECT_EQ(second->Text(), "Two-tooths");
  EXPECT_EQ(second->RowSpan(), 1);
  EXPECT_EQ(Text(frame, btTotal, 1, 6), "$ Gross Margin per kg Product");
  EXPECT_EQ(Text(frame, btTotal, 7, 6), "");  // no gross margin for a mob
  ClickHeader(frame, 1);
  // In ten-day rows the name spans triple with the months: 2 months become 6 rows, and the second
  // name starts at row 6.
  EXPECT_EQ(Ask(Grid(frame), 1, btData, 0, 0)->RowSpan(), 6);
  EXPECT_EQ(Ask(Grid(frame), 1, btData, 0, 6)->RowSpan(), 3);
  // Back to months, so the plots below are grabbed in the monthly view.
  ClickHeader(frame, 1);

  Grid(frame).SetSelGroup(0);
  const QImage image = GrabWidget(frame, 900, 900, "production_plots_name_change");
  // The first day of March, in both plots: dashes, black and not black by turns.
  const float day = 31 + 29;
  // The charts give positions within the paint panel, but the image is of the whole page, so both
  // coordinates need the panel's offset.
  const QPoint offset = Grid(frame).PaintPanel().mapTo(&frame, QPoint(0, 0));
  for (TPlotFrame* chart : {&frame.Plot(), &frame.Plot2()}) {
    const int x = chart->AxisBottom().Position(day) + offset.x();
    const TRect plot = chart->PlotRect();
    // The counts below mean little on a plot of a few pixels, so a minimum height is required
    // first.
    ASSERT_GT(plot.Bottom - plot.Top, 40);
    int black = 0;
    for (int y = plot.Top + 2; y < plot.Bottom - 2; ++y)
      if (QColor(image.pixel(x, y + offset.y())) == QColor(0, 0, 0)) ++black;
    EXPECT_GT(black, (plot.Bottom - plot.Top) / 5);
    // Two pixels are skipped at each end, so height minus 4 is the number scanned and fewer black
    // ones prove there are gaps. A plot 100 pixels high has 96 scanned, of which 21 to 95 must be
    // black.
    EXPECT_LT(black, plot.Bottom - plot.Top - 4);
  }
}

// The link and the current farm are set up before the page is built, so the use is reported while
// a model is present. Selecting the enterprise must report exactly two activities: the page's own
// UID, 346, and then 127.
TEST_F(FrameProductionTest, ThePageIsCountedWithTheCloudModel) {
  TFakeFarmCloudLink link;
  link.HasModel = true;
  F.Farm.Env.Set().SetCurrent(F.Farm.Farm);
  TFrameProduction2 frame;
  frame.SetSelObject(&FSheep);
  ASSERT_EQ(link.Activities.size(), 2u);
  EXPECT_EQ(link.Activities[0], 346);
  EXPECT_EQ(link.Activities[1], 127);
}

}  // namespace
