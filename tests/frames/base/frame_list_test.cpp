// The list frame: its rows in one or several columns, the default selection, New, Duplicate and Delete with their
// undo steps, the enabled states, the detail frame, the stored list width and the button strip.
#include "frames/base/frame_list.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>

#include <string>
#include <vector>

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/undo_guid.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/small/panel_frame.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "support/fake_clock.h"
#include "support/fake_message_prompt.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "support/text_files.h"

#include "frames/base/demo_list_frame.h"

namespace {

// A farm that notes, at each snapshot, the last step of the undo log ("action|element", empty for none).
class TSnapshotFarm : public TFarm {
public:
  TSnapshotFarm() : TFarm(nullptr) {}
  void SaveSnapshot() override {
    const TUndoLog& log = GetUndoLog();
    // On an empty log the index is -1, and the code counts on getting null for it, which is then
    // noted as an empty string.
    const TUndoLogItem* last = log.GetItem(log.GetCount() - 1);
    LogAtSnapshot.push_back(last ? last->GetAction() + "|" + last->Element() : "");
    // The base snapshot runs after the note, so the note shows the log as the frame left it.
    TFarm::SaveSnapshot();
  }
  std::vector<std::string> LogAtSnapshot;
};

class FrameListTest : public ::testing::Test {
protected:
  FrameListTest() { SetGlobalPalette(&FPalette); }
  ~FrameListTest() override { SetGlobalPalette(nullptr); }

  // The farm's feeds, replaced by feeds of these names.
  TFeedList& Feeds(const std::vector<std::string>& ANames) {
    TFeedList& feeds = FFarm.GetFeeds();
    // Clears the list without leaving undo steps, so that preparing the feeds doesn't mix with the
    // steps a test looks for.
    feeds.ClearWithoutUndo();
    for (const std::string& name : ANames) static_cast<TFeed*>(feeds.AddItem())->SetName(name);
    return feeds;
  }
  static std::vector<std::string> Names(const TFeedList& AFeeds) {
    std::vector<std::string> names;
    for (int i = 0; i < AFeeds.GetCount(); ++i) names.push_back(AFeeds.GetFeed(i)->GetName());
    return names;
  }
  // The rows' captions, each row as its cells' captions (a row without cells as its own caption).
  static std::vector<std::vector<std::string>> Rows(const TMenuPanel& APanel) {
    // Blank cells are kept as empty strings, so the result also shows how a row is filled up.
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < APanel.Count(); ++r) {
      const TMenuPanelItem& row = *APanel.Items(r);
      std::vector<std::string> cells;
      if (!row.Any()) cells.push_back(row.GetCaption());
      for (int c = 0; c < row.Count(); ++c) cells.push_back(row.Items(c)->GetCaption());
      rows.push_back(cells);
    }
    return rows;
  }
  std::string LastStep() {
    const TUndoLogItem* last = FEnv.UndoLog().GetItem(FEnv.UndoLog().GetCount() - 1);
    return last ? last->GetAction() + "|" + last->Element() : "";
  }
  // Clicks the row (or cell) that shows the item, as the user does.
  static void Choose(TDemoListFrame& AFrame, const std::string& AName) {
    // Compares the rows' own captions, not those of cells. Selecting runs the row's event, which
    // may refresh the frame, so the count and the row are fetched anew each time. A name that
    // isn't found does nothing.
    for (int r = 0; r < AFrame.MenuPanel1->Count(); ++r)
      if (AFrame.MenuPanel1->Items(r)->GetCaption() == AName) AFrame.MenuPanel1->Items(r)->SetSelected(true);
  }
  // Gives null when there is no detail frame or when it is of another class, so tests that may
  // have none check before using it.
  TDemoPropertyFrame* Detail(TDemoListFrame& AFrame) {
    return dynamic_cast<TDemoPropertyFrame*>(AFrame.GetSubFrame());
  }

  TFarmSetEnv FEnv{false};
  TFakeClock FClock;
  TTovrelPalette FPalette;
  TFakeScreen FScreen{1920, 1080};
  TFakeMessagePrompt FPrompt;
  // Declared last and so destroyed first, while the environment with the undo log that
  // SaveSnapshot reads still exists.
  TSnapshotFarm FFarm;
};

