// The feeds page: the class-grouped list beside the selected feed's sheet, the New, Duplicate and Duplicate as Bought
// Feed commands with their undo steps, which commands each feed and the lock allow, the empty database and the
// exported table.
#include "frames/properties/feeds/frame_feeds.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/persist/undo_guid.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/properties/feeds/feed_scene.h"
#include "frames/properties/feeds/frame_feed.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "support/golden_text.h"
#include "support/qt/widget_grab.h"

namespace {

// Drives one feeds page against a scene farm and checks what the page shows, what it changes in
// the model and what it writes to the undo log. The constructor selects the farm, so each test
// starts with the list filled and a feed chosen. A test then picks a list row or calls a command,
// and reads the outcome back through the helpers: the rows as text, the selected feed, the last
// undo step. Feeds added straight to the model need a Refresh before the page is read. Row numbers
// in the tests count dividers too, so they shift when a feed joins an earlier block.
class FrameFeedsTest : public ::testing::Test {
protected:
  FrameFeedsTest() {
    Frame.SetSelObject(&S.Farm);
  }

  // The list's rows as text: "-" for a divider, "*" before a bold caption, "[...]" around the selected one.
  std::vector<std::string> Rows() {
    // The bold star goes on before the brackets, so a selected bold row reads "[*Hay]" and a
    // selected plain one "[Feed Crop 2]".
    std::vector<std::string> rows;
    for (int i = 0; i < Frame.MenuPanel1->Count(); ++i) {
      const TMenuPanelItem& row = *Frame.MenuPanel1->Items(i);
      if (row.GetStyle() == isDivider) {
        rows.push_back("-");
        continue;
      }
      std::string text = (row.GetBold() ? "*" : "") + row.GetCaption();
      rows.push_back(row.GetSelected() ? "[" + text + "]" : text);
    }
    return rows;
  }
  // Gives null when nothing is selected or the selected object is not a feed, so tests assert on
  // it before following the pointer.
  TFeed* Selected() { return dynamic_cast<TFeed*>(Frame.GetSubObject()); }
  // Needs at least one undo entry: on an empty log the index would be -1.
  const TUndoLogItem& LastStep() { return *S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1); }
  std::string Guid(const TFeed& AFeed) { return AFeed.GetLifetimeID().GetGUID()->GetAsString(); }

  // Declared before the page because members are built in order and destroyed in reverse: the
  // scene's farm exists when the constructor selects it and outlives the page that refers to it.
  TFeedScene S;
  TFrameFeeds Frame;
};

// Class by class, a divider before each block, by upper-case caption within; the first feed in use is selected and
// shown in the sheet.
TEST_F(FrameFeedsTest, ListsTheFeedsByClassAndShowsTheSelectedOne) {
  // The lower-case name tests the ordering: by plain character codes "baleage" would come after
  // "Hay", but by upper-case caption it comes first. Hay must also stay selected although it is no
  // longer the first row.
  S.Farm.GetFeeds().AddFeed("baleage", fcConserved, "bales", 600, 45, 10, 80, 70, 50, 0, 50, 0, 0, 0, 0);
  Frame.Refresh();
  EXPECT_EQ(Frame.Title().GetPageName(), "Feeds");
  EXPECT_EQ(Frame.Title().UID, 272);
  EXPECT_EQ(Frame.btnNew11->GetCaption(), "New Feed");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"-", "baleage", "[*Hay]", "-", "Wheat", "-", "*Feed Crop 1", "-", "Kale",
                                              "-", "Barley", "-", "Calf Meal", "Colostrum/Milk"}));
  auto* sheet = dynamic_cast<TFrameFeed*>(Frame.GetSubFrame());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetFeed(), S.Hay);

  std::vector<std::string> dropDown, popup;
  for (QAction* action : Frame.mnuNewFeed->actions()) dropDown.push_back(action->text().toStdString());
  // Hidden actions are skipped, so the expected list is what a user would see. The two menus order
  // the classes differently: Cash Crop is second in the drop-down and fourth here.
  for (QAction* action : Frame.mnuList->actions())
    if (action->isVisible()) popup.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  EXPECT_EQ(dropDown, (std::vector<std::string>{"Pasture Conserved", "Cash Crop", "Harvested Crop", "Grazed Crop",
                                                "Bought Feed", "Calf Feed"}));
  EXPECT_EQ(popup, (std::vector<std::string>{"New Pasture Conserved", "New Harvested Crop", "New Grazed Crop",
                                             "New Cash Crop", "New Bought Feed", "New Calf Feed", "-", "Duplicate",
                                             "Duplicate as Bought Feed", "Delete"}));

  // Choosing a row shows its feed.
  Frame.ItemSelect(Frame.MenuPanel1->Items(8));
  // Row 8 is Kale once baleage is in: divider 0, baleage 1, Hay 2, divider 3, Wheat 4, divider 5,
  // Feed Crop 1 at 6, divider 7. The sheet pointer from before the selection is used again, so the
  // page has to switch the feed within the same sheet.
  EXPECT_EQ(sheet->GetFeed(), S.Kale);
  const QImage image = GrabWidget(Frame, 720, 620, "frame_feeds");
  const QPoint sheetAt = sheet->mapTo(&Frame, QPoint(sheet->width() / 2, 4));
  // Compares a point just inside the sheet's top edge with the page's lower-left corner; equal
  // colours would suggest that the sheet was not painted.
  EXPECT_NE(PixelAt(image, sheetAt.x(), sheetAt.y()), PixelAt(image, 5, image.height() - 5));
}

