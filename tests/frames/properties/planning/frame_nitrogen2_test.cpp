// The planning view's nitrogen list: which applications it lists and in what order, how a row looks, New (direct or
// by a menu of blocks), Duplicate and Delete with their undo entries, the month in the page name, the locked page and
// the outputs; on the property pages' Hill Farm (run and display July 2025 to June 2026), whose pastoral blocks are
// "River Flats" (60 ha) and "Back Hill" (40 ha).
#include "frames/properties/planning/frame_nitrogen2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "common/persist/undo_guid.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "frames/properties/frame_nitrogen_properties.h"
#include "frames/properties/planning/nitrogen_list_rules.h"
#include "frames/properties/property_scene.h"
#include "model/calendar/calendar.h"
#include "model/core/lifetime_id.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameNitrogen2Test : public ::testing::Test {
protected:
  FrameNitrogen2Test()
      : Flats(*S.Plan().GetPastoralBlocks().GetBlock(0)), Hill(*S.Plan().GetPastoralBlocks().GetBlock(1)) {}

  // An application of ABlock from the day for ADays days over AArea ha at ARate kgN/ha.
  TNitrogen& Add(TPastoralBlock& ABlock, const std::string& AName, int AMonth, int ADay, int ADays, float AArea = 10,
                 float ARate = 30) {
    auto& nitrogen = *static_cast<TNitrogen*>(ABlock.GetNitrogen().AddItem());
    nitrogen.SetName(AName);
    nitrogen.SetDate1(EncodeDate(AMonth >= 7 ? 2025 : 2026, AMonth, ADay));
    nitrogen.SetDays(ADays);
    nitrogen.SetMapPos1(0);
    nitrogen.SetArea(AArea);
    nitrogen.SetRate(ARate);
    return nitrogen;
  }
  static std::vector<std::string> Names(const std::vector<TNitrogen*>& AList) {
    std::vector<std::string> names;
    for (const TNitrogen* nitrogen : AList) names.push_back(nitrogen->GetName());
    return names;
  }
  std::string LastUndo() {
    const TUndoLogItem& item = *S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }
  void Show(int AMonthCode = 0) {
    Frame.SetSelObject(&S.Plan());
    Frame.SetMonthCode(AMonthCode);
    Frame.Refresh();
  }
  QAction* BlockItem(const std::string& AName) {
    for (QAction* action : Frame.mnuNew->actions())
      if (action->text().toStdString() == AName) return action;
    return nullptr;
  }
  void SendKey(int AKey) {
    QKeyEvent press(QEvent::KeyPress, AKey, Qt::NoModifier);
    QApplication::sendEvent(Frame.TreeView1, &press);
    QKeyEvent release(QEvent::KeyRelease, AKey, Qt::NoModifier);
    QApplication::sendEvent(Frame.TreeView1, &release);
  }

  TPropertyScene S;
  TPastoralBlock& Flats;
  TPastoralBlock& Hill;
  TFrameNitrogen2 Frame;
};

// Same day: block order first, then days, then name; a month filter keeps its month only; outside the display range
// nothing is listed.
TEST_F(FrameNitrogen2Test, TheListIsInDateBlockDaysAndNameOrder) {
  Add(Hill, "A", 9, 1, 30);
  Add(Flats, "Z", 9, 1, 30);
  Add(Flats, "Late", 10, 1, 30);
  Add(Flats, "B", 9, 1, 42);
  Add(Flats, "Y", 9, 1, 30);
  Add(Hill, "Early", 8, 15, 90);
  Add(Flats, "Winter", 1, 10, 20);
  const struct {
    int month;
    std::vector<std::string> want;
  } kCases[] = {{0, {"Early", "Y", "Z", "B", "A", "Late", "Winter"}},
                {202509, {"Y", "Z", "B", "A"}},
                {202510, {"Late"}},
                {202601, {"Winter"}},
                {202511, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    EXPECT_EQ(Names(nitrogen_list::Collect(S.Plan(), c.month)), c.want);
  }
  // A display range of September to November leaves out the January application, which lies inside the run.
  TMonthRange& display = S.Farm.GetCalendar().GetDisplay();
  display.SetStart1Code(202509);
  display.SetCount(3);
  Flats.GetNitrogen().TouchVisible();
  Hill.GetNitrogen().TouchVisible();
  EXPECT_EQ(Names(nitrogen_list::Collect(S.Plan(), 0)),
            (std::vector<std::string>{"Early", "Y", "Z", "B", "A", "Late"}));
}

TEST_F(FrameNitrogen2Test, ARowWithoutAreaShowsTheSecondPictureAndGreyWithoutRate) {
  const struct {
    float area, rate;
    int image;
    bool grey;
  } kCases[] = {{10, 30, 0, false}, {0, 30, 1, true}, {10, 0, 0, true}, {0, 0, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.area) + " ha at " + std::to_string(c.rate));
    const TNitrogen& nitrogen = Add(Flats, "N", 9, 1, 30, c.area, c.rate);
    EXPECT_EQ(nitrogen_list::ImageOf(nitrogen), c.image);
    EXPECT_EQ(nitrogen_list::Greyed(nitrogen), c.grey);
  }
}