TEST_F(FrameListTest, RowsInOneColumnOrColumnByColumn) {
  const struct {
    const char* name;
    int items;
    int columns;
    // Items run down each column first. Seven in three columns need 7 / 3 rounded up = 3 rows, so
    // F4 starts the second column; four need 2 rows, which leaves the third column blank. An empty
    // list gives no row in one column but one blank row in three.
    std::vector<std::vector<std::string>> rows;
  } kCases[] = {
      {"one column", 3, 1, {{"F1"}, {"F2"}, {"F3"}}},
      {"seven in three columns", 7, 3, {{"F1", "F4", "F7"}, {"F2", "F5", ""}, {"F3", "F6", ""}}},
      {"four in three columns", 4, 3, {{"F1", "F3", ""}, {"F2", "F4", ""}}},
      {"empty, one column", 0, 1, {}},
      {"empty, three columns", 0, 3, {{"", "", ""}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> names;
    for (int i = 1; i <= c.items; ++i) names.push_back(std::string("F") += std::to_string(i));
    Feeds(names);
    TDemoListFrame frame(nullptr, c.columns);
    frame.SetSelObject(&FFarm);
    EXPECT_EQ(Rows(*frame.MenuPanel1), c.rows);
    // Every item's row or cell carries the item, the feeds' picture and the select event.
    for (int r = 0; r < frame.MenuPanel1->Count(); ++r) {
      TMenuPanelItem& row = *frame.MenuPanel1->Items(r);
      // A row without cells is checked once, as its own cell; otherwise each of its cells is
      // checked.
      for (int k = 0; k < std::max(1, row.Count()); ++k) {
        TMenuPanelItem& cell = row.Any() ? *row.Items(k) : row;
        // Blank cells just fill up the last columns and carry no item.
        if (cell.GetCaption().empty()) continue;
        ASSERT_NE(cell.GetData(), nullptr);
        EXPECT_EQ(static_cast<TStoreObject*>(cell.GetData())->GetName(), cell.GetCaption());
        EXPECT_EQ(cell.GetImageIndex(), TDemoListFrame::kFeedImage);
        EXPECT_TRUE(static_cast<bool>(cell.OnSelect));
      }
    }
    // The frame is never shown here, so isVisible would be false in both cases; isHidden tells
    // whether the panel itself was hidden.
    EXPECT_EQ(frame.pnlClient->isHidden(), c.items == 0);
    EXPECT_EQ(frame.GetSubFrame() == nullptr, c.items == 0);
    EXPECT_EQ(frame.btnDelete11->GetEnabled(), c.items > 0);
    EXPECT_EQ(frame.btnDuplicate11->GetEnabled(), c.items > 0);
    // New has to stay possible on an empty list, where Delete and Duplicate have nothing to work
    // on.
    EXPECT_TRUE(frame.btnNew11->GetEnabled());
  }
}

TEST_F(FrameListTest, ItemsInUseAreBoldAndTheFirstOfThemIsTheDefault) {
  TFeedList& feeds = Feeds({"Hay", "Silage", "Grain", "Baleage"});
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  EXPECT_EQ(frame.GetSubObject(), feeds.GetFeed(0)) << "nothing in use: the first";

  TPlan& plan = *FFarm.GetPlan();
  // A feed counts as in use once a supplement of the plan refers to it. Here these are Grain and
  // Baleage, at positions 2 and 3.
  for (int i : {2, 3}) static_cast<TSupplement*>(plan.GetSupps().AddItem())->SetFeed(feeds.GetFeed(i));
  // The first feed is still selected and a refresh would keep it, so the selection is dropped to
  // let the default be chosen again.
  frame.NilSubObject();
  frame.Refresh();
  EXPECT_EQ(frame.GetSubObject(), feeds.GetFeed(2));
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    // Both feeds in use are bold, but just the first of them is selected.
    EXPECT_EQ(frame.MenuPanel1->Items(r)->GetBold(), r >= 2);
    EXPECT_EQ(frame.MenuPanel1->Items(r)->GetSelected(), r == 2);
  }
  // A choice stays while its item is in the list.
  Choose(frame, "Silage");
  frame.Refresh();
  EXPECT_EQ(frame.GetSubObject(), feeds.GetFeed(1));
  EXPECT_TRUE(frame.MenuPanel1->Items(1)->GetSelected());
}

TEST_F(FrameListTest, NewLogsThenSnapshotsAndTakesTheFirstFreeNumber) {
  TFeedList& feeds = Feeds({"Feed 1", "Feed 3"});
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  frame.btnNew11->Click();
  // The name takes the gap at 2, while the item itself goes to the end of the list.
  EXPECT_EQ(Names(feeds), (std::vector<std::string>{"Feed 1", "Feed 3", "Feed 2"}));
  EXPECT_EQ(frame.GetSubObject(), feeds.GetFeed(2));
  // The step is already in the log when the snapshot is taken. Duplicate and Delete do it the
  // other way round.
  EXPECT_EQ(FFarm.LogAtSnapshot, (std::vector<std::string>{"Add|Feed"}));
  EXPECT_EQ(LastStep(), "Add|Feed");
  ASSERT_NE(Detail(frame), nullptr);
  EXPECT_EQ(Detail(frame)->GetSelObject(), feeds.GetFeed(2));
  EXPECT_TRUE(FPrompt.Shown().empty());
}

TEST_F(FrameListTest, DuplicateSnapshotsThenLogsAndCopiesWithAFreshIdentity) {
  TFeedList& feeds = Feeds({"Feed 1", "Feed 2", "Feed 3"});
  // A value away from the default, to show that the copy takes over the data and not just a name.
  feeds.GetFeed(2)->SetUnitSize(42);
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  Choose(frame, "Feed 3");
  // Leaves the log without a last step. The empty entry expected below then shows that the
  // snapshot came before the Duplicate step.
  FEnv.UndoLog().Ratify();
  frame.itmDuplicate->trigger();
  ASSERT_EQ(feeds.GetCount(), 4);
  const TFeed& copy = *feeds.GetFeed(3);
  EXPECT_EQ(copy.GetName(), "Feed 4");
  EXPECT_FLOAT_EQ(copy.GetUnitSize(), 42);
  // The copy must not share the lifetime identity of its source, or the two could not be told
  // apart by it.
  EXPECT_NE(copy.GetLifetimeID().GetGUID()->GetAsString(), feeds.GetFeed(2)->GetLifetimeID().GetGUID()->GetAsString());
  EXPECT_EQ(frame.GetSubObject(), &copy);
  EXPECT_EQ(FFarm.LogAtSnapshot, (std::vector<std::string>{""})) << "the snapshot comes before the step";
  // The step names the feed that was copied, not the new Feed 4.
  EXPECT_EQ(LastStep(), "Duplicate|Feed 3");
  EXPECT_TRUE(FPrompt.Shown().empty());
}

TEST_F(FrameListTest, DeleteSelectsTheItemNowAtItsPlace) {
  const struct {
    const char* name;
    std::vector<std::string> feeds;
    const char* deleted;
    const char* selected;  // empty for none
  } kCases[] = {
      {"in the middle", {"A", "B", "C"}, "B", "C"},
      {"the last", {"A", "B", "C"}, "C", "B"},
      {"the only one", {"A"}, "A", ""},
  };
  // The position is kept where possible: without B at 1, C moves up to 1 and is selected. Without
  // C at 2 there is nothing at 2, so the new last one, B, is taken. After the only feed nothing is
  // left to select.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFeedList& feeds = Feeds(c.feeds);
    // The farm outlives the cases while the frame is made anew, so the notes of the case before
    // must go.
    FFarm.LogAtSnapshot.clear();
    TDemoListFrame frame;
    frame.SetSelObject(&FFarm);
    Choose(frame, c.deleted);
    // Clears the last step, so what the snapshot notes can't come from an earlier case.
    FEnv.UndoLog().Ratify();
    frame.btnDelete11->Click();
    EXPECT_EQ(feeds.GetCount(), static_cast<int>(c.feeds.size()) - 1);
    ASSERT_EQ(FFarm.LogAtSnapshot.size(), 1u);
    EXPECT_NE(FFarm.LogAtSnapshot[0], std::string("Delete|") + c.deleted) << "the snapshot comes before the step";
    EXPECT_EQ(LastStep(), std::string("Delete|") + c.deleted);
    // Tests the first character, so an empty name leads to the branch without a selection.
    if (*c.selected) {
      ASSERT_NE(frame.GetSubObject(), nullptr);
      EXPECT_EQ(frame.GetSubObject()->GetName(), c.selected);
      EXPECT_EQ(Detail(frame)->GetSelObject(), frame.GetSubObject());
    } else {
      EXPECT_EQ(frame.GetSubObject(), nullptr);
      EXPECT_EQ(frame.GetSubFrame(), nullptr);
      EXPECT_TRUE(frame.pnlClient->isHidden());
      EXPECT_FALSE(frame.btnDelete11->GetEnabled());
    }
  }
  EXPECT_TRUE(FPrompt.Shown().empty());
}

