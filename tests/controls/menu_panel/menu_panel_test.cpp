/*
 * Builds small menu panels, drives them through their mouse, key and wheel handlers and checks
 * frames, selection, callbacks and painted pixels. Rows and cells are added first, then Rebuild
 * turns them into frames; clicks take their position from those frames, so Rebuild has to come
 * before them and again after a change that moves rows. Expected positions are worked out from the
 * row heights at 8 points, for example 17 for a normal row and 26 for a header that opens the
 * list. Dragging keeps its state in one object that the panels share, so a press on one panel can
 * end a drag begun on another.
 */
#include "controls/menu_panel/menu_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/system_colors.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A panel of AWidth × AHeight with the font at ASize points and no bevel, laid out.
void MenuSetUp(TMenuPanel& APanel, int AWidth, int AHeight, int ASize = 8) {
  // Without a bevel the rows span the full width, which the expected right edges rely on: 200 in a
  // panel 200 wide.
  APanel.SetBevelOuter(bvNone);
  // The font is changed in a copy and handed back through SetFont. Rows come later, so a test
  // calls Rebuild itself before it reads a frame.
  TFont font = APanel.GetFont();
  font.Size = ASize;
  APanel.SetFont(font);
  APanel.resize(AWidth, AHeight);
}

// Covers the top-level rows only; a selected cell inside a row does not show in the result.
std::vector<bool> MenuSelection(TMenuPanel& APanel) {
  std::vector<bool> result;
  for (int i = 0; i < APanel.Count(); ++i) result.push_back(APanel.Items(i)->GetSelected());
  return result;
}

// The middle of a top-level row, for clicks.
int MenuRowY(TMenuPanel& APanel, int AIndex) { return APanel.Items(AIndex)->Frame().YMid(); }

void MenuClick(TMenuPanel& APanel, int AY, Qt::KeyboardModifiers AShift = Qt::NoModifier,
               Qt::MouseButton AButton = Qt::LeftButton, int AX = 50) {
  // Both halves are needed, as some rules act on the press and others on the release: an expand
  // row toggles on the press, a header deselects on the release. The default x of 50 keeps clear
  // of the expand triangle at the left edge.
  APanel.MouseDown(AButton, AShift, AX, AY);
  APanel.MouseUp(AButton, AShift, AX, AY);
}

}  // namespace

// Heights come from the panel's font and the row's style. A header that opens the list is lower
// than a later one because it has no gap above its band: 26 against 32 at 8 points, a gap of 6.
TEST(MenuPanel, RowHeightsFollowThePanelFont) {
  struct Case {
    int Size;
    int Normal, Divider, FirstHeader, Header, Flush;
  };
  for (const Case& c : {Case{8, 17, 16, 26, 32, 17}, Case{10, 21, 20, 32, 40, 21}}) {
    TMenuPanel panel;
    MenuSetUp(panel, 200, 400, c.Size);
    EXPECT_EQ(panel.RowHeight(isNormal, false), c.Normal) << c.Size;
    EXPECT_EQ(panel.RowHeight(isDivider, false), c.Divider) << c.Size;
    EXPECT_EQ(panel.RowHeight(isHeader, true), c.FirstHeader) << c.Size;
    EXPECT_EQ(panel.RowHeight(isHeader, false), c.Header) << c.Size;
    EXPECT_EQ(panel.RowHeight(isFlushHeader, false), c.Flush) << c.Size;
    // The row's own size does not count.
    TMenuPanelItem* row = panel.Add("a");
    row->SetSize(20);
    EXPECT_EQ(row->Height(), c.Normal);
  }
}