// Back Hill 40 ha, filter November 2025: from 1 November, 15 ha from the edge over 10 ha; each further one that would
// hide an earlier one moves 10 days later and 40/35 ha further.
TEST_F(FrameNitrogen2Test, NewStartsOnTheFilterMonthAndMovesClearOfOthers) {
  const int entries = S.Env.UndoLog().GetCount();
  TNitrogen* first = nitrogen_list::AddTo(Hill, 202511);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(LastUndo(), "Add|Nitrogen|Back Hill");
  TNitrogen* second = nitrogen_list::AddTo(Hill, 202511);
  TNitrogen* third = nitrogen_list::AddTo(Hill, 202511);
  const struct {
    TNitrogen* nitrogen;
    double date;
    float mapPos;
  } kCases[] = {{first, EncodeDate(2025, 11, 1), 15},
                {second, EncodeDate(2025, 11, 11), 15 + 40.0f / 35},
                {third, EncodeDate(2025, 11, 21), 15 + 80.0f / 35}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nitrogen->GetName());
    EXPECT_EQ(c.nitrogen->GetDate1(), c.date);
    EXPECT_NEAR(c.nitrogen->GetMapPos1(), c.mapPos, 1e-4);
    EXPECT_FLOAT_EQ(c.nitrogen->GetArea(), 10);
    EXPECT_EQ(c.nitrogen->GetBlock(), &Hill);
  }
  // Without a filter the list's own starting day stays.
  const double listStart = static_cast<TNitrogen*>(Flats.GetNitrogen().AddItem())->GetDate1();
  EXPECT_EQ(nitrogen_list::AddTo(Flats, 0)->GetDate1(), listStart);
}

