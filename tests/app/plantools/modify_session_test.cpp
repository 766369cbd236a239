#include "app/plantools/modify_session.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "analysis/modify/modify.h"
#include "analysis/modify/modify_object.h"
#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/modify_dialog_scene.h"

namespace modify_session_test {

// Row ticks and the selected row, as the dialog's list holds them.
struct TRows {
  std::vector<bool> Checks;
  int Selected = 0;
};

TEST(ModifySession, BeginAddsOneRatifiedEntryAndHoldsTheChangeNoticeUntilEnd) {
  TModifyDialogScene scene;
  TUndoLog& log = scene.Env.UndoLog();
  const int entries = log.GetRatifiedCount();
  {
    TModifySession session(scene.Plan(), TModifyKind::mkLwt);
    ASSERT_TRUE(session.Begin());
    EXPECT_TRUE(scene.Prompt.Shown().empty());
    ASSERT_EQ(log.GetRatifiedCount(), entries + 1);
    EXPECT_EQ(log.GetLastRatifiedMessage(), "Edit Reduce Live Weights");
    ASSERT_NE(session.GetTool(), nullptr);
    EXPECT_EQ(session.GetTool()->Count(), 11);
    scene.Plan().GetCovers().SetMassOn(static_cast<int>(EncodeDate(2028, 1, 10)), 1500);  // outside the display
    scene.Settle();
    EXPECT_EQ(scene.Notices, 0);
    session.End();
    EXPECT_EQ(scene.Notices, 1);
    scene.Settle();
    EXPECT_EQ(scene.Notices, 1);
  }
  EXPECT_EQ(scene.Notices, 1);
}

TEST(ModifySession, TheCoversQuestionDeletesTheFarmLogOrEndsBeforeTheDialog) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    TModifyDialogScene scene;
    scene.Plan().GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 10, 15)), 1500);
    TCoverLog& block = scene.Plan().GetPastoralBlocks().GetBlock(0)->GetCovers();
    block.SetMassOn(static_cast<int>(EncodeDate(2026, 11, 15)), 1700);
    const int covers = scene.Covers();
    const int blockCovers = block.GetCount();
    ASSERT_GT(covers, 0);
    const std::string stream = scene.Tagged();
    scene.Prompt.Answer(ok ? TPromptButton::OK : TPromptButton::Cancel);
    TModifySession session(scene.Plan(), TModifyKind::mkLwt);
    EXPECT_EQ(session.Begin(), ok);
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text, "Warning: Actual covers will be deleted.");
    EXPECT_EQ(scene.Prompt.Shown()[0].Kind, TPromptKind::Warning);
    EXPECT_EQ(scene.Covers(), ok ? 0 : covers);
    EXPECT_EQ(block.GetCount(), blockCovers);  // a block's own records stay
    EXPECT_EQ(session.GetTool() != nullptr, ok);
    if (!ok) {
      EXPECT_EQ(scene.Tagged(), stream);
    }
    // The entry stays either way, so that Undo can bring the covers back.
    EXPECT_EQ(scene.Env.UndoLog().GetLastRatifiedMessage(), "Edit Reduce Live Weights");
  }
}

TEST(ModifySession, MultipleChoiceTicksFollowTheRowsAndGoFollowsAnySelected) {
  TModifyDialogScene scene;
  TModifySession session(scene.Plan(), TModifyKind::mkLwt);
  ASSERT_TRUE(session.Begin());
  EXPECT_EQ(session.ReadyHelp(),
            "Select mobs to be reduced by ticking the boxes, then click the Go button.\r"
            "(right-click on the list to select all).");
  EXPECT_TRUE(session.GetMobTool());
  TRows rows;
  session.ListClick(rows.Checks, rows.Selected);
  EXPECT_EQ(rows.Checks, std::vector<bool>(11, false));
  EXPECT_EQ(session.GetSelected(), 0);
  EXPECT_FALSE(session.GoEnabled());
  rows.Checks[3] = true;
  session.ListClick(rows.Checks, rows.Selected);
  EXPECT_TRUE(session.GetTool()->GetItem(3)->GetSelected());
  EXPECT_TRUE(session.GoEnabled());
  // The enterprise commands reach the mobs of the selected row's enterprise only.
  const std::string enterprise = session.EnterpriseName(rows.Selected);
  ASSERT_FALSE(enterprise.empty());
  session.SetEnterprise(rows.Checks, rows.Selected, true);
  int ticked = 0;
  for (int i = 0; i < 11; ++i) {
    const bool same = session.EnterpriseName(i) == enterprise;
    if (same) {
      EXPECT_TRUE(rows.Checks[static_cast<size_t>(i)]) << i;
    }
    ticked += rows.Checks[static_cast<size_t>(i)];
  }
  EXPECT_LT(ticked, 11);
  session.SetAll(rows.Checks, rows.Selected, false);
  EXPECT_FALSE(session.GoEnabled());
  session.SetAll(rows.Checks, rows.Selected, true);
  EXPECT_EQ(rows.Checks, std::vector<bool>(11, true));
  rows.Selected = -1;
  session.ListClick(rows.Checks, rows.Selected);
  EXPECT_EQ(session.GetSelected(), -1);
  session.SetEnterprise(rows.Checks, rows.Selected, false);  // nothing without a selected row
  EXPECT_EQ(rows.Checks, std::vector<bool>(11, true));
}