// Rows are stacked without gaps, each starting at the bottom of the one before. The required
// height adds one pixel above and one below, which is why an empty panel already needs 2.
TEST(MenuPanel, LayoutFramesScrollBarAndStart) {
  TMenuPanel panel;
  MenuSetUp(panel, 200, 400);
  panel.Rebuild();
  EXPECT_EQ(panel.RequiredHeight(), 2);
  EXPECT_FALSE(panel.ScrollV());

  panel.Add("one");
  panel.AddDivider("", 0xFFFFFF);
  panel.Add("two");
  panel.AddHeader("Head", clBtnFace, clBtnText);
  // Adding a row only marks the layout as out of date; the frames are not valid until Rebuild.
  EXPECT_FALSE(panel.Intact());
  panel.Rebuild();
  // Top and bottom from a start at 1: 17 for the row gives 18, 16 for the divider 34, 17 for the
  // row 51 and 32 for the later header 83.
  const int expected[][2] = {{1, 18}, {18, 34}, {34, 51}, {51, 83}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(panel.Items(i)->Frame().Top, expected[i][0]) << i;
    EXPECT_EQ(panel.Items(i)->Frame().Bottom, expected[i][1]) << i;
    EXPECT_EQ(panel.Items(i)->Frame().Right, 200) << i;
  }
  EXPECT_EQ(panel.RequiredHeight(), 84);
  EXPECT_FALSE(panel.ScrollV());

  // 80 pixels are less than the 84 required, so the scroll bar appears and its width comes off the
  // rows.
  panel.resize(200, 80);
  panel.Rebuild();
  ASSERT_TRUE(panel.ScrollV());
  EXPECT_EQ(panel.ScrollBar().Page(), 80);
  EXPECT_EQ(panel.ScrollBar().Max(), 84);
  EXPECT_EQ(panel.Items(0)->Frame().Right, 200 - panel.ScrollBar().width());
  // The position is limited to what can be scrolled, 84 - 80 = 4. The frames follow only at the
  // next Rebuild, where the first top goes from 1 to 1 - 4 = -3.
  panel.ScrollBar().SetPosition(50);
  EXPECT_EQ(panel.Offset(), 4);
  panel.Rebuild();
  EXPECT_EQ(panel.Items(0)->Frame().Top, -3);

  // Invisible rows keep their old frames and take no room.
  panel.Items(1)->SetVisible(false);
  panel.Rebuild();
  // Row 1 still has 18 - 4 = 14 from the pass before. Row 2 moves up to the same 14, as the offset
  // of 4 still counts in this pass.
  EXPECT_EQ(panel.Items(1)->Frame().Top, 14);
  EXPECT_EQ(panel.Items(2)->Frame().Top, 14);

  // A first header or flush header starts the list at −1.
  for (const TMenuItemStyle style : {isHeader, isFlushHeader}) {
    TMenuPanel headed;
    MenuSetUp(headed, 200, 400);
    headed.Add1("Head", style, -1);
    headed.Add("row");
    headed.Rebuild();
    EXPECT_EQ(headed.Items(0)->Frame().Top, -1);
    EXPECT_EQ(headed.Items(1)->Frame().Top, -1 + headed.Items(0)->Height());
  }
}

TEST(MenuPanel, CellsShareTheRowWidth) {
  TMenuPanel panel;
  MenuSetUp(panel, 10, 400);
  TMenuPanelItem* row = panel.Add("row");
  TMenuPanelItem* a = row->Add("a");
  TMenuPanelItem* b = row->Add("b");
  // The shares are relative to their sum: the first cell keeps its default of 1, so it gets 10 * 1
  // / 4 = 2.5 pixels and the second one the rest up to the row's edge.
  b->SetRelSize(3);
  panel.Rebuild();
  EXPECT_EQ(a->Frame().Left, 0);
  EXPECT_EQ(a->Frame().Right, 2);  // 2.5 rounds to even
  EXPECT_EQ(b->Frame().Left, 2);
  EXPECT_EQ(b->Frame().Right, 10);
  EXPECT_EQ(a->Frame().Top, row->Frame().Top);
  // A cell reaches one pixel below its row, over the first line of the next one.
  EXPECT_EQ(a->Frame().Bottom, row->Frame().Bottom + 1);

  // RelSize summing to 0 keeps the old frames.
  a->SetRelSize(0);
  b->SetRelSize(0);
  panel.resize(40, 400);
  panel.Rebuild();
  EXPECT_EQ(b->Frame().Right, 10);

  // Header rows give their cells the band.
  TMenuPanel headers;
  MenuSetUp(headers, 100, 400);
  TMenuPanelItem* first = headers.AddHeader("First", clBtnFace, clBtnText);
  TMenuPanelItem* second = headers.AddHeader("Second", clBtnFace, clBtnText);
  TMenuPanelItem* firstCell = first->Add("x");
  TMenuPanelItem* secondCell = second->Add("y");
  headers.Rebuild();
  // First: −1 .. 25 (26 high), band −1 .. 25 − 6; second: 25 .. 57 (32), band 25 + 6 .. 57 − 6.
  EXPECT_EQ(firstCell->Frame().Top, -1);
  EXPECT_EQ(firstCell->Frame().Bottom, 25 - 6 + 1);
  EXPECT_EQ(secondCell->Frame().Top, 31);
  EXPECT_EQ(secondCell->Frame().Bottom, 51 + 1);
}

