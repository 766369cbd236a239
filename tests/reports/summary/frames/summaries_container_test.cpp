// The summaries container offscreen: its four tabs in order, the tab remembered under "summariesindex", a stored
// index naming no child, the help page of the shown child, every child refreshed with the container's lock and
// object, and a grab of each tab.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "frames/title/frame_title.h"
#include "reports/summary/frames/frame_compare_stock.h"
#include "reports/summary/frames/frame_summaries.h"
#include "support/analysis_farm.h"
#include "support/qt/widget_grab.h"

TEST(SummariesContainer, TabsRememberTheChoiceAndFollowTheChild) {
  TAnalysisFarm farm(202401, 12);
  TEnterprise& romney = farm.Farm.AddEnterprise(spSheep, "Romney");
  farm.AddMob(romney, "Ewes", 300).SetMixedAge(true);
  // The index is stored before the container is built, so the test starts on tab 0 whatever value
  // was there before.
  GetPersist().SetAsInt("summariesindex", 0);
  {
    TFrameSummaries frame;
    EXPECT_EQ(frame.Title().GetHelpPage(), "summaries");
    ASSERT_EQ(frame.Count(), 4);
    const char* const kTabs[] = {"Farm", "Pasture", "Stock", "Supply/Demand"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame.GetButton(i).GetCaption(), kTabs[i]);
    frame.SetLocked(true);
    frame.SetSelObject(&farm.Farm.Plan);
    EXPECT_EQ(frame.GetSelIndex(), 0);
    EXPECT_EQ(frame.GetHelpPage(), "farmsummary");
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(kTabs[i]);
      // The hidden children are checked as well as the shown one, so the container has to pass the
      // object and the lock on to all four.
      EXPECT_EQ(frame.GetFrame(i).GetSelObject(), &farm.Farm.Plan);
      EXPECT_TRUE(frame.GetFrame(i).GetLocked());
    }
    const char* const kHelp[] = {"farmsummary", "pastsummary", "farmstock", "sdsummary"};
    const char* const kGrabs[] = {"summaries_farm", "summaries_pasture", "summaries_stock", "summaries_sd"};
    // Tab 0 is showing, so clicking from 3 down to 0 changes the tab at each click; counting
    // upwards, the first click would land on the tab already shown.
    for (int i = 3; i >= 0; --i) {
      SCOPED_TRACE(kTabs[i]);
      frame.GetButton(i).Click();
      EXPECT_EQ(frame.GetHelpPage(), kHelp[i]);
      const QImage grab = GrabWidget(frame, 1000, 700, kGrabs[i]);
      EXPECT_FALSE(grab.isNull());
    }
    // This click makes 1 the last choice, which is read back once the container is gone and again
    // by the next one.
    frame.GetButton(1).Click();
    for (int i = 0; i < 4; ++i) EXPECT_LE(frame.GetButton(i).width(), 150);
  }
  EXPECT_EQ(GetPersist().GetAsInt("summariesindex"), 1);
  {
    TFrameSummaries next;
    next.SetSelObject(&farm.Farm.Plan);
    EXPECT_EQ(next.GetSelIndex(), 1);
    EXPECT_EQ(next.GetHelpPage(), "pastsummary");
  }
  // With four children the valid indices are 0 to 3, so 7 names none and the help page comes out
  // empty.
  GetPersist().SetAsInt("summariesindex", 7);
  TFrameSummaries none;
  none.SetSelObject(&farm.Farm.Plan);
  EXPECT_EQ(none.GetHelpPage(), "");
  // Both choices outlive the frames, so they are reset here; otherwise a later test in the same
  // process would start from 7.
  GetPersist().SetAsInt("summariesindex", 0);
  TFrameCompareStock::RememberedChoice() = -1;
}