TEST_F(FrameNitrogen2Test, DuplicateCopiesTheApplicationBesideItAndDeleteTakesItAway) {
  TNitrogen& source = Add(Flats, "N 1", 9, 1, 42, 20, 30);
  source.SetResponse(12);
  source.SetComment("urea");
  TNitrogen* copy = nitrogen_list::Duplicate(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(LastUndo(), "Duplicate|N 1|River Flats");
  EXPECT_EQ(copy->GetName(), "N 2");
  EXPECT_EQ(copy->GetDate1(), EncodeDate(2025, 9, 11));
  EXPECT_EQ(copy->GetDays(), 42);
  EXPECT_FLOAT_EQ(copy->GetArea(), 20);
  EXPECT_FLOAT_EQ(copy->GetRate(), 30);
  EXPECT_FLOAT_EQ(copy->GetResponse(), 12);
  EXPECT_EQ(copy->GetComment(), "urea");
  EXPECT_NEAR(copy->GetMapPos1(), 60.0f / 35, 1e-4);
  EXPECT_NE(copy->GetLifetimeID().GetGUID()->GetAsString(), source.GetLifetimeID().GetGUID()->GetAsString());

  EXPECT_TRUE(nitrogen_list::Delete(source));
  EXPECT_EQ(LastUndo(), "Delete|N 1|River Flats");
  EXPECT_EQ(Names(nitrogen_list::Collect(S.Plan(), 0)), std::vector<std::string>{"N 2"});
  const int entries = S.Env.UndoLog().GetCount();
  TNitrogen loose(nullptr);
  EXPECT_FALSE(nitrogen_list::Delete(loose));
  EXPECT_EQ(nitrogen_list::Duplicate(loose), nullptr);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
}

TEST_F(FrameNitrogen2Test, ThePageNameCarriesTheFilterMonthAndTheOutputsAreOn) {
  Add(Flats, "N 1", 9, 1, 42);
  const struct {
    int month;
    const char* want;
  } kCases[] = {{0, "Nitrogen"}, {202203, "Nitrogen Mar 22"}, {202509, "Nitrogen Sep 25"}};
  for (const auto& c : kCases) {
    Show(c.month);
    EXPECT_EQ(Frame.Title().GetPageName(), c.want);
  }
  for (QAction* action : {Frame.actPrintPreview, Frame.actExportCSV, Frame.actCopyImage, Frame.actCopyText})
    EXPECT_TRUE(action->isEnabled());
  std::ostringstream file;
  Frame.ExportToFile(file, true);
  EXPECT_EQ(file.str(), "Date,Name,Block\nSep 25,N 1,River Flats\n");
}

// Two blocks: New drops down the blocks; the item of Back Hill adds there and selects it on the sheet.
TEST_F(FrameNitrogen2Test, NewOffersTheBlocksAndSelectsTheNewApplication) {
  Add(Flats, "N 1", 9, 1, 42);
  Show(202511);
  ASSERT_EQ(Frame.btnNew->GetPopupMenu(), Frame.mnuNew);
  EXPECT_EQ(Frame.itmNew->menu(), Frame.mnuNew);
  ASSERT_EQ(Frame.mnuNew->actions().size(), 2);
  EXPECT_EQ(Frame.mnuNew->actions()[0]->text().toStdString(), "River Flats");
  Frame.btnNew->Click();  // only the menu
  EXPECT_TRUE(Frame.GetListed().empty());
  Frame.mnuNew->close();

  BlockItem("Back Hill")->trigger();
  ASSERT_EQ(Frame.GetListed().size(), 1u);
  TNitrogen* added = Frame.GetListed()[0];
  EXPECT_EQ(added->GetBlock(), &Hill);
  EXPECT_EQ(added->GetDate1(), EncodeDate(2025, 11, 1));
  EXPECT_EQ(Frame.GetSelNitrogen(), added);
  ASSERT_NE(Frame.GetSheet(), nullptr);
  EXPECT_EQ(Frame.GetSheet()->GetNitrogen(), added);
  EXPECT_FALSE(Frame.pnlRight->isHidden());
  EXPECT_EQ(Frame.TreeView1->topLevelItemCount(), 1);

  // One block left: New adds to it directly, from the button and from the list's menu.
  S.Plan().GetPastoralBlocks().DeleteItem(1);
  Show(0);
  EXPECT_EQ(Frame.btnNew->GetPopupMenu(), nullptr);
  EXPECT_EQ(Frame.itmNew->menu(), nullptr);
  Frame.btnNew->Click();
  EXPECT_EQ(LastUndo(), "Add|Nitrogen|River Flats");
  Frame.itmNew->trigger();
  EXPECT_EQ(Flats.GetNitrogen().GetCount(), 3);
  EXPECT_EQ(Frame.GetSelNitrogen()->GetBlock(), &Flats);
  EXPECT_EQ(Frame.GetSelNitrogen(), Flats.GetNitrogen().GetNitrogen(2));

  // No pastoral block: New is disabled.
  S.Plan().GetPastoralBlocks().DeleteItem(0);
  Show(0);
  EXPECT_FALSE(Frame.btnNew->GetEnabled());
  EXPECT_FALSE(Frame.itmNew->isEnabled());
  EXPECT_EQ(Frame.GetSheet(), nullptr);
}

TEST_F(FrameNitrogen2Test, DuplicateAndDeleteActOnTheSelectionAndTheListFollows) {
  Add(Flats, "N 1", 9, 1, 42);
  Add(Hill, "N 2", 10, 1, 42);
  Show();
  ASSERT_EQ(Frame.GetSelNitrogen()->GetName(), "N 1");
  Frame.TreeView1->setCurrentItem(Frame.TreeView1->topLevelItem(1));
  ASSERT_EQ(Frame.GetSelNitrogen()->GetName(), "N 2");
  EXPECT_EQ(Frame.GetSheet()->GetNitrogen()->GetName(), "N 2");

  // The copy's name is unique in its block: Back Hill has no "N 1".
  Frame.itmDuplicate->trigger();
  EXPECT_EQ(LastUndo(), "Duplicate|N 2|Back Hill");
  EXPECT_EQ(Names(Frame.GetListed()), (std::vector<std::string>{"N 1", "N 2", "N 1"}));
  EXPECT_EQ(Frame.GetSelNitrogen(), Frame.GetListed()[2]);
  EXPECT_EQ(Frame.GetSelNitrogen()->GetDate1(), EncodeDate(2025, 10, 11));
  EXPECT_EQ(Frame.GetSheet()->GetNitrogen(), Frame.GetSelNitrogen());

  // The Delete key, then the next refresh, selects the first.
  SendKey(Qt::Key_Delete);
  EXPECT_EQ(LastUndo(), "Delete|N 1|Back Hill");
  Frame.Refresh();
  EXPECT_EQ(Names(Frame.GetListed()), (std::vector<std::string>{"N 1", "N 2"}));
  EXPECT_EQ(Frame.GetSelNitrogen()->GetName(), "N 1");
  EXPECT_EQ(Frame.GetSheet()->GetNitrogen()->GetName(), "N 1");

  Frame.btnDelete->Click();
  Frame.itmDelete->trigger();
  EXPECT_TRUE(Frame.GetListed().empty());
  EXPECT_EQ(Frame.GetSelNitrogen(), nullptr);
  EXPECT_EQ(Frame.GetSheet(), nullptr);
  EXPECT_TRUE(Frame.pnlRight->isHidden());
  EXPECT_FALSE(Frame.btnDelete->GetEnabled());
  EXPECT_FALSE(Frame.itmDuplicate->isEnabled());
  const int entries = S.Env.UndoLog().GetCount();
  Frame.DeleteNitrogen();
  Frame.DuplicateFert();
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
}

TEST_F(FrameNitrogen2Test, ALockedPageOffersNoCommands) {
  Add(Flats, "N 1", 9, 1, 42);
  Frame.SetLocked(true);
  Show();
  ASSERT_NE(Frame.GetSheet(), nullptr);
  EXPECT_TRUE(Frame.GetSheet()->GetLocked());
  for (QAction* action : {Frame.itmNew, Frame.itmDuplicate, Frame.itmDelete}) EXPECT_FALSE(action->isEnabled());
  EXPECT_FALSE(Frame.btnNew->GetEnabled());
  EXPECT_FALSE(Frame.btnDelete->GetEnabled());
  const int entries = S.Env.UndoLog().GetCount();
  SendKey(Qt::Key_Delete);
  Frame.DeleteNitrogen();
  Frame.DuplicateFert();
  Frame.NewNitrogen(nullptr);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_EQ(Flats.GetNitrogen().GetCount(), 1);

  // A locked plan locks the sheet of an unlocked page.
  Frame.SetLocked(false);
  S.Plan().SetLocked(true);
  Show();
  EXPECT_TRUE(Frame.GetSheet()->GetLocked());
}

// The rows as drawn: the date, then the name in a column; no area or no rate in grey; the selected row on the button
// face while the list has no focus.
TEST_F(FrameNitrogen2Test, TheRowsAreDrawnWithTheirDatesNamesAndGreys) {
  Add(Flats, "Spring urea", 9, 1, 42);
  Add(Flats, "No rate", 10, 1, 42, 10, 0);
  Add(Hill, "No area", 11, 1, 42, 0, 30);
  Show();
  const QImage image = GrabWidget(Frame, 640, 360, "frame_nitrogen2");
  const QTreeWidget& tree = *Frame.TreeView1;
  ASSERT_EQ(tree.topLevelItemCount(), 3);
  const QPoint origin = tree.viewport()->mapTo(&Frame, QPoint(0, 0));
  const auto darkest = [&](int ARow) {
    const QRect r = tree.visualItemRect(tree.topLevelItem(ARow)).translated(origin);
    int least = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left() + 18; x < r.left() + tree.viewport()->width(); ++x)
        least = std::min(least, PixelAt(image, x, y).lightness());
    return least;
  };
  EXPECT_LT(darkest(0), 40);   // black text
  EXPECT_GT(darkest(1), 60);   // grey text
  EXPECT_GT(darkest(2), 60);
  const QRect first = tree.visualItemRect(tree.topLevelItem(0)).translated(origin);
  EXPECT_EQ(PixelAt(image, origin.x() + tree.viewport()->width() - 2, first.center().y()), ToQColor(clBtnFace));
  const QRect second = tree.visualItemRect(tree.topLevelItem(1)).translated(origin);
  EXPECT_EQ(PixelAt(image, origin.x() + tree.viewport()->width() - 2, second.center().y()), ToQColor(clWindow));
  // The names line up after the widest date.
  EXPECT_EQ(tree.topLevelItem(2)->text(0).toStdString(), "[Nov 25]   No area");
}

}  // namespace