// Cells with a least width keep their share where it is wide enough; in a narrower row they take their least width
// and the cells without one share what is left (none when nothing is left).
TEST(MenuPanel, CellsWithALeastWidthTakeItWhereTheirShareIsNarrower) {
  const struct {
    int width;
    // Running right edges and not widths, so each width is the difference from the edge before. At
    // 240 the first cell gets 200 * 1.2 / 2.6 = 92.3, the second its 40 and the third 46.2, which
    // gives 92, 132 and 178.
    std::vector<int> rights;  // of the cells 1.2 (no least width), 0.4 (least 40), 0.6 (least 30), 0.8 (none)
  } kCases[] = {
      {300, {120, 160, 220, 300}},  // every share fits: 120, 40, 60, 80
      {240, {92, 132, 178, 240}},   // 0.4 would be 32: 40 taken, 200 shared by 2.6
      {150, {48, 88, 118, 150}},    // 0.4 and 0.6 take 40 and 30, 80 shared by 2.0
      {50, {0, 40, 70, 70}},        // nothing left for the others (the row clips the rest)
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    TMenuPanel panel;
    MenuSetUp(panel, c.width, 400);
    TMenuPanelItem* row = panel.Add("row");
    const float sizes[] = {1.2f, 0.4f, 0.6f, 0.8f};
    // A least width of 0 means that the cell has none.
    const int least[] = {0, 40, 30, 0};
    for (int i = 0; i < 4; ++i) {
      TMenuPanelItem* cell = row->Add("c");
      cell->SetRelSize(sizes[i]);
      cell->SetMinWidth(least[i]);
    }
    // One pass over the shares is not enough. At 150 the third cell first gets 150 * 0.6 / 3 = 30,
    // just its least width; once the second takes 40, it would get only 110 * 0.6 / 2.6 = 25, so
    // it has to take its 30 as well. That leaves 80 for the other two, 48 and 32.
    panel.Rebuild();
    std::vector<int> rights;
    for (int i = 0; i < 4; ++i) rights.push_back(row->Items(i)->Frame().Right);
    EXPECT_EQ(rights, c.rights);
  }
}

// The vertical test leaves out both edges of a frame. The first row runs from 1 to 18 and the
// second starts at 18, so y = 18 belongs to neither row. Horizontally the left edge counts and the
// right one does not.
TEST(MenuPanel, HitTestsAndQueries) {
  TMenuPanel panel;
  MenuSetUp(panel, 100, 400);
  TMenuPanelItem* one = panel.Add("one");
  TMenuPanelItem* two = panel.Add("longer caption");
  TMenuPanelItem* three = panel.Add("short");
  panel.Rebuild();
  EXPECT_EQ(panel.ItemAt(0, 1), nullptr);  // strict at the top edge
  EXPECT_EQ(panel.ItemAt(0, 2), one);
  EXPECT_EQ(panel.ItemAt(0, 17), one);
  EXPECT_EQ(panel.ItemAt(0, 18), nullptr);  // and at the bottom edge
  EXPECT_TRUE(one->XInRange(0));
  EXPECT_FALSE(one->XInRange(100));
  EXPECT_EQ(panel.ItemAtOrAbove(0, 500), three);
  two->SetVisible(false);
  three->SetVisible(false);
  EXPECT_EQ(panel.ItemAtOrAbove(0, 500), three);  // invisible rows count

  // The deepest, last match wins.
  two->SetVisible(true);
  TMenuPanelItem* cell = two->Add("cell");
  panel.Rebuild();
  EXPECT_EQ(panel.Master().SelectableItemAt(50, two->Frame().YMid()), cell);
  // An item that cannot be selected is passed over and the search falls back to the row that holds
  // it.
  cell->SetSelectable(false);
  EXPECT_EQ(panel.Master().SelectableItemAt(50, two->Frame().YMid()), two);

  EXPECT_EQ(panel.LongestCaption(), "longer caption");
  EXPECT_EQ(one->PrevItem(), nullptr);
  EXPECT_EQ(three->NextItem(), nullptr);
  EXPECT_EQ(one->NextItem(), two);
  // FirstSelectable skips disabled rows, so the second row becomes the first candidate.
  one->SetEnabled(false);
  EXPECT_EQ(panel.FirstSelectable(), two);
  EXPECT_EQ(panel.FirstSelected(), nullptr);
  cell->SetSelectable(true);
  // FirstSelected finds a selected cell inside a row, while AnySelected does not count it; the two
  // are not interchangeable.
  cell->SetSelected(true);
  EXPECT_EQ(panel.FirstSelected(), cell);
  EXPECT_FALSE(panel.AnySelected());
  // A bad index throws, unlike the neighbour calls above, which give null at the ends of the list.
  EXPECT_THROW(panel.Items(3), std::out_of_range);
  EXPECT_THROW(panel.Items(-1), std::out_of_range);
}