TEST_F(FrameFeedsTest, NewFeedsAreNumberedByClassAndSelected) {
  Frame.NewFeedCrop();
  TFeed* crop = Selected();
  ASSERT_NE(crop, nullptr);
  // The scene already holds Feed Crop 1, so the next number is 2.
  EXPECT_EQ(crop->GetName(), "Feed Crop 2");
  EXPECT_EQ(crop->GetFeedClass(), fcFeed);
  EXPECT_TRUE(crop->GetPostHarvest());
  EXPECT_EQ(LastStep().GetAction(), "Add");
  EXPECT_EQ(LastStep().Element(), "Feed Crop");
  EXPECT_EQ(Rows()[5], "*Feed Crop 1");
  EXPECT_EQ(Rows()[6], "[Feed Crop 2]");
  EXPECT_EQ(dynamic_cast<TFrameFeed*>(Frame.GetSubFrame())->GetFeed(), crop);

  // The cases run in turn on one page, so each starts with the feeds added before it. The number
  // follows the name, not the count of feeds in the class: Hay is already a conserved feed, yet
  // the first new one is "Conservation 1".
  const struct {
    void (TFrameFeeds::*command)();
    const char* name;
    TFeedClass feedClass;
    bool postHarvest;
  } kCases[] = {{&TFrameFeeds::NewConservation, "Conservation 1", fcConserved, true},
                {&TFrameFeeds::NewCashCrop, "Cash Crop 1", fcCashCrop, false},
                {&TFrameFeeds::NewForageCrop, "Forage Crop 1", fcForage, false},
                {&TFrameFeeds::NewBoughtFeed, "Bought Feed 1", fcBought, false},
                {&TFrameFeeds::NewCalfFeed, "Calf Feed 1", fcCalfFeed, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    (Frame.*c.command)();
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetName(), c.name);
    EXPECT_EQ(Selected()->GetFeedClass(), c.feedClass);
    EXPECT_EQ(Selected()->GetPostHarvest(), c.postHarvest);
  }
}

TEST_F(FrameFeedsTest, DuplicatesKeepOrClearTheBuiltInFlag) {
  // Hay is marked built-in first so that the copy's flag tells something: Duplicate as Bought Feed
  // carries it over, while the plain duplicate further down clears it.
  S.Hay->SetSystem(true);
  Frame.ItemSelect(Frame.MenuPanel1->Items(1));
  ASSERT_EQ(Selected(), S.Hay);
  Frame.DuplicateAsBoughtFeedClick();
  TFeed* copy = Selected();
  ASSERT_NE(copy, S.Hay);
  EXPECT_EQ(copy->GetName(), "Hay Bought");
  EXPECT_EQ(copy->GetFeedClass(), fcBought);
  EXPECT_FALSE(copy->GetPostHarvest());
  EXPECT_TRUE(copy->GetSystem());
  EXPECT_NE(Guid(*copy), Guid(*S.Hay));
  EXPECT_EQ(LastStep().GetAction(), "Duplicate");
  EXPECT_EQ(LastStep().Element(), "Hay as Bought Feed");
  // The copy leaves Hay's block and joins the bought feeds, sorted after Barley. Rows 0 to 9
  // therefore keep their places, and the later selections by row still hit Hay at 1 and Barley at
  // 9.
  EXPECT_EQ(Rows()[9], "Barley");
  EXPECT_EQ(Rows()[10], "[Hay Bought]");

  // Hay has to be selected again because the command moved the selection to the copy. With "Hay
  // Bought" taken, the second copy gets the suffix 2.
  Frame.ItemSelect(Frame.MenuPanel1->Items(1));
  Frame.DuplicateAsBoughtFeedClick();
  EXPECT_EQ(Selected()->GetName(), "Hay Bought 2");

  // The plain duplicate of a built-in feed can be deleted.
  Frame.ItemSelect(Frame.MenuPanel1->Items(9));
  ASSERT_EQ(Selected(), S.Barley);
  EXPECT_FALSE(Frame.btnDelete11->GetEnabled());
  Frame.DuplicateItem(nullptr);
  ASSERT_NE(Selected(), S.Barley);
  EXPECT_EQ(Selected()->GetFeedClass(), fcBought);
  EXPECT_FALSE(Selected()->GetSystem());
  EXPECT_NE(Guid(*Selected()), Guid(*S.Barley));
  EXPECT_TRUE(Frame.btnDelete11->GetEnabled());
}

