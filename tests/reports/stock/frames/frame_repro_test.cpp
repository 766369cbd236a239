// The reproduction page: its title and sub tool bar, an enterprise without matings, the table remembered for the
// next page, and a grab of each table.
#include "reports/stock/frames/frame_repro.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "reports/stock/report_scene.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Checks the reproduction page of a whole enterprise, which gathers the matings of its mobs into
// four tables shown one at a time. The fixture gives two sheep mobs one mating each, so the
// enterprise has two in all. The tests click through the tables, destroy a page to see its table
// carried to the next one, and switch between an enterprise with matings and one without.
class FrameReproTest : public ::testing::Test {
protected:
  FrameReproTest() : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")) {
    TMob& hoggets = S.AddMob(FSheep, "Hoggets");
    S.AddMating(FEwes, S.Day(2022, 8, 28), 100, 60.4f, 150);
    S.AddMating(hoggets, S.Day(2022, 8, 30), 300, 64.0f, 420);
  }

  TReproPlan S;
  TReportScene FScene;
  TEnterprise& FSheep;
  TMob& FEwes;
};

TEST_F(FrameReproTest, AnEnterpriseWithMatingsShowsFourTables) {
  // Held by pointer so that the test can destroy this page midway, before it creates the next one.
  auto frame = std::make_unique<TFrameRepro>();
  EXPECT_EQ(frame->Title().GetPageName(), "Reproduction");
  EXPECT_EQ(frame->Title().GetHelpPage(), "entrepro");
  EXPECT_EQ(frame->Title().UID, 353);
  EXPECT_EQ(frame->btnPlot->GetCaption(), "Mating");
  EXPECT_EQ(frame->btnTable->GetCaption(), "Birth");
  EXPECT_EQ(frame->btnWean->GetCaption(), "Weaning");
  EXPECT_EQ(frame->btnKPI->GetCaption(), "Performance Indicators");
  EXPECT_EQ(frame->btnKPI->width(), 144);
  frame->SetSelObject(&FSheep);
  ASSERT_EQ(frame->GetMatings().GetCount(), 2);
  EXPECT_FALSE(frame->QuorReport->isHidden());
  EXPECT_TRUE(frame->actExportCSV->isEnabled());
  EXPECT_TRUE(frame->actPrintPreview->isEnabled());

  const char* const kNames[] = {"repro_mating", "repro_birth", "repro_weaning", "repro_indicators"};
  TPanelButton* const buttons[] = {frame->btnPlot, frame->btnTable, frame->btnWean, frame->btnKPI};
  // The table number indexes the names, the buttons and the grid's groups alike, so the two arrays
  // must keep the order of the groups. The inner loop checks that exactly one of the four buttons
  // is down.
  for (int table = 0; table < 4; ++table) {
    SCOPED_TRACE(kNames[table]);
    buttons[table]->Click();
    EXPECT_EQ(frame->QuorReport->SelGroup(), table);
    for (int other = 0; other < 4; ++other) EXPECT_EQ(buttons[other]->GetDown(), other == table);
    const QImage image = GrabWidget(*frame, 800, 200, kNames[table]);
    EXPECT_GT(CountDarkPixels(image, QRect(0, 80, 800, 120), 60), 200);
  }
  const std::string csv = frame->GetCSV();
  // The loop ended on table 3, yet the export still begins with the Mating table. The text is cut
  // at the first carriage return to compare its first line alone.
  EXPECT_EQ(csv.substr(0, csv.find('\r')), "Mating, Mating");

  // Closed on the Weaning table, the next reproduction page opens on it.
  frame->btnWean->Click();
  // Weaning is table 2, which differs from both the first table and table 3, where the loop
  // stopped, so the next page can't match it by chance.
  frame.reset();
  TFrameRepro next;
  next.SetSelObject(&FSheep);
  EXPECT_EQ(next.QuorReport->SelGroup(), 2);
  EXPECT_TRUE(next.btnWean->GetDown());
  EXPECT_FALSE(next.btnPlot->GetDown());
}

TEST_F(FrameReproTest, AnEnterpriseWithoutMatingsShowsNoGridAndNoOutputs) {
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  S.AddMob(beef, "Steers");
  TFrameRepro frame;
  // The sheep matings are still in the plan, so a count of zero also shows that the page keeps to
  // the selected enterprise.
  frame.SetSelObject(&beef);
  EXPECT_EQ(frame.GetMatings().GetCount(), 0);
  EXPECT_TRUE(frame.QuorReport->isHidden());
  for (QAction* action : {frame.actExportCSV, frame.actCopyText, frame.actPrintPreview})
    EXPECT_FALSE(action->isEnabled());
  GrabWidget(frame, 600, 150, "repro_empty");

  // The same page is reused, to show that a grid once hidden comes back when the selection has
  // matings.
  frame.SetSelObject(&FSheep);
  EXPECT_FALSE(frame.QuorReport->isHidden());
}

}  // namespace