// Rows and cells take the colour of their parent when they are added. A later SetColor on the
// panel passes the new colour on to items that still have the old one, so the cell with a colour
// of its own keeps it.
TEST(MenuPanel, ColoursInheritAndRecolour) {
  TMenuPanel panel;
  MenuSetUp(panel, 100, 400);
  panel.SetColor(0x00FF00);
  TMenuPanelItem* row = panel.Add("row");
  TMenuPanelItem* same = row->Add("same");
  TMenuPanelItem* other = row->Add("other");
  other->SetColor(0x0000FF);
  EXPECT_EQ(row->GetColor(), 0x00FF00u);
  EXPECT_EQ(same->GetColor(), 0x00FF00u);
  panel.SetColor(0xFF0000);  // through the old-colour rule
  EXPECT_EQ(row->GetColor(), 0xFF0000u);
  EXPECT_EQ(same->GetColor(), 0xFF0000u);
  EXPECT_EQ(other->GetColor(), 0x0000FFu);

  TMenuPanelItem* header = panel.Add("head");
  // Changing the style also brings the header's own face and text colours and stops the row from
  // being selected.
  header->SetStyle(isHeader);
  EXPECT_EQ(header->GetColor(), clBtnFace);
  EXPECT_EQ(header->ColorText(), clBtnText);
  EXPECT_FALSE(header->CanSelect());
}

