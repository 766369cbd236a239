// The reproduction page of one mob: a button and a table per visible mating, the empty page of a mob without one or
// excluded from reproduction, the mating remembered across mobs and pages, and a grab of a table.
#include "reports/stock/frames/frame_repro2.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "reports/stock/report_scene.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Builds a sheep enterprise with one mob of ewes, gives mobs a varying number of matings and
// checks how the one-mob reproduction page follows them. Each test selects a mob, then compares
// the grid's groups with the row of buttons and the output actions. Clicking a button selects the
// group of the same index, and that index outlives the page, so a later page can open on it. A mob
// without matings, or one excluded from reproduction, leaves a single bare group.
class FrameRepro2Test : public ::testing::Test {
protected:
  FrameRepro2Test() : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")) {}

  // Spaces the matings 30 days apart from 5 July 2022. With nine, index 6 falls on 1 January 2023
  // and index 8 on 2 March 2023, which is where the captions "Mating Jan 23" and "Mating Mar 23"
  // come from.
  void AddMatings(TMob& AMob, int ACount) {
    for (int i = 0; i < ACount; ++i) S.AddMating(AMob, S.Day(2022, 7, 5) + 30 * i, 100, 60.0f, 150);
  }
  static int VisibleButtons(const TFrameRepro2& AFrame) {
    int n = 0;
    // isVisibleTo tells whether the button would appear once its parent is shown. Plain isVisible
    // would be false for every button here, because the count is taken before the page is on
    // screen.
    for (TPanelButton* button : AFrame.MatingButtons()) n += button->isVisibleTo(button->parentWidget()) ? 1 : 0;
    return n;
  }
  static void ExpectOutputs(TFrameRepro2& AFrame, bool AEnabled) {
    for (QAction* action : {AFrame.actExportCSV, AFrame.actCopyText, AFrame.actPrintPreview})
      EXPECT_EQ(action->isEnabled(), AEnabled);
  }

  // The plan must stay declared ahead of the two references: members are built in declaration
  // order, and both references bind to objects that S creates.
  TReproPlan S;
  TReportScene FScene;
  TEnterprise& FSheep;
  TMob& FEwes;
};

TEST_F(FrameRepro2Test, OneMatingShowsOneButtonAndItsTable) {
  S.AddMating(FEwes, S.Day(2022, 8, 28), 100, 60.4f, 150);
  TFrameRepro2 frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Reproduction");
  EXPECT_EQ(frame.Title().GetHelpPage(), "reproduction");
  EXPECT_EQ(frame.Title().UID, 354);
  for (TPanelButton* button : frame.MatingButtons()) EXPECT_EQ(button->width(), 88);
  frame.SetSelObject(&FEwes);
  EXPECT_EQ(frame.QuorReport->GroupCount(), 1);
  EXPECT_EQ(VisibleButtons(frame), 1);
  EXPECT_EQ(frame.btnPlot->GetCaption(), "Mating Aug 22");
  EXPECT_TRUE(frame.btnPlot->GetDown());
  ExpectOutputs(frame, true);
  const QImage image = GrabWidget(frame, 800, 320, "repro2_mating");
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 800, 260), 60), 300);
  const std::string csv = frame.GetCSV();
  EXPECT_NE(csv.find("Performance Indicators"), std::string::npos);
  EXPECT_NE(csv.find("28 Aug 22"), std::string::npos);
}

TEST_F(FrameRepro2Test, NineMatingsHaveNineTablesAndSevenButtons) {
  AddMatings(FEwes, 9);
  TFrameRepro2 frame;
  frame.SetSelObject(&FEwes);
  // An assertion rather than an expectation, since GetGroups(8) below needs the ninth group to
  // exist.
  ASSERT_EQ(frame.QuorReport->GroupCount(), 9);
  EXPECT_EQ(VisibleButtons(frame), 7);
  EXPECT_EQ(frame.QuorReport->GetGroups(8).Caption(), "Mating Mar 23");
  EXPECT_EQ(frame.btnMating6->GetCaption(), "Mating Jan 23");

  frame.btnMating4->Click();
  EXPECT_EQ(frame.QuorReport->SelGroup(), 4);
  for (int i = 0; i < TFrameRepro2::kButtonCount; ++i) EXPECT_EQ(frame.MatingButtons()[i]->GetDown(), i == 4);

  // A mob with fewer matings shows its last.
  TMob& hoggets = S.AddMob(FSheep, "Hoggets");
  AddMatings(hoggets, 2);
  frame.SetSelObject(&hoggets);
  // Index 4 was selected for the ewes, but the hoggets have only indexes 0 and 1, so the selection
  // drops to 1.
  EXPECT_EQ(frame.QuorReport->SelGroup(), 1);
  EXPECT_TRUE(frame.btnTable->GetDown());

  // The next page of this class opens on the mating last shown.
  frame.SetSelObject(&FEwes);
  frame.btnMating3->Click();
  {
    // The inner scope destroys this page before the next one is built. The outer page is still
    // alive on index 3, so the 5 expected below can only come from the page that closed.
    TFrameRepro2 closing;
    closing.SetSelObject(&FEwes);
    closing.btnMating5->Click();
  }
  TFrameRepro2 next;
  next.SetSelObject(&FEwes);
  EXPECT_EQ(next.QuorReport->SelGroup(), 5);
  EXPECT_TRUE(next.btnMating5->GetDown());
}

TEST_F(FrameRepro2Test, NoVisibleMatingOrExcludedFromReproductionShowsAnEmptyPage) {
  TFrameRepro2 frame;
  frame.SetSelObject(&FEwes);
  // An empty page still has one group, so the group count alone can't tell it from a page with one
  // mating; the missing rows, buttons and outputs do.
  EXPECT_EQ(frame.QuorReport->GroupCount(), 1);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).ColHeader().RowCount(), 0);
  EXPECT_EQ(VisibleButtons(frame), 0);
  ExpectOutputs(frame, false);

  AddMatings(FEwes, 2);
  FEwes.SetExcludeRepro(true);
  frame.SetSelObject(&FEwes);
  EXPECT_EQ(frame.QuorReport->GroupCount(), 1);
  EXPECT_EQ(VisibleButtons(frame), 0);
  ExpectOutputs(frame, false);
  GrabWidget(frame, 600, 150, "repro2_empty");

  FEwes.SetExcludeRepro(false);
  // The same mob stays selected, so Refresh alone has to notice the changed flag and bring back
  // both matings.
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GroupCount(), 2);
  EXPECT_EQ(VisibleButtons(frame), 2);
  ExpectOutputs(frame, true);
}

}  // namespace