TEST_F(FrameListTest, UndoThroughTheFarmRestoresTheListAndNilSubObjectFreesTheDetail) {
  TFeedList& feeds = Feeds({"Feed 1", "Feed 2"});
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  // The clock is moved on both before and after New, so that step lies apart in time from the
  // preparation and from the undo.
  FClock.AdvanceSeconds(10);
  const double before = FClock.Now();
  frame.btnNew11->Click();
  ASSERT_EQ(feeds.GetCount(), 3);
  FClock.AdvanceSeconds(10);
  // Goes back to the moment just ahead of the click, which takes the third feed out of the list
  // again.
  FFarm.Undo(before);
  EXPECT_EQ(Names(feeds), (std::vector<std::string>{"Feed 1", "Feed 2"}));
  // The undo changed the list beneath the frame, whose selection was the feed that is now gone.
  // Dropping it also frees the detail frame; the refresh below then picks the default.
  frame.NilSubObject();
  EXPECT_EQ(frame.GetSubObject(), nullptr);
  EXPECT_EQ(frame.GetSubFrame(), nullptr);
  EXPECT_TRUE(frame.pnlClient->isHidden());
  frame.Refresh();
  EXPECT_EQ(frame.GetSubObject(), feeds.GetFeed(0));
}

TEST_F(FrameListTest, LockedFramesAndItemsThatMayNotBeDeleted) {
  TFeedList& feeds = Feeds({"Hay", "Pasture"});
  // A system feed may be duplicated but not deleted.
  feeds.GetFeed(1)->SetSystem(true);
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  EXPECT_EQ(frame.btnNew11->GetCaption(), "New Feed");
  EXPECT_EQ(frame.btnNew11->toolTip().toStdString(), "New Feed");
  EXPECT_EQ(frame.itmNew->text().toStdString(), "New Feed");
  EXPECT_FALSE(frame.btnNew11->GetGlyph().isNull());
  EXPECT_EQ(frame.btnDelete11->GetCaption(), "Delete");
  EXPECT_EQ(frame.btnDelete11->toolTip().toStdString(), "Delete Feed");
  EXPECT_EQ(frame.btnDuplicate11->GetCaption(), "Duplicate");
  EXPECT_EQ(frame.btnDuplicate11->toolTip().toStdString(), "Duplicate Feed");
  for (QAction* output : {frame.actPrintPreview, frame.actCopyImage, frame.actExportCSV, frame.actCopyText})
    EXPECT_FALSE(output->isEnabled());
  EXPECT_TRUE(frame.btnPrint11->isHidden());

  const struct {
    const char* name;
    bool locked;
    const char* item;
    bool add, duplicate, remove;
  } kCases[] = {
      {"open, a feed", false, "Hay", true, true, true},
      {"open, a system feed", false, "Pasture", true, true, false},
      {"locked", true, "Hay", false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The lock is set before the choice, so the enabled states are checked after both have taken
    // effect. A locked frame still lets the user pick an item.
    frame.SetLocked(c.locked);
    Choose(frame, c.item);
    EXPECT_EQ(frame.btnNew11->GetEnabled(), c.add);
    EXPECT_EQ(frame.btnDuplicate11->GetEnabled(), c.duplicate);
    EXPECT_EQ(frame.btnDelete11->GetEnabled(), c.remove);
    // The popup items must agree with the buttons, as both start the same commands.
    EXPECT_EQ(frame.itmNew->isEnabled(), c.add);
    EXPECT_EQ(frame.itmDuplicate->isEnabled(), c.duplicate);
    EXPECT_EQ(frame.itmDelete->isEnabled(), c.remove);
    // The lock is handed on to the detail frame, so a locked list doesn't leave its detail open to
    // editing.
    EXPECT_EQ(frame.GetSubFrame()->GetLocked(), c.locked);
  }
  EXPECT_FALSE(frame.itmRename->isVisible());
}

TEST_F(FrameListTest, TheDetailFrameIsMadeOnceAndFollowsTheSelection) {
  // The function below captures nothing, so the count and the owner it writes to have to be
  // static.
  static int made = 0;
  static QWidget* owner = nullptr;
  static const TViewFrameClass kCounting{"TCountingDetail", [](QWidget* AOwner) {
                                           ++made;
                                           owner = AOwner;
                                           return new TDemoPropertyFrame(AOwner);
                                         }};
  TFeedList& feeds = Feeds({"Hay", "Silage"});
  TDemoListFrame frame;
  // The class and the help event are set before an object is selected, because that selection
  // makes the detail frame and passes the event on to it.
  frame.SetSubFrameClass(kCounting);
  frame.OnHelp = [](TFrameDisplay&, const std::string&) {};
  frame.SetSelObject(&FFarm);
  ASSERT_EQ(made, 1);
  EXPECT_EQ(owner, &frame);
  TDemoPropertyFrame& detail = *Detail(frame);
  // The frame is the owner given at creation, but the detail ends up inside the client panel.
  EXPECT_EQ(detail.parentWidget(), frame.pnlClient);
  EXPECT_TRUE(static_cast<bool>(detail.OnHelp));
  EXPECT_EQ(detail.GetSelObject(), feeds.GetFeed(0));

  Choose(frame, "Silage");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Detail(frame), &detail);
  EXPECT_EQ(detail.GetSelObject(), feeds.GetFeed(1));
  // Read just before the refresh, so the check counts this one refresh whatever came before.
  const int refreshes = detail.Refreshes;
  frame.Refresh();
  EXPECT_EQ(detail.Refreshes, refreshes + 1) << "the same item still refreshes the detail";
  const int tidyUps = detail.TidyUps;
  frame.TidyUp();
  EXPECT_EQ(detail.TidyUps, tidyUps + 1);

  // The derived page's New runs from the button and from the popup item.
  frame.btnNew11->Click();
  frame.itmNew->trigger();
  EXPECT_EQ(frame.Adds, 2);
  // Neither Hay nor Silage uses a number, so the two new feeds start at 1.
  EXPECT_EQ(Names(feeds), (std::vector<std::string>{"Hay", "Silage", "Feed 1", "Feed 2"}));
  EXPECT_EQ(made, 1);
}