// In single-select a left click replaces the selection and a right click adds to it. No click
// comes before the Shift cases, so the range starts from the row already selected: row 1 selected
// and a click on row 3 gives rows 1 to 3.
TEST(MenuPanel, MouseSelectionRules) {
  struct Case {
    std::string Name;
    bool Multi;
    std::vector<bool> Before;
    int Row;  // −1: empty space
    Qt::KeyboardModifiers Shift;
    Qt::MouseButton Button;
    std::vector<bool> After;
  };
  const Case cases[] = {
      {"plain click", false, {true, false, false, false}, 2, Qt::NoModifier, Qt::LeftButton, {false, false, true, false}},
      {"empty space deselects", false, {true, false, false, false}, -1, Qt::NoModifier, Qt::LeftButton,
       {false, false, false, false}},
      {"right click keeps others", false, {true, false, false, false}, 2, Qt::NoModifier, Qt::RightButton,
       {true, false, true, false}},
      {"shift range", true, {false, true, false, false}, 3, Qt::ShiftModifier, Qt::LeftButton,
       {false, true, true, true}},
      {"shift range upwards", true, {false, false, true, false}, 0, Qt::ShiftModifier, Qt::LeftButton,
       {true, true, true, false}},
      {"ctrl inverts one", true, {true, false, true, false}, 2, Qt::ControlModifier, Qt::LeftButton,
       {true, false, false, false}},
      {"ctrl adds one", true, {true, false, false, false}, 3, Qt::ControlModifier, Qt::LeftButton,
       {true, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TMenuPanel panel;
    MenuSetUp(panel, 100, 400);
    panel.SetMultiSelect(c.Multi);
    for (int i = 0; i < 4; ++i) panel.Add("row " + std::to_string(i))->SetSelected(c.Before[i]);
    panel.Rebuild();
    // Four rows of 17 from 1 end at 69, so y = 300 is empty space below them.
    MenuClick(panel, c.Row < 0 ? 300 : MenuRowY(panel, c.Row), c.Shift, c.Button);
    EXPECT_EQ(MenuSelection(panel), c.After);
  }
}

TEST(MenuPanel, ClickEventsCtrlClickAndHeaders) {
  TMenuPanel panel;
  MenuSetUp(panel, 100, 400);
  TMenuPanelItem* header = panel.AddHeader("Head", clBtnFace, clBtnText);
  TMenuPanelItem* row = panel.Add("row");
  TMenuPanelItem* other = panel.Add("other");
  int selChanged = 0;
  std::vector<TMenuPanelItem*> selected;
  panel.OnSelChanged = [&](TMenuPanel*) { ++selChanged; };
  panel.OnSelect = [&](TMenuPanelItem* AItem) { selected.push_back(AItem); };
  panel.Rebuild();
  // One plain click calls OnSelChanged twice but OnSelect once, so OnSelChanged cannot be used to
  // count clicks.
  MenuClick(panel, MenuRowY(panel, 1));
  EXPECT_EQ(selChanged, 2);
  EXPECT_EQ(selected, std::vector<TMenuPanelItem*>{row});
  EXPECT_EQ(panel.LastSel(), row);

  // A header deselects all at mouse-up.
  MenuClick(panel, header->Frame().YMid());
  EXPECT_FALSE(row->GetSelected());
  EXPECT_EQ(selChanged, 3);

  // Ctrl+click with a handler on a single-select panel.
  other->SetSelected(true);
  std::vector<TMenuPanelItem*> ctrlClicked;
  panel.OnCtrlClick = [&](TMenuPanelItem* AItem) { ctrlClicked.push_back(AItem); };
  panel.MouseDown(Qt::LeftButton, Qt::ControlModifier, 50, MenuRowY(panel, 1));
  EXPECT_EQ(ctrlClicked, std::vector<TMenuPanelItem*>{row});
  EXPECT_FALSE(row->GetSelected());
  EXPECT_FALSE(other->GetSelected());
}

TEST(MenuPanel, CheckBoxesAndExpandRows) {
  TMenuPanel panel;
  MenuSetUp(panel, 100, 400);
  TMenuPanelItem* group = panel.Add("group");
  TMenuPanelItem* check = panel.Add("check");
  check->SetCheckBox(true);
  int checks = 0;
  check->OnCheck = [&](TMenuPanelItem* AItem) {
    EXPECT_EQ(AItem, check);
    ++checks;
  };
  panel.Rebuild();
  // The first click selects the row and ticks it in one go.
  MenuClick(panel, MenuRowY(panel, 1));
  EXPECT_TRUE(check->GetChecked());
  MenuClick(panel, MenuRowY(panel, 1));  // already selected: toggles again
  EXPECT_FALSE(check->GetChecked());
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(check->ColorBack(), check->GetColor());  // never drawn in selection colours

  group->SetExpandable(true);
  int expands = 0;
  panel.OnExpand = [&](TMenuPanelItem*) { ++expands; };
  panel.Rebuild();
  // At x = 5 the press lands on the expand triangle and toggles at once. JustExpanded then stays
  // set until the release, which tells MouseUp to leave the selection alone.
  panel.MouseDown(Qt::LeftButton, Qt::NoModifier, 5, MenuRowY(panel, 0));
  EXPECT_TRUE(group->GetExpanded());
  EXPECT_TRUE(panel.JustExpanded());
  // Selected by hand between press and release as a probe: an ordinary release on another row
  // would deselect it.
  check->SetSelected(true);
  panel.MouseUp(Qt::LeftButton, Qt::NoModifier, 5, MenuRowY(panel, 0));
  EXPECT_TRUE(check->GetSelected());  // the mouse-up after the toggle changes nothing
  EXPECT_FALSE(panel.JustExpanded());
  EXPECT_EQ(expands, 1);

  // A disabled group ignores the triangle, so neither the expanded state nor the event count
  // moves.
  group->SetEnabled(false);
  MenuClick(panel, MenuRowY(panel, 0), Qt::NoModifier, Qt::LeftButton, 5);
  EXPECT_TRUE(group->GetExpanded());
  EXPECT_EQ(expands, 1);
}

// The rows are 0 "one", 1 a divider, 2 "two", 3 "Two", 4 a header and 5 to 14 the "more" rows.
// They need far more than the 60 pixels, so that the wheel and scroll checks have room to move.
TEST(MenuPanel, KeysWheelAndSelectByName) {
  TMenuPanel panel;
  MenuSetUp(panel, 100, 60);
  panel.Add("one");
  panel.AddDivider("", 0xFFFFFF);
  panel.Add("two");
  panel.Add("Two");
  panel.Add1("three", isHeader, -1);
  for (int i = 0; i < 10; ++i) panel.Add("more " + std::to_string(i));
  panel.Rebuild();
  int selChanged = 0;
  panel.OnSelChanged = [&](TMenuPanel*) { ++selChanged; };
  std::vector<int> keys;
  panel.OnKeyUp = [&](TMenuPanel*, int& AKey, Qt::KeyboardModifiers) { keys.push_back(AKey); };

  panel.KeyUp(Qt::Key_Down, Qt::NoModifier);  // nothing selected: nothing
  EXPECT_EQ(selChanged, 0);
  panel.SelectByName("two");
  EXPECT_EQ(MenuSelection(panel)[2], true);
  panel.SelectByName("three");  // a header: not matched
  EXPECT_EQ(MenuSelection(panel)[2], true);
  panel.SelectByName("TWO");  // case-sensitive
  EXPECT_EQ(MenuSelection(panel)[2], true);

  // Keys act on the release. Holding a key also produces releases, marked as auto-repeat by the
  // last argument of the second event, and those are ignored. The events go to the inner widget,
  // as real key input would.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&panel.Inner(), &press);
  QApplication::sendEvent(&panel.Inner(), &repeat);
  QApplication::sendEvent(&panel.Inner(), &release);
  EXPECT_TRUE(panel.Items(0)->GetSelected());  // once, over the divider
  EXPECT_FALSE(panel.Items(2)->GetSelected());
  EXPECT_EQ(selChanged, 1);
  panel.KeyUp(Qt::Key_Up, Qt::NoModifier);  // at the first row
  EXPECT_EQ(selChanged, 1);
  // The three steps go from row 0 to 2 over the divider, then to 3, then to 5 over the header.
  panel.KeyUp(Qt::Key_Down, Qt::NoModifier);
  panel.KeyUp(Qt::Key_Down, Qt::NoModifier);
  panel.KeyUp(Qt::Key_Down, Qt::NoModifier);  // over the header
  EXPECT_TRUE(panel.Items(5)->GetSelected());
  // The arrow keys above never reached OnKeyUp: the panel uses them up itself and passes on only
  // other keys.
  panel.KeyUp(Qt::Key_A, Qt::NoModifier);
  EXPECT_EQ(keys, std::vector<int>{Qt::Key_A});

  panel.SetMultiSelect(true);
  // With Shift the selection grows: the row it came from stays selected next to the new one.
  panel.KeyUp(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_TRUE(panel.Items(5)->GetSelected());
  EXPECT_TRUE(panel.Items(6)->GetSelected());

  // One wheel notch moves 24 pixels.
  panel.ScrollBar().SetPosition(50);
  panel.Wheel(-120);
  EXPECT_EQ(panel.ScrollBar().Position(), 74);
  panel.Wheel(120);
  EXPECT_EQ(panel.ScrollBar().Position(), 50);

  // MakeVisible keeps one row either side in view, scrolling down and up.
  for (const int index : {9, 2}) {
    panel.Rebuild();
    TMenuPanelItem* target = panel.Items(index);
    // Multi-select is still on, so the old selection is cleared first and the target is the only
    // selected row.
    panel.Master().DeselectAllExcept(nullptr);
    target->SetSelected(true);
    // Moves the frames to the scroll position that the selection asked for, so that they can be
    // compared with the view.
    panel.Rebuild();
    const TMenuPanelRect& frame = target->Frame();
    EXPECT_GE(frame.Top - frame.Height(), 0) << index;
    EXPECT_LE(frame.Bottom + frame.Height(), 60) << index;
  }
}

// A press on a draggable row is only a possible drag. It becomes one after enough travel and ends
// as a drag; released before that it counts as a click. The drag object is held by reference, so
// it shows the live state after every call.
TEST(MenuPanel, RowDragging) {
  TMenuPanel panel;
  TMenuPanel second;
  MenuSetUp(panel, 100, 400);
  MenuSetUp(second, 100, 400);
  TMenuPanelItem* a = panel.Add("a");
  TMenuPanelItem* b = panel.Add("b");
  a->SetCanDrag(true);
  second.Add("x");
  panel.Rebuild();
  second.Rebuild();
  std::vector<std::string> events;
  panel.OnDragStart = [&](TMenuPanel*) { events.push_back("start"); };
  panel.OnDragMove = [&](TMenuPanel*) { events.push_back("move"); };
  panel.OnDragEnd = [&](TMenuPanel*) { events.push_back("end"); };
  panel.OnDragClick = [&](TMenuPanel*) { events.push_back("click"); };
  TMenuPanelDrag& drag = MenuPanelDrag();

  const int y = MenuRowY(panel, 0);
  panel.MouseDown(Qt::LeftButton, Qt::NoModifier, 50, y);
  EXPECT_EQ(drag.Status, TMenuPanelDrag::TDragStatus::dsPreDrag);
  EXPECT_EQ(drag.Current, a);
  // Two pixels each way are within the tolerance; three in one direction are enough to start.
  panel.MouseMove(52, y + 2);
  EXPECT_EQ(drag.Status, TMenuPanelDrag::TDragStatus::dsPreDrag);
  panel.MouseMove(53, y);
  EXPECT_EQ(drag.Status, TMenuPanelDrag::TDragStatus::dsDragging);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  // This point lies in the empty space below the last row, yet that row is the destination, as the
  // nearest row at or above the pointer is taken.
  panel.MouseMove(50, MenuRowY(panel, 1) + 30);
  EXPECT_EQ(drag.Dest, b);
  EXPECT_EQ(drag.MousePosY, MenuRowY(panel, 1) + 30);
  panel.MouseUp(Qt::LeftButton, Qt::NoModifier, 50, MenuRowY(panel, 1) + 30);
  EXPECT_EQ(drag.Status, TMenuPanelDrag::TDragStatus::dsNone);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The move that crosses the threshold reports "start" and no "move", so only the third mouse
  // move adds one.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "end"}));

  events.clear();
  panel.MouseDown(Qt::LeftButton, Qt::NoModifier, 50, y);
  panel.MouseMove(52, y - 2);
  panel.MouseUp(Qt::LeftButton, Qt::NoModifier, 52, y - 2);
  EXPECT_EQ(events, std::vector<std::string>{"click"});

  // A press on another panel resets the shared state, also mid-drag (cursor restored).
  panel.MouseDown(Qt::LeftButton, Qt::NoModifier, 50, y);
  panel.MouseMove(60, y);
  second.MouseDown(Qt::LeftButton, Qt::NoModifier, 50, MenuRowY(second, 0));
  EXPECT_EQ(drag.Status, TMenuPanelDrag::TDragStatus::dsNone);
  EXPECT_EQ(drag.Current, nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Freeing the rows mid-drag leaves no reference to them.
  panel.MouseDown(Qt::LeftButton, Qt::NoModifier, 50, y);
  // Two moves to the same spot are needed: the first only starts the drag, the second finds the
  // destination row.
  panel.MouseMove(60, MenuRowY(panel, 1));
  panel.MouseMove(60, MenuRowY(panel, 1));
  ASSERT_EQ(drag.Current, a);
  ASSERT_EQ(drag.Dest, b);
  panel.Clear();
  EXPECT_EQ(drag.Current, nullptr);
  EXPECT_EQ(drag.Dest, nullptr);
  EXPECT_EQ(panel.LastSel(), nullptr);
  // The release comes after the rows are gone. It still has to give back the cursor and must not
  // touch the freed rows.
  panel.MouseUp(Qt::LeftButton, Qt::NoModifier, 60, 20);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Samples single pixels at places clear of the captions, so the colours can be compared exactly.
// Captions have smoothed edges and are checked by counting pixels.
TEST(MenuPanel, DrawsRowsAtExactColours) {
  TMenuPanel panel;
  MenuSetUp(panel, 200, 120);
  panel.SetColor(0xFFFFFF);
  TMenuPanelItem* header = panel.AddHeader("Views", clBtnFace, clBtnText);
  TMenuPanelItem* selected = panel.Add("Selected");
  TMenuPanelItem* disabled = panel.Add("Disabled");
  disabled->SetEnabled(false);
  panel.AddDivider("", 0xFFFFFF);
  TMenuPanelItem* check = panel.Add("Check");
  check->SetCheckBox(true);
  check->SetChecked(true);
  check->SetMargin(20);
  TMenuPanelItem* group = panel.Add("Group");
  group->SetExpandable(true);
  // Red is in the lowest byte, so 0x604020 paints as red 20, green 40 and blue 60, as checked near
  // the end.
  group->SetColor(0x604020);
  selected->SetSelected(true);
  panel.Rebuild();

  // The panel does not have the focus here, so this style decides how the selected row looks: a
  // dimmed colour, or no marking at all on the white panel.
  for (const auto& [style, colour] : {std::pair{ssDimmed, QColor(170, 182, 202)},
                                      std::pair{ssNone, QColor(255, 255, 255)}}) {
    panel.SetNoFocusSelStyle(style);
    const QImage image = GrabWidget(panel, 200, 120, style == ssDimmed ? "menu_panel_dimmed" : "menu_panel_none");
    const TMenuPanelRect& row = selected->Frame();
    EXPECT_EQ(PixelAt(image, 150, row.YMid()), colour);
  }
  const QImage image = GrabWidget(panel, 200, 120, "menu_panel_rows");
  // The first header's band in the button face, the gap below it in the panel's colour.
  const TMenuPanelRect& head = header->Frame();
  // The band takes the upper 20 of the header's 26 pixels, so two below the top is inside it and
  // one above the bottom is in the gap.
  EXPECT_EQ(PixelAt(image, 190, head.Top + 2), QColor(240, 240, 240));
  EXPECT_EQ(PixelAt(image, 190, head.Bottom - 1), QColor(255, 255, 255));
  // The disabled caption in grey.
  const TMenuPanelRect& off = disabled->Frame();
  const QRect offCaption(0, off.Top, 100, off.Height());
  // Proves that a caption is drawn at all; without it the missing dark pixels in the next check
  // could mean an empty row. The selected row after that shows that an enabled caption does have
  // dark pixels.
  EXPECT_GT(CountOtherPixels(image, offCaption, QColor(255, 255, 255)), 10);
  EXPECT_EQ(CountDarkPixels(image, offCaption, 120), 0);
  EXPECT_GT(CountDarkPixels(image, QRect(0, selected->Frame().Top, 100, off.Height()), 120), 10);
  // The divider's line at YMid1.
  const TMenuPanelItem* divider = panel.Items(3);
  EXPECT_EQ(PixelAt(image, 100, divider->YMid1()), QColor(128, 128, 128));
  // The check box: the shadow-grey frame, the white inner box and the black tick.
  const TMenuPanelRect& box = check->Frame();
  EXPECT_EQ(PixelAt(image, box.Left + 12, box.Top + 5), QColor(255, 255, 255));
  EXPECT_EQ(PixelAt(image, box.Left + 2, box.Top + 3), QColor(160, 160, 160));
  EXPECT_EQ(PixelAt(image, box.Left + 3, box.Top + 3), QColor(255, 255, 255));
  EXPECT_GT(CountPixels(image, QRect(box.Left + 4, box.Top + 4, 9, 9), QColor(0, 0, 0)), 5);
  // The expand triangle in white on the group's colour.
  const TMenuPanelRect& g = group->Frame();
  EXPECT_EQ(PixelAt(image, 8, group->YMid1() - 2), QColor(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 190, g.YMid()), QColor(0x20, 0x40, 0x60));
  // Changes how the triangle is painted, so a second image is taken.
  group->SetEnabled(false);
  const QImage greyed = GrabWidget(panel, 200, 120, "menu_panel_expand_disabled");
  EXPECT_EQ(PixelAt(greyed, 8, group->YMid1() - 2), QColor(0xBB, 0xBB, 0xBB));
}

// On a white panel an unticked box shows its frame and a ticked one keeps its tick inside the frame, at 100 % and at
// 200 %.
TEST(MenuPanel, CheckBoxFrameShowsOnAWhitePanel) {
  TMenuPanel panel;
  MenuSetUp(panel, 160, 60);
  panel.SetColor(0xFFFFFF);
  TMenuPanelItem* off = panel.Add("Unticked");
  TMenuPanelItem* on = panel.Add("Ticked");
  for (TMenuPanelItem* row : {off, on}) {
    row->SetCheckBox(true);
    row->SetMargin(20);
  }
  on->SetChecked(true);
  panel.Rebuild();
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    const QImage image = GrabWidget(panel, 160, 60, "menu_panel_check_boxes_" + std::to_string(ratio), ratio);
    for (TMenuPanelItem* row : {off, on}) {
      const TMenuPanelRect& f = row->Frame();
      // The box starts 2 pixels into the row and is 12 wide, in image pixels times the ratio. The
      // wider area reaches 3 further, to 17, so it stays clear of the margin of 20 set above.
      const QRect frame((f.Left + 2) * ratio, (f.Top + 2) * ratio, 12 * ratio, 12 * ratio);
      // Every side of the frame is darker than the panel.
      for (const QPoint p : {QPoint(frame.left(), frame.center().y()), QPoint(frame.right(), frame.center().y()),
                             QPoint(frame.center().x(), frame.top()), QPoint(frame.center().x(), frame.bottom())})
        EXPECT_LT(PixelAt(image, p.x(), p.y()).lightness(), 200) << p.x() << "," << p.y();
      // Black ink only inside the frame.
      const int inside = CountPixels(image, frame.adjusted(1, 1, -1, -1), kBlack);
      const int near = CountPixels(image, frame.adjusted(-3 * ratio, -3 * ratio, 3 * ratio, 3 * ratio), kBlack);
      EXPECT_EQ(inside, near);
      // The limit grows with the area, 5 pixels at 100 % and 20 at 200 %, and has to separate the
      // ticked box from the unticked one.
      EXPECT_EQ(inside > 5 * ratio * ratio, row == on);
    }
  }
}

// The first header centres its caption at a third of its height, since the lower part is a gap.
// The third has to be measured from the frame's top: scrolled by 9 the frame is -10 to 16 and the
// middle is -10 + 27 / 3 = -1, while a third of the summed edges would be 2 and let the caption
// slide.
TEST(MenuPanel, FirstHeaderCaptionStaysOnItsBandWhenScrolled) {
  TMenuPanel panel;
  MenuSetUp(panel, 200, 40);
  TMenuPanelItem* header = panel.AddHeader("Views", clBtnFace, clBtnText);
  for (int i = 0; i < 6; ++i) panel.Add("row");
  panel.Rebuild();
  EXPECT_EQ(header->YMid1(), 8);  // at rest: (−1 + 25) div 3
  panel.ScrollBar().SetPosition(9);
  panel.Rebuild();
  const auto& frame = header->Frame();
  EXPECT_EQ(header->YMid1(), frame.Top + (frame.Height() + 1) / 3);
  EXPECT_GE(header->YMid1(), frame.Top);
  // A quarter of 26 is 6, the height of the gap, so this limit is the lower edge of the band.
  EXPECT_LT(header->YMid1(), frame.Bottom - frame.Height() / 4);
}