// Which commands the selected feed and the lock leave on.
TEST_F(FrameFeedsTest, CommandsFollowTheFeedsClassAndTheLock) {
  // Each row rules out something different: a calf feed can be deleted but not duplicated, a
  // bought feed has no use for a bought copy, and being built-in or fed blocks deletion. Kale
  // appears twice, so the lock alone accounts for the difference between its two rows.
  const struct {
    const char* name;
    TFeed* feed;
    bool locked;
    bool remove, duplicate, duplicateAsBought, newFeed;
  } kCases[] = {
      {"calf feed", S.CalfMeal, false, true, false, false, true},
      {"bought built-in feed", S.Barley, false, false, true, false, true},
      {"fed feed", S.Hay, false, false, true, true, true},
      {"forage crop", S.Kale, false, true, true, true, true},
      {"locked", S.Kale, true, false, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Frame.SetLocked(c.locked);
    // Finds the row by the feed pointer it carries, which spares the cases from depending on row
    // numbers.
    for (int i = 0; i < Frame.MenuPanel1->Count(); ++i)
      if (Frame.MenuPanel1->Items(i)->GetData() == c.feed) Frame.ItemSelect(Frame.MenuPanel1->Items(i));
    // Stops the test if the feed had no row, since the checks below would otherwise read the
    // previous case's selection.
    ASSERT_EQ(Selected(), c.feed);
    EXPECT_EQ(Frame.btnDelete11->GetEnabled(), c.remove);
    EXPECT_EQ(Frame.itmDelete->isEnabled(), c.remove);
    EXPECT_EQ(Frame.btnDuplicate11->GetEnabled(), c.duplicate);
    EXPECT_EQ(Frame.itmDuplicate->isEnabled(), c.duplicate);
    EXPECT_EQ(Frame.itmDuplicateAsBought->isEnabled(), c.duplicateAsBought);
    EXPECT_EQ(Frame.btnNew11->GetEnabled(), c.newFeed);
    for (QAction* item : Frame.itmPopNew) EXPECT_EQ(item->isEnabled(), c.newFeed);
    EXPECT_EQ(Frame.GetSubFrame()->GetLocked(), c.locked);
  }
}

TEST_F(FrameFeedsTest, AnEmptyFeedDatabaseShowsNoSheet) {
  // The page has already shown the scene's farm, so switching to a farm without feeds also proves
  // that the old sheet and selection are dropped.
  TFarm& empty = S.Env.Set().AddFarm();
  Frame.SetSelObject(&empty);
  EXPECT_EQ(Frame.MenuPanel1->Count(), 0);
  EXPECT_EQ(Frame.GetSubFrame(), nullptr);
  EXPECT_EQ(Frame.GetSubObject(), nullptr);
  EXPECT_FALSE(Frame.btnDuplicate11->GetEnabled());
  // Called directly, past the disabled button, so the command itself has to cope with having no
  // selected feed.
  Frame.DuplicateAsBoughtFeedClick();
  EXPECT_EQ(empty.GetFeeds().GetCount(), 0);
}

// The exported table: two header rows, one row per feed in class order, zeros blank.
TEST_F(FrameFeedsTest, ExportsTheFeedsTable) {
  // The region is set before the refresh so that the exported table is built for the region the
  // stored text was made for.
  S.Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  Frame.Refresh();
  ExpectGolden(Frame.GetCSV(), "frames/feeds_table.csv");
}

// Each class is one boxed block of the table: a border where the class changes and below the last row, none inside.
TEST_F(FrameFeedsTest, TheTableBoxesEachClass) {
  S.Farm.GetFeeds().AddFeed("Baleage", fcConserved, "bales", 600, 45, 10, 80, 70, 50, 0, 50, 0, 0, 0, 0);
  Frame.Refresh();
  TQuorReportBand& data = Frame.QuorReport->GetGroups(0).Data();
  ASSERT_EQ(data.RowCount(), 8);
  // Asks the report's cell handler for one cell and reads its borders, so nothing has to be
  // painted. Column 3 stands for the whole row.
  const auto borders = [&](int ARow) {
    TReportCell cell(Frame.QuorReport);
    cell.SetBandType(btData);
    cell.SetCol(3);
    cell.SetRow(ARow);
    data.Events().OnGetCell(*Frame.QuorReport, cell);
    return std::string(cell.Frame().Top().Visible() ? "T" : "") + (cell.Frame().Bottom().Visible() ? "B" : "");
  };
  // Baleage and Hay, Wheat, Feed Crop 1, Kale, Barley, Calf Meal and Colostrum/Milk.
  const std::vector<std::string> want = {"T", "B", "TB", "TB", "TB", "TB", "T", "B"};
  for (int row = 0; row < 8; ++row) EXPECT_EQ(borders(row), want[static_cast<size_t>(row)]) << "row " << row;
}

}  // namespace