TEST_F(FrameListTest, TheListWidthIsStoredUnderThePageNameAndTheButtonStripFitsItsButtons) {
  Feeds({"Hay"});
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  EXPECT_EQ(frame.Splitter2->width(), 4);
  const struct {
    int moved;
    int restored;
  } kCases[] = {{240, 240}, {5, 20}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.moved);
    frame.MenuPanel1->SetWidth(c.moved);
    // Calls the splitter's event directly, in place of a drag with the mouse, and that stores the
    // width.
    frame.Splitter2->OnMoved(*frame.Splitter2);
    const std::string stored = std::string("[FEEDS]\nmargin=") + std::to_string(c.moved) + "\n";
    EXPECT_EQ(ReadText(GetProductInfo().AppDir() + "/forms.ini"), stored);
    // Moves the list to a third width first, so the width checked below must have come back from
    // the store.
    frame.MenuPanel1->SetWidth(100);
    frame.Refresh();
    // A width of 5 is stored as it is but comes back as 20, so the lower limit applies on reading.
    EXPECT_EQ(frame.MenuPanel1->width(), c.restored);
  }

  frame.RefreshScale();
  // Three buttons of 100 and 2 pixels more. At text size 10 each button grows by 1.25 to 125, and
  // the strip has to follow, to 377.
  EXPECT_EQ(frame.pnlButtons11->width(), 3 * 100 + 2);
  GetPersist().SetScreenText(10);
  frame.RefreshScale();
  EXPECT_EQ(frame.btnNew11->width(), 125);
  EXPECT_EQ(frame.pnlButtons11->width(), 3 * 125 + 2);
}

