// The production reconciliation page: its title and denominator button, the indicator rows of a farm's plan, the
// footnote and its link, a change of denominator kept for the next page, another kind of object, and a grab.
#include "reports/stock/prodrec/frame_prod_rec.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell_id.h"
#include "frames/pages/page_cells.h"
#include "model/events/purchase.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "support/analysis_farm.h"
#include "support/navigator_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using namespace analysis_events;
using page_cells::Ask;

class FrameProdRecTest : public ::testing::Test {
protected:
  FrameProdRecTest() {
    F.AddBlock("Flats", 123.44f);
    F.HandFillFinancial(nullptr);
    navigator_farm::AddForestry(F.Farm.Plan, "Pines", 20);
    TTestMob& ewes = F.AddMob(F.Farm.AddEnterprise(spSheep, "Sheep"), "Ewes");
    // A species counts once one of its mobs holds stock, so this opening number, not the sale,
    // brings in the wool row.
    ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(1000);
    // Sets the meat figure the tests expect: 1000 head at 18.5 kg carcass make 18 500 kg.
    AddDisposal<TSale>(ewes, D(2024, 2, 15), 1000, 40, 18.5f, 2);
  }

  static std::string Text(TFrameProdRec& AFrame, TBandType ABand, int ACol, int ARow) {
    return Ask(*AFrame.QuorReport, 0, ABand, ACol, ARow)->Text();
  }
  // The label and value of an indicator row.
  static std::string Label(TFrameProdRec& AFrame, int AIndicator) {
    // Indicators follow the product rows in the same data band, so their row numbers move with the
    // product count. With 5 product rows, indicator 1 (meat) is data row 6; indicator 0 is the
    // blank row.
    return Text(AFrame, btData, 0, AFrame.GetCells().ProductRowCount() + AIndicator);
  }
  static std::string Value(TFrameProdRec& AFrame, int AIndicator) {
    return Text(AFrame, btData, 2, AFrame.GetCells().ProductRowCount() + AIndicator);
  }

  TAnalysisFarm F;
  TReportScene FScene;
};

TEST_F(FrameProdRecTest, AFarmShowsItsPlanPerFarmHectareWithTheAreaInTheFootnote) {
  TFrameProdRec frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Production Reconciliation");
  EXPECT_EQ(frame.Title().GetHelpPage(), "prodrec");
  EXPECT_EQ(frame.Title().UID, 345);
  EXPECT_EQ(frame.btnDenom->width(), 100);
  EXPECT_EQ(frame.btnDenom->GetCaption(), "/Farm ha");
  TDenomSelect& denom = frame.GetDenom();
  // The choices offered here divide by an area, so total and per head stay hidden.
  EXPECT_FALSE(denom.GetByCode('T')->GetVisible());
  EXPECT_FALSE(denom.GetByCode('H')->GetVisible());
  EXPECT_TRUE(denom.GetByCode('A')->GetVisible());
  EXPECT_TRUE(denom.GetByCode('G')->GetVisible());

  // Given a farm, the page works on that farm's plan; the next test passes the plan itself.
  frame.SetSelObject(F.Farm.Farm);
  EXPECT_EQ(frame.GetPlan(), &F.Farm.Plan);
  EXPECT_TRUE(frame.actExportCSV->isEnabled());
  EXPECT_NEAR(frame.GetArea(), 123.44f, 1e-4);
  // Sheep, Carcass, Wool, Total Sheep, Farm Total; then the blank, meat, wool, total, DM and margin rows.
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 11);
  EXPECT_EQ(Label(frame, 1), "kg Meat /Farm ha [*]");
  EXPECT_EQ(Value(frame, 1), "149.87");  // 18 500 kg over 123.44 ha
  EXPECT_EQ(Label(frame, 2), "kg Wool /Farm ha [*]");
  EXPECT_EQ(Label(frame, 3), "kg Total Product /Farm ha [*]");
  // The note rounds the area to one decimal, but the values divide by the full 123.44: with 123.4
  // the meat row would read 149.92, not 149.87.
  EXPECT_EQ(Text(frame, btFootNote, 0, 1), "[*] Farm area (pastoral blocks only) = 123.4 ha");
  EXPECT_EQ(Text(frame, btFootNote, 0, 0),
            "NB. Previous versions of this report used a different area definition.");

  std::string topic;
  frame.OnHelp = [&topic](TFrameDisplay&, const std::string& ATopic) { topic = ATopic; };
  TReportCellID cell(frame.QuorReport);
  cell.SetBandType(btFootNote);
  cell.SetRow(1);
  // The handler is called directly, without a mouse event, so the band and row set in the cell
  // decide what was clicked.
  TCellEvents& footNote = frame.QuorReport->GetGroups(0).FootNote().Events();
  footNote.OnClick(*frame.QuorReport, cell);
  // Row 1 names the area and is no link: the click leaves the topic empty. Row 0 asks for help.
  EXPECT_EQ(topic, "");
  cell.SetRow(0);
  footNote.OnClick(*frame.QuorReport, cell);
  EXPECT_EQ(topic, "area");

  const QImage image = GrabWidget(frame, 900, 420, "prodrec_farm");
  // The counted rectangle starts 80 pixels down, so ink above it cannot satisfy the check.
  EXPECT_GT(CountDarkPixels(image, QRect(0, 80, 900, 340), 60), 500);
  EXPECT_GT(CountPixels(image, QRect(0, 80, 900, 340), QColor(0, 0, 255)), 20);  // the link
}

// The first page lives in its own scope, so it is gone before the setting is read and the second
// page is built. The second page can then know the choice only from the settings.
TEST_F(FrameProdRecTest, PerTotalHectareChangesCaptionsFootnoteAndValuesAndIsKept) {
  {
    TFrameProdRec frame;
    frame.SetSelObject(&F.Farm.Plan);
    // Selecting the choice is enough to update the caption, area, rows and footnote; the test
    // makes no refresh call.
    frame.GetDenom().GetByCode('A')->SetSelected(true);
    EXPECT_EQ(frame.btnDenom->GetCaption(), "/Total ha");
    EXPECT_NEAR(frame.GetArea(), 143.44f, 1e-4);
    EXPECT_EQ(Label(frame, 1), "kg Meat /Total ha [*]");
    EXPECT_EQ(Value(frame, 1), "128.97");  // 18 500 kg over 143.44 ha
    EXPECT_EQ(Text(frame, btFootNote, 0, 1), "[*] Total area (including non-pastoral blocks) = 143.4 ha");
  }
  EXPECT_EQ(GetPersist().GetAsString("prodrecDenom"), "A");
  TFrameProdRec next;
  next.SetSelObject(F.Farm.Farm);
  EXPECT_EQ(next.GetDenom().GetSelCode(), 'A');
  EXPECT_EQ(Label(next, 1), "kg Meat /Total ha [*]");
}

// Reached with a mob, the page shows its header and footnote only and reads no value.
TEST_F(FrameProdRecTest, AnotherKindOfObjectShowsNoRows) {
  TFrameProdRec frame;
  frame.SetSelObject(F.Farm.Plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0));
  EXPECT_EQ(frame.GetPlan(), nullptr);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
  EXPECT_EQ(Text(frame, btColHeader, 0, 0), "Total Product (kg)");
  EXPECT_EQ(Text(frame, btFootNote, 0, 1), "");
  // Nothing is read from the image; the grab makes the page paint itself with no plan behind it.
  GrabWidget(frame, 900, 200, "prodrec_mob");
}

}  // namespace