TEST(ModifySession, SingleChoiceKeepsTheSelectedRowTickedAndOneRowOnly) {
  TModifyDialogScene scene;
  TModifySession session(scene.Plan(), TModifyKind::mkSupp);
  ASSERT_TRUE(session.Begin());
  EXPECT_FALSE(session.GetMultiple());
  EXPECT_FALSE(session.GetMobTool());
  ASSERT_GE(session.GetTool()->Count(), 2);
  TRows rows;
  session.ListClick(rows.Checks, rows.Selected);
  EXPECT_TRUE(rows.Checks[0]);
  EXPECT_TRUE(session.GoEnabled());  // a feed and 100 %
  EXPECT_EQ(session.WorkingHelp(), "Working...");
  // Ticking a second row moves the selection there and unticks the first.
  rows.Checks[1] = true;
  session.ListClick(rows.Checks, rows.Selected);
  EXPECT_EQ(rows.Selected, 1);
  EXPECT_FALSE(rows.Checks[0]);
  EXPECT_TRUE(rows.Checks[1]);
  EXPECT_FALSE(session.GetTool()->GetItem(0)->GetSelected());
  // The enterprise commands are the mob tools' only.
  session.SetEnterprise(rows.Checks, rows.Selected, true);
  EXPECT_FALSE(rows.Checks[0]);
  // Unticking the selected row does not take: it stays ticked.
  rows.Checks[1] = false;
  session.ListClick(rows.Checks, rows.Selected);
  EXPECT_TRUE(rows.Checks[1]);
  EXPECT_EQ(session.GetSelected(), 1);
}

// Cancel after a finished search and during a running one: the farm's tagged stream is as before the menu command,
// the deleted covers are back, the entries made since are gone and the window hears once.
TEST(ModifySession, CancelRestoresTheFarmByteForByteAndTheUndoLog) {
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running);
    TModifyDialogScene scene(false);
    scene.Plan().GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 10, 15)), 1500);
    scene.Settle();
    scene.Notices = 0;
    const std::string stream = scene.Tagged();
    const int entries = scene.Env.UndoLog().GetCount();
    scene.Prompt.Answer(TPromptButton::OK);
    TModifySession session(scene.Plan(), TModifyKind::mkLwt);
    ASSERT_TRUE(session.Begin());
    TRows rows;
    session.ListClick(rows.Checks, rows.Selected);
    for (int i = 0; i < session.GetTool()->Count(); ++i)
      rows.Checks[static_cast<size_t>(i)] = session.GetTool()->GetItem(i)->GetName().ends_with(": Ewes");
    session.ListClick(rows.Checks, rows.Selected);
    ASSERT_TRUE(session.GoEnabled());
    std::atomic<int> passes{0};
    // Stopped after two passes, the search ends as a finished one does; the running case cancels at that point.
    session.GetTool()->SetOnProgress([&](TModify& ATool) {
      if (++passes == 2 && !running) ATool.RequestStop();
    });
    session.Go();
    EXPECT_TRUE(session.GetRunning());
    EXPECT_FALSE(session.CanClose());
    if (running) {
      while (passes < 2 && session.GetTool()->GetRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      session.GetTool()->Join();
      session.Finished();
      EXPECT_TRUE(session.GetFinished());
      EXPECT_TRUE(session.CanClose());
      // The ticks are frozen once the search has run.
      std::vector<bool> none(rows.Checks.size(), false);
      session.ListClick(none, rows.Selected);
      EXPECT_EQ(none, rows.Checks);
      // The search changed the farm. (While it runs, its thread has the farm: writing it here would race with it.)
      EXPECT_NE(scene.Tagged(), stream);
    }
    session.Cancel();
    EXPECT_FALSE(session.GetRunning());
    session.End();
    EXPECT_EQ(scene.Tagged(), stream);
    EXPECT_EQ(scene.Env.UndoLog().GetCount(), entries);
    scene.Settle();
    EXPECT_EQ(scene.Notices, 1);
  }
}

TEST(ModifySession, OKKeepsTheChangesAndMarksThePlanOptimised) {
  TModifyDialogScene scene(false);
  TModifySession session(scene.Plan(), TModifyKind::mkLwt);
  ASSERT_TRUE(session.Begin());
  TRows rows;
  session.SetAll(rows.Checks, rows.Selected, true);
  session.GetTool()->SetOnProgress([](TModify& ATool) { ATool.RequestStop(); });
  session.Go();
  session.GetTool()->Join();
  session.Finished();
  EXPECT_EQ(session.FinishedHelp(), std::string(scene.DisplayFeasible() ? "The farm is now feasible."
                                                                         : "The farm is still not feasible.") +
                                        " Click OK to keep the changes, or Cancel to undo them.");
  const std::string changed = scene.Tagged();
  session.OK();
  EXPECT_EQ(scene.Plan().GetJustOptimised(), scene.DisplayFeasible());
  session.End();
  EXPECT_EQ(scene.Tagged(), changed);
  EXPECT_EQ(scene.Notices, 1);
}

}  // namespace modify_session_test