TEST_F(FrameListTest, TheTableTabsFollowTheTableSwitch) {
  Feeds({"Hay"});
  TDemoListFrame frame;
  EXPECT_EQ(frame.QuorReport->parentWidget(), frame.TabSheetTable);
  EXPECT_EQ(frame.QuorReport->Paging(), rpNone);
  EXPECT_TRUE(frame.GetEditable());
  frame.SetSelObject(&FFarm);
  EXPECT_FALSE(frame.PageControl1->isTabVisible(1));
  // The switch shows in the tabs after the refresh that follows it, in both directions.
  frame.SetHasTable(true);
  frame.Refresh();
  frame.PageControl1->setCurrentIndex(1);
  // This refresh must leave the user on the table tab.
  frame.Refresh();
  EXPECT_TRUE(frame.PageControl1->isTabVisible(0));
  EXPECT_TRUE(frame.PageControl1->isTabVisible(1));
  EXPECT_EQ(frame.PageControl1->currentIndex(), 1);
  // Tab visibility in a QTabWidget is separate from whether the widget itself is hidden, so both
  // tabs can be switched on while the control is not shown.
  EXPECT_TRUE(frame.PageControl1->isHidden());
  frame.SetHasTable(false);
  frame.Refresh();
  EXPECT_FALSE(frame.PageControl1->isTabVisible(1));
  // The table tab was current when it went away, so the control has to fall back to the first tab.
  EXPECT_EQ(frame.PageControl1->currentIndex(), 0);
}

TEST_F(FrameListTest, TheListBesideItsDetail) {
  Feeds({"Hay", "Silage", "Grain", "Baleage"});
  TPlan& plan = *FFarm.GetPlan();
  // Puts Silage in use, so the picture has one bold row and that row is selected.
  static_cast<TSupplement*>(plan.GetSupps().AddItem())->SetFeed(FFarm.GetFeeds().GetFeed(1));
  TDemoListFrame frame;
  frame.SetSelObject(&FFarm);
  const QImage grab = GrabWidget(frame, 720, 420, "frame_list_feeds");
  const QPoint list = frame.MenuPanel1->mapTo(&frame, QPoint(0, 0));
  // One pixel in from the left edge of the splitter, which is 4 wide, and 40 down.
  const QPoint splitter = frame.Splitter2->mapTo(&frame, QPoint(1, 40));
  EXPECT_EQ(frame.MenuPanel1->width(), 150) << "no stored width: the settings store's default";
  EXPECT_EQ(PixelAt(grab, splitter.x(), splitter.y()), kLight);
  // The list's background in the palette's list-view face, below the rows.
  const QColor listFace = ToQColor(FPalette.ListView().Face());
  // The square holds 100 × 100 = 10000 pixels, so more than nine tenths must have the list's face;
  // the rest leaves room for small differences in drawing.
  EXPECT_GT(CountPixels(grab, QRect(list.x() + 2, list.y() + 200, 100, 100), listFace), 9000);
  // The detail page stands right of the splitter.
  EXPECT_GT(Detail(frame)->mapTo(&frame, QPoint(0, 0)).x(), splitter.x());
}

}  // namespace
