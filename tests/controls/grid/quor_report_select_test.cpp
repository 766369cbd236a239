// The report's selection, mouse, keys, wheel, tab strip and column drag, scripted on the demo data-entry grid in an
// active offscreen window against a host that records its callbacks in order.
#include "controls/grid/quor_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/base/rubber_line_overlay.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_date_form.h"
#include "controls/grid/quor_date_form1.h"
#include "controls/grid/quor_list_form.h"
#include "controls/grid/quor_report_edit.h"
#include "controls/grid/quor_tab_control.h"
#include "controls/grid/tab_edit.h"
#include "entry_grid_demo.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_screen.h"
#include "support/fake_timer_factory.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using TCallList = std::vector<std::string>;

// Paints the panel until the layout settles, so that cell rectangles are those on screen.
void SettleReport(TQuorReport& AReport) {
  // Queued show, resize and layout events are delivered first, so the repaints work on the final
  // sizes. repaint() paints at once, where update() would only queue a paint event for later, and
  // a layout changed by one pass is used by the next.
  QApplication::processEvents();
  for (int i = 0; i < 3; ++i) AReport.PaintPanel().repaint();
}

// The shown, active window as it paints now, written as PNG (GrabWidget would re-show it off screen and take its
// activation).
QImage GrabEntryWindow(QWidget& AWindow, const std::string& AName) {
  QApplication::processEvents();
  QImage image(AWindow.size(), QImage::Format_RGB32);
  // Magenta shows up wherever the window leaves a pixel unpainted. Such a pixel then differs from
  // both the highlight colour and white, so the pixel checks cannot take it for a painted one.
  image.fill(Qt::magenta);
  AWindow.render(&image);
  WriteTestPng(image, AName);
  return image;
}

// Members are built in the order they are declared and destroyed in reverse, so the fake screen
// and timers exist for the window's whole life, and the two references at the end are bound to a
// window that already exists. Google Test builds a new fixture for each test, so cell values and
// recorded calls do not carry over.
class EntryGridTest : public ::testing::Test {
protected:
  void SetUp() override {
    Window.show();
    Window.activateWindow();
    // A failed assertion in SetUp skips the test body. The window has to be active because Key
    // looks for the focus widget of the application, and there is none while no window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    SettleReport(Report);
  }

  // The row comes first here and the column defaults to 1, while GetCellRect takes the column
  // first. The rectangle is in paint panel coordinates, so it can be used for presses directly but
  // needs an offset in a window picture.
  TRect CellRect(int ARow, int ACol = 1) { return Report.GetGroups(0).Data().GetCellRect(ACol, ARow, true); }
  QPoint Middle(int ARow, int ACol = 1) {
    const TRect r = CellRect(ARow, ACol);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Press and release go to the paint panel at the same point, so this is a click and never a
  // drag. Events the click has posted are delivered before the caller checks anything.
  void Press(QPoint AAt, Qt::MouseButton AButton = Qt::LeftButton) {
    QTest::mousePress(&Report.PaintPanel(), AButton, {}, AAt);
    QTest::mouseRelease(&Report.PaintPanel(), AButton, {}, AAt);
    QApplication::processEvents();
  }
  void Key(Qt::Key AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    // The target is looked up for every key, because an earlier key may have moved the focus. That
    // lets the same helper type into the report, an open editor or a popup list. The assertion
    // below leaves only this helper, and the calling test runs on.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, AKey, AModifiers);
    QApplication::processEvents();
  }
  // Selects from code and then drops the callbacks this caused, so that the calls a test compares
  // begin with its own next action. Selecting a list row this way also opens its list unless the
  // report was just refreshed.
  void Select(int ARow) {
    Report.SelectCell(0, btData, 1, ARow);
    Host.Clear();
  }

  TFakeScreen Screen{1920, 1080};
  TFakeTimerFactory Timers;
  TEntryDemoWindow Window;
  TQuorReport& Report = *Window.Report;
  TEntryDemoHost& Host = Window.Host;
};

// The number in each recorded call is the row: leaving edNumber gives "exit 1" and entering edText
// gives "enter 0". The first press only selects and reads the text. The editor opens on a press
// that finds its cell already selected.
TEST_F(EntryGridTest, PressSelectsThenSecondPressOpensTheEditor) {
  Select(edNumber);
  Press(Middle(edText));
  EXPECT_EQ(Host.Calls, (TCallList{"exit 1", "enter 0", "click 0"}));
  EXPECT_EQ(Report.SelRow(), edText);
  EXPECT_EQ(Report.SelCol(), 1);
  EXPECT_FALSE(Report.Editor().Active());
  EXPECT_EQ(Report.LastText(), "Ewes");

  Timers.AdvanceAll(1000);
  Press(Middle(edText), Qt::RightButton);
  EXPECT_FALSE(Report.Editor().Active()) << "a right press never opens the editor";
  Press(Middle(edText));
  EXPECT_TRUE(Report.Editor().Active());
  EXPECT_TRUE(Report.Editor().EditBox().isVisible());
  EXPECT_EQ(Report.Editor().EditBox().text().toStdString(), "Ewes");
}

// The report keeps two positions: the selection, which stays on edText here, and the cell last
// pressed, which ClickRow, ClickCol and ClickBandType give. A press on a display cell moves the
// second only, so the host hears just "click 7".
TEST_F(EntryGridTest, PressOnADisplayCellChangesOnlyThePressedCell) {
  Select(edText);
  Press(Middle(edDisplay));
  EXPECT_EQ(Host.Calls, (TCallList{"click 7"})) << "no exit, no enter";
  EXPECT_EQ(Report.SelRow(), edText);
  EXPECT_EQ(Report.ClickRow(), edDisplay);
  EXPECT_EQ(Report.ClickCol(), 1);
  EXPECT_EQ(Report.ClickBandType(), btData);
}

// A display cell chosen from code holds the selection, but it is not entered, not painted as selected and not
// scrolled into view; the cell it left is told. A selectable cell chosen the same way is all three.
TEST_F(EntryGridTest, ADisplayCellSelectedFromCodeIsNeitherEnteredHighlightedNorScrolledTo) {
  const QColor highlight(0, 120, 215);
  // Cell rectangles count from the paint panel's corner and the grabbed picture from the window's,
  // so this offset has to be added before pixels are counted.
  const QPoint at = Report.PaintPanel().mapTo(&Window, QPoint(0, 0));
  const auto highlighted = [&](const QImage& AImage, int ARow) {
    const TRect r = CellRect(ARow);
    return CountPixels(AImage, QRect(at.x() + r.Left, at.y() + r.Top, r.Width(), r.Height()), highlight);
  };
  Select(edText);
  Report.SelectCell(0, btData, 1, edDisplay);
  EXPECT_EQ(Host.Calls, (TCallList{"exit 0"}));
  EXPECT_EQ(Report.SelRow(), edDisplay);
  EXPECT_EQ(Report.LastText(), "Total");
  EXPECT_EQ(highlighted(GrabEntryWindow(Window, "entry_grid_display_selected"), edDisplay), 0);
  Host.Clear();
  Report.SelectCell(0, btData, 1, edSelectable);
  // The exit is sent for the cell that held the selection, whether or not it was entered: row 7
  // got no "enter" above, yet leaving it gives "exit 7".
  EXPECT_EQ(Host.Calls, (TCallList{"exit 7", "enter 8"}));
  EXPECT_GT(highlighted(GrabEntryWindow(Window, "entry_grid_selectable_selected"), edSelectable), 0);

  // At a height of 120 the rows no longer fit and the scroll bar shows. Without a bar, the
  // position 0 expected below would prove nothing, which is why its presence is asserted first.
  Window.Report->setGeometry(0, 0, 640, 120);
  SettleReport(Report);
  ASSERT_FALSE(Report.VertScrollBar().isHidden());
  Report.VertScrollBar().SetPosition(0);
  Select(edText);
  Report.SelectCell(0, btData, 1, edDisplay);
  EXPECT_EQ(Report.VertScrollBar().Position(), 0) << "a display cell is not scrolled into view";
  Report.SelectCell(0, btData, 1, edSelectable);
  EXPECT_GT(Report.VertScrollBar().Position(), 0) << "a selectable cell is";
}

TEST_F(EntryGridTest, DoubleClickOpensTheEditorAndCallsOnDblClick) {
  Select(edText);
  QTest::mouseDClick(&Report.PaintPanel(), Qt::LeftButton, {}, Middle(edText));
  QApplication::processEvents();
  EXPECT_TRUE(Report.Editor().Active());
  // Only the last call is compared, so calls made earlier in the double click are left open. The
  // list must not be empty, since back() on an empty vector is undefined.
  ASSERT_FALSE(Host.Calls.empty());
  EXPECT_EQ(Host.Calls.back(), "dblclick 0");
}

// A date cell answers a press in two ways: its middle only selects, while a strip at its right end
// opens the calendar with the same press that selects the cell.
TEST_F(EntryGridTest, ButtonAreaOfADateCellOpensTheCalendarAtOnce) {
  Select(edText);
  const TRect r = CellRect(edDate);
  Press(Middle(edDate));
  EXPECT_EQ(Report.SelRow(), edDate);
  EXPECT_FALSE(Report.DateForm().isVisible()) << "the middle only selects";
  // The selection goes back to another row, so the next press is again the first one on the date
  // cell. Otherwise the calendar could be opening because the cell was already selected.
  Select(edText);
  // Five pixels inside the right edge lies well within the strip, which the hit test counts as the
  // last 15 pixels of the cell.
  const QPoint button(r.Right - 5, (r.Top + r.Bottom) / 2);
  Press(button);
  ASSERT_TRUE(Report.DateForm().isVisible());
  // The popup's top left corner goes just below the cell and one pixel in from its left side.
  // Popups are placed in screen coordinates, hence the mapping from the panel.
  const QPoint corner = Report.PaintPanel().mapToGlobal(QPoint(r.Left + 1, r.Bottom));
  EXPECT_EQ(Report.DateForm().pos(), corner);
  EXPECT_DOUBLE_EQ(Report.DateForm().Date(), Host.DateValue);
  // A second press on the cell is taken by the open popup: it closes.
  Press(button);
  EXPECT_FALSE(Report.DateForm().isVisible());
}

TEST_F(EntryGridTest, ListCellShowsItsListOnEverySelectionUnlessJustRefreshed) {
  Select(edText);
  Report.SetSelRow(edList);
  ASSERT_TRUE(Report.ListForm().isVisible());
  EXPECT_EQ(Report.ListForm().ItemIndex(), 1);
  const TRect r = CellRect(edList);
  EXPECT_EQ(Report.ListForm().pos(), Report.PaintPanel().mapToGlobal(QPoint(r.Left + 1, r.Bottom)));
  EXPECT_GE(Report.ListForm().width(), r.Width());

  Report.SetSelRow(edText);
  EXPECT_FALSE(Report.ListForm().isVisible());
  // The flag suppresses one opening only: the next selection of the list cell uses it up and
  // clears it. The press further down, made with the flag already spent, opens the list again.
  Report.SetJustRefreshed(true);
  Report.SetSelRow(edList);
  EXPECT_FALSE(Report.ListForm().isVisible());
  EXPECT_FALSE(Report.JustRefreshed());

  Report.SetSelRow(edText);
  Press(Middle(edList));
  EXPECT_TRUE(Report.ListForm().isVisible());
  Press(Middle(edList));
  EXPECT_FALSE(Report.ListForm().isVisible()) << "a second press closes the list";
}

TEST(EntryGridPlacement, PopupsStayOnTheVirtualScreen) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  // Past the right edge the popup moves left by its width, past the bottom less 30 up by its height.
  struct TCase {
    const char* name;
    QPoint at;
    bool left;
    bool up;
  } const kCases[] = {
      {"room", {100, 100}, false, false},
      {"right edge", {1900, 100}, true, false},
      {"bottom less 30", {100, 1000}, false, true},
  };
  // On the 1920 by 1080 screen a form at x 1900 has 20 pixels to the right, so it moves to 1900
  // less its width. A form at y 1000 has 50 pixels before the limit of 1080 - 30 = 1050, so it
  // moves up by its height. Each case uses a new form, so no position is left over from the case
  // before.
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TQuorDateForm form;
    form.SetLeft(c.at.x());
    form.SetTop(c.at.y());
    form.Show();
    EXPECT_EQ(form.pos(), c.at - QPoint(c.left ? form.width() : 0, c.up ? form.height() : 0));
    form.Hide();
  }
}

// A tick cell stores "TRUE" when ticked and an empty text when not. It starts ticked, so Space
// reports "after 4 " with nothing behind the blank, and Return then sets "TRUE" again. Both send
// the edit callback first and the after-edit callback second.
TEST_F(EntryGridTest, TickTogglesOnSpaceReturnAndNearItsCentre) {
  Select(edTick);
  Key(Qt::Key_Space);
  EXPECT_EQ(Host.Calls, (TCallList{"edit 4", "after 4 "}));
  Host.Clear();
  Key(Qt::Key_Return);
  EXPECT_EQ(Host.Calls, (TCallList{"edit 4", "after 4 TRUE"}));

  const QPoint centre = Middle(edTick);
  struct TCase {
    int dx;
    bool toggles;
  } const kCases[] = {{9, true}, {-9, true}, {10, false}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.dx);
    // Each case starts from another row, so the press that selects the tick cell must also be the
    // one that toggles it.
    Select(edText);
    Press(centre + QPoint(c.dx, 0));
    // Only the beginning of the call is compared, because the text behind it alternates between
    // empty and "TRUE" from one toggle to the next. The press also records selection calls, so the
    // whole list is searched.
    const bool toggled =
        std::any_of(Host.Calls.begin(), Host.Calls.end(), [](const std::string& ACall) { return ACall.rfind("after 4", 0) == 0; });
    EXPECT_EQ(toggled, c.toggles);
  }
}

// Down and Up look for the next row that can be selected. From edDate1 the display row is passed
// over and edSelectable is taken; on the way back, the first Up passes it again to edDate1 and the
// second reaches edDate. With no further target the selection stays where it is.
TEST_F(EntryGridTest, ArrowsSkipDisplayCellsAndStopAtTheEdge) {
  Select(edTick);
  Key(Qt::Key_Down);
  EXPECT_EQ(Report.SelRow(), edDate);
  Select(edDate1);
  Key(Qt::Key_Down);
  EXPECT_EQ(Report.SelRow(), edSelectable) << "the display cell in between is skipped";
  Key(Qt::Key_Down);
  EXPECT_EQ(Report.SelRow(), edSelectable) << "the last row keeps the selection";
  Key(Qt::Key_Left);
  EXPECT_EQ(Report.SelCol(), 1) << "the caption column is display only";
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(Report.SelRow(), edDate);
}

// Four columns in two rows: column 1 hidden, the cell at column 2 of row 0 spanning columns 2 and 3.
TEST(EntryGridKeys, ArrowsSkipHiddenColumnsAndCoveredCells) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  QWidget window;
  window.resize(400, 200);
  // The window is the report's Qt parent and deletes it, so the raw pointer needs no delete.
  auto* report = new TQuorReport(&window);
  report->setGeometry(0, 0, 400, 200);
  TQuorReportBand& data = report->GetGroups(0).Data();
  data.SetRowCount(2);
  data.SetColCount(4);
  report->Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    ACell.SetState(csEditable);
    ACell.SetText(std::to_string(ACell.Col()) + "/" + std::to_string(ACell.Row()));
    // A column width of 0 hides the column. The width is given by the cell callback, as is the
    // span below, so both are known only after the report has been laid out. That is why the
    // covered cell is asserted after SettleReport and before any key is sent.
    if (ACell.Col() == 1) ACell.SetColWidth(0);
    if (ACell.Col() == 2 && ACell.Row() == 0) ACell.SetColSpan(2);
  };
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  SettleReport(*report);
  ASSERT_TRUE(data.IsCovered(3, 0));
  report->SelectCell(0, btData, 0, 0);
  report->setFocus();
  QTest::keyClick(report, Qt::Key_Right);
  EXPECT_EQ(report->SelCol(), 2) << "the hidden column is skipped";
  QTest::keyClick(report, Qt::Key_Right);
  EXPECT_EQ(report->SelCol(), 2) << "the covered cell is skipped and the band ends";
  // Down leads from column 2 of row 0 to column 2 of row 1. The span belongs to row 0 alone, so
  // from there Right can step on to column 3.
  QTest::keyClick(report, Qt::Key_Down);
  QTest::keyClick(report, Qt::Key_Right);
  EXPECT_EQ(report->SelRow(), 1);
  EXPECT_EQ(report->SelCol(), 3) << "row 1 has no span";
}

TEST_F(EntryGridTest, DownOnTheLastRowClosesTheEditorWithSaving) {
  Host.Values[edSelectable] = "Notes";
  Select(edNumber);
  // A typed character opens the editor and replaces the old text, so the box holds "5" alone. Down
  // then closes the editor, stores the text in the row it was opened on and moves the selection
  // from edNumber to edList.
  Key(Qt::Key_5);
  ASSERT_TRUE(Report.Editor().Active());
  EXPECT_EQ(Report.Editor().EditBox().text().toStdString(), "5");
  Key(Qt::Key_Down);
  EXPECT_FALSE(Report.Editor().Active());
  EXPECT_EQ(Host.Values[edNumber], "5");
  EXPECT_EQ(Report.SelRow(), edList);
}

// Ctrl+Down moves to the next editable row and writes the last text read into it. The value "12"
// is therefore set before the cell is selected, since selecting is what reads it. The copy is
// reported by an after-edit callback like a typed change.
TEST_F(EntryGridTest, CtrlDownCopiesTheLastTextIntoTheNextEditableCell) {
  Host.Values[edText] = "12";
  Select(edText);
  Report.SelectCell(0, btData, 1, edText);  // the last text read: "12"
  Host.Clear();
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Report.SelRow(), edNumber);
  EXPECT_EQ(Host.Values[edNumber], "12");
  ASSERT_FALSE(Host.Calls.empty());
  EXPECT_EQ(Host.Calls.back(), "after 1 12");
}

// With taDown, Tab goes one row down and Shift+Tab one row up. taRight finds no column to the
// right of column 1 and stays, and taNone stays too. In these cases the report must keep the
// focus, so Qt's own Tab handling may not carry it to the next control.
TEST_F(EntryGridTest, TabFollowsTheTabAction) {
  struct TCase {
    TTabAction action;
    Qt::KeyboardModifiers modifiers;
    int fromRow, fromCol, wantRow, wantCol;
  } const kCases[] = {
      {taDown, Qt::NoModifier, edText, 1, edNumber, 1},
      {taDown, Qt::ShiftModifier, edNumber, 1, edText, 1},
      {taNone, Qt::NoModifier, edText, 1, edText, 1},
      {taRight, Qt::NoModifier, edText, 1, edText, 1},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    Report.SetTabAction(c.action);
    Report.SelectCell(0, btData, c.fromCol, c.fromRow);
    Report.setFocus();
    // Qt delivers Shift+Tab as the key Key_Backtab and not as Key_Tab with a modifier, so the key
    // has to be chosen along with the modifier.
    Key(c.modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, c.modifiers);
    EXPECT_EQ(Report.SelRow(), c.wantRow);
    EXPECT_EQ(Report.SelCol(), c.wantCol);
    EXPECT_TRUE(Report.hasFocus());
  }
  Report.SetTabAction(taBlur);
  Report.setFocus();
  Key(Qt::Key_Tab);
  EXPECT_TRUE(Window.Next->hasFocus()) << "blur moves the focus to the next control";
}

TEST_F(EntryGridTest, TypingKeysBecomeCharactersByTheTable) {
  struct TCase {
    const char* name;
    int key;  // Qt key
    Qt::KeyboardModifiers modifiers;
    const char* want;
  } const kCases[] = {
      {"letter", Qt::Key_A, Qt::NoModifier, "a"},
      {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A"},
      {"delete empties", Qt::Key_Delete, Qt::NoModifier, ""},
      {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, "+"},
      {"full stop", Qt::Key_Period, Qt::NoModifier, "."},
      {"shifted digit", Qt::Key_7, Qt::ShiftModifier, "7"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Selecting a cell that is already selected opens its editor. Going by way of edNumber makes
    // the selection of edText a fresh one, so the editor is still closed when the key arrives.
    Report.SelectCell(0, btData, 1, edNumber);
    Report.SelectCell(0, btData, 1, edText);
    Report.setFocus();
    // The character comes from the key code and not from the keyboard layout: Shift turns "a" into
    // "A" but leaves the digit 7 a "7". Delete opens the editor too, with an empty box.
    Key(static_cast<Qt::Key>(c.key), c.modifiers);
    ASSERT_TRUE(Report.Editor().Active());
    EXPECT_EQ(Report.Editor().EditBox().text().toStdString(), c.want);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Report.Editor().Active());
    EXPECT_EQ(Host.Values[edText], "Ewes") << "Escape drops the typed text";
  }
}

TEST_F(EntryGridTest, SpaceReleaseShowsAndHidesTheListAndKeysDriveIt) {
  Select(edText);
  // Without this flag, selecting the row would open the list by itself, and the first Space would
  // then close it instead of opening it.
  Report.SetJustRefreshed(true);
  Report.SetSelRow(edList);
  ASSERT_FALSE(Report.ListForm().isVisible());
  Host.Clear();
  Key(Qt::Key_Space);
  ASSERT_TRUE(Report.ListForm().isVisible());
  Key(Qt::Key_Space);
  EXPECT_FALSE(Report.ListForm().isVisible()) << "a second Space hides it";
  Key(Qt::Key_Space);
  ASSERT_TRUE(Report.ListForm().isVisible());
  EXPECT_EQ(Report.ListForm().ItemIndex(), 1);
  Host.Clear();
  // The choice starts at item 1, "Hoggets". The separator takes a step of its own, so the first
  // Down goes to item 2 and the second to item 3, "Rams", which Return stores.
  Key(Qt::Key_Down);  // onto the separator
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_FALSE(Report.ListForm().isVisible());
  EXPECT_EQ(Host.Values[edList], "Rams");
  // The editor a Space opened closes first with the old text; the choice follows between its callbacks.
  EXPECT_EQ(Host.Calls, (TCallList{"after 2 Hoggets", "edit 2", "after 2 Rams"}));

  Key(Qt::Key_Space);
  ASSERT_TRUE(Report.ListForm().isVisible());
  // Up moves the choice within the open list only. Escape closes the list without storing it, so
  // the value chosen before stays.
  Key(Qt::Key_Up);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Report.ListForm().isVisible());
  EXPECT_EQ(Host.Values[edList], "Rams");
}

TEST_F(EntryGridTest, ReadOnlyReportNeverTakesTheFocus) {
  Window.Next->setFocus();
  // SetFocus is the report's own method and does nothing while the report is read-only. The
  // lower-case setFocus is the one of QWidget, called directly here to place the focus elsewhere.
  Report.SetReadOnly(true);
  Report.SetFocus();
  EXPECT_TRUE(Window.Next->hasFocus());
  Report.SetReadOnly(false);
  Report.SetFocus();
  EXPECT_TRUE(Report.hasFocus());
  // Leaving the report closes its popups.
  Report.SelectCell(0, btData, 1, edList);
  ASSERT_TRUE(Report.ListForm().isVisible());
  Window.Next->setFocus();
  EXPECT_FALSE(Report.ListForm().isVisible());
}

TEST_F(EntryGridTest, PageDownMovesTwentyPixels) {
  Window.Report->setGeometry(0, 0, 640, 120);
  SettleReport(Report);
  ASSERT_FALSE(Report.VertScrollBar().isHidden());
  Select(edText);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Report.VertScrollBar().Position(), 20);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(Report.VertScrollBar().Position(), 0);
}

// Sends one vertical wheel turn: 120 is one notch in Qt's units, and a negative delta turns
// towards the user and scrolls down. sendEvent returns only after the event was handled, so its
// accepted flag already tells whether the report took it or left it to others.
void SendWheel(QWidget& AWidget, int ADelta, bool& AAccepted) {
  QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&AWidget, &event);
  AAccepted = event.isAccepted();
}

TEST_F(EntryGridTest, WheelScrollsWhileTheBarShows) {
  bool accepted = false;
  SendWheel(Report, 120, accepted);
  EXPECT_FALSE(accepted) << "all rows visible: left unhandled";
  EXPECT_EQ(Report.VertScrollBar().Position(), 0);

  Window.Report->setGeometry(0, 0, 640, 120);
  SettleReport(Report);
  TFlatScrollBar& bar = Report.VertScrollBar();
  ASSERT_FALSE(bar.isHidden());
  // A notch of 120 scrolls 20 pixels, so -240 goes from 0 to 40 and 120 back to 20. The next 240
  // would lead to -20 and stops at 0.
  SendWheel(Report, -240, accepted);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(bar.Position(), 40);
  SendWheel(Report, 120, accepted);
  EXPECT_EQ(bar.Position(), 20);
  SendWheel(Report, 240, accepted);
  EXPECT_EQ(bar.Position(), 0) << "not below 0";
  // Twenty turns of 40 pixels ask for 800, which is more than the bar allows here. They are sent
  // to the paint panel, so turning the wheel over the cells must reach the same bar.
  for (int i = 0; i < 20; ++i) SendWheel(Report.PaintPanel(), -240, accepted);
  EXPECT_EQ(bar.Position(), bar.maximum()) << "not past the maximum";
  // If the maximum were 0, the comparison before would hold without any scrolling.
  EXPECT_GT(bar.Position(), 0);
}

TEST(EntryGridTabs, ChoosingATabSelectsItsGroupAndClosesTheEditor) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  TEntryDemoWindow window;
  TQuorReport& report = *window.Report;
  // The group count comes before the rows and columns, because setting it clears the counts of
  // every group band.
  report.SetGroupCount(3);
  for (int g = 0; g < 3; ++g) {
    report.GetGroups(g).SetCaption("Group " + std::to_string(g));
    report.GetGroups(g).Data().SetRowCount(40);
    report.GetGroups(g).Data().SetColCount(2);
  }
  report.SetPaging(rpTab);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  SettleReport(report);
  // A scrolled position and an open editor are set up first, so that the change of tab has
  // something to undo: it must close the editor and return the bar to 0. The 40 rows per group
  // leave room for the 60.
  report.VertScrollBar().SetPosition(60);
  report.SelectCell(0, btData, 1, 0);
  report.SelectCell(0, btData, 1, 0);  // the second time opens the editor
  report.Editor().Activate(false);
  ASSERT_TRUE(report.Editor().Active());
  report.TabControl().setCurrentIndex(2);
  EXPECT_EQ(report.SelGroup(), 2);
  EXPECT_FALSE(report.Editor().Active());
  EXPECT_EQ(report.VertScrollBar().Position(), 0);
}

// Four equal columns on a 400-pixel table.
TEST(EntryGridDrag, ColumnHeaderDragSetsTheWeightByTheFormula) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  QWidget window;
  window.resize(400, 200);
  auto* report = new TQuorReport(&window);
  report->setGeometry(0, 0, 400, 200);
  // Border and bevel would take pixels from the table. Without them the four columns share exactly
  // 400 pixels, 100 each, and the weights expected below can be worked out.
  report->SetBorder(false);
  report->SetBevelOuter(bvNone);
  TQuorReportGroup& group = report->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(4);
  group.Data().SetRowCount(3);
  group.Data().SetColCount(4);
  report->Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    ACell.SetText(std::to_string(ACell.Col()));
  };
  std::vector<double> resized;
  // The handler gets the current weight by value and the proposed one by reference, so what it
  // leaves in ANew is the weight that is stored. This one only notes the values.
  report->OnColumnResize = [&](TQuorReport&, TQuorReportBand&, int AColumn, double ACurrent, double& ANew) {
    resized = {static_cast<double>(AColumn), ACurrent, ANew};
  };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  SettleReport(*report);
  ASSERT_EQ(report->Width2(), 400);
  const QImage before = GrabWidget(window, 400, 200, "grid_drag_before");

  TQuorReportBand& header = group.ColHeader();
  const TRect c1 = header.GetCellRect(1, 0, true);
  TPaintPanel& panel = report->PaintPanel();
  const int y = (c1.Top + c1.Bottom) / 2;
  // One pixel inside the right edge of a header cell a press takes hold of the column.
  // ResizeColumn holds its index during the drag and -1 otherwise.
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(c1.Right - 1, y));
  ASSERT_EQ(report->ResizeColumn(), 1);
  ASSERT_NE(report->ResizeOverlay(), nullptr);
  EXPECT_EQ(report->ResizeOverlay()->LineCount(), 1);
  QTest::mouseMove(&panel, QPoint(c1.Left + 120, y));
  // The count stays at 1 because each move takes the old line away before drawing the next. A line
  // left behind would make it 2.
  EXPECT_EQ(report->ResizeOverlay()->LineCount(), 1);
  EXPECT_EQ(report->ResizeColumnX(), c1.Left + 120);
  const QImage dragging = GrabWidget(window, 400, 200, "grid_drag_line");
  EXPECT_NE(dragging, before);
  // The release is 30 pixels further than the last move, so the result shows that the width is
  // taken from the release point.
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(c1.Left + 150, y));
  EXPECT_EQ(report->ResizeOverlay()->LineCount(), 0);
  EXPECT_EQ(report->ResizeColumn(), -1);
  ASSERT_EQ(resized.size(), 3u);
  EXPECT_EQ(resized[0], 1);
  EXPECT_DOUBLE_EQ(resized[1], 1.0);
  // The column was 100 pixels wide with weight 1, and 150 pixels give 1.5. Three quarters of the
  // gain of 0.5 come on top: 1.5 + 0.375 = 1.875. The header and the data band both take the new
  // weight, and the other columns keep theirs.
  EXPECT_DOUBLE_EQ(resized[2], 1.5 + 0.5 / 4 * 3);
  EXPECT_DOUBLE_EQ(header.GetColWidth(1), 1.875);
  EXPECT_DOUBLE_EQ(group.Data().GetColWidth(1), 1.875);
  for (int c : {0, 2, 3}) {
    EXPECT_DOUBLE_EQ(header.GetColWidth(c), 1.0);
    EXPECT_DOUBLE_EQ(group.Data().GetColWidth(c), 1.0);
  }

  // A drag the handler turns back leaves the picture as it was once the line is gone.
  report->OnColumnResize = [](TQuorReport&, TQuorReportBand&, int, double ACurrent, double& ANew) { ANew = ACurrent; };
  SettleReport(*report);
  const QImage settled = GrabWidget(window, 400, 200, "grid_drag_settled");
  const TRect c2 = header.GetCellRect(2, 0, true);
  // Sends a move with no button held, so that the report sees a hover and not a drag. Only the
  // cursor may change: a split cursor near a column's right edge, an arrow in its middle.
  auto hover = [&panel](QPoint AAt) {
    QMouseEvent move(QEvent::MouseMove, AAt, panel.mapToGlobal(AAt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
  };
  hover(QPoint(c2.Right - 2, y));
  EXPECT_EQ(panel.cursor().shape(), Qt::SplitHCursor);
  hover(QPoint((c2.Left + c2.Right) / 2, y));
  EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(c2.Right - 2, y));
  QTest::mouseMove(&panel, QPoint(c2.Right + 40, y));
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(c2.Right + 40, y));
  SettleReport(*report);
  EXPECT_EQ(GrabWidget(window, 400, 200, "grid_drag_undone"), settled);

  // The handler may change the new weight.
  report->OnColumnResize = [](TQuorReport&, TQuorReportBand&, int, double, double& ANew) { ANew = 2.5; };
  SettleReport(*report);
  const TRect c0 = header.GetCellRect(0, 0, true);
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(c0.Right - 1, y));
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(c0.Right + 30, y));
  // The drag distance would give another weight, so 2.5 can only come from the handler.
  EXPECT_DOUBLE_EQ(header.GetColWidth(0), 2.5);
}

TEST(EntryGridDrag, DrawingTheLineTwiceRestoresThePicture) {
  QWidget host;
  host.resize(200, 100);
  TRubberLineOverlay overlay(host);
  // The overlay already exists in this first picture, so the comparisons show the effect of the
  // line alone. The same end points must be passed both times, as the second call removes what the
  // first one drew.
  const QImage before = GrabWidget(host, 200, 100, "grid_drag_line_off");
  overlay.ToggleLine(TPoint{50, 0}, TPoint{50, 80});
  EXPECT_NE(GrabWidget(host, 200, 100, "grid_drag_line_on"), before);
  overlay.ToggleLine(TPoint{50, 0}, TPoint{50, 80});
  EXPECT_EQ(GrabWidget(host, 200, 100, "grid_drag_line_off_again"), before);
}

TEST(EntryGridHitTest, PointsBesideTheColumnsAndButtonStrip) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  TEntryDemoWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  SettleReport(*window.Report);
  TQuorReportBand& data = window.Report->GetGroups(0).Data();
  const TRect r = data.GetCellRect(1, edText, true);
  // The results start with values that no hit here should give, so the checks pass only if HitTest
  // writes them. The last call must also set nearRight back to false after the one before made it
  // true.
  int col = -1;
  int row = -1;
  bool nearRight = false;
  bool nearCentre = false;
  data.HitTest(r.Right + 50, r.Top + 2, col, row, nearRight, nearCentre);
  EXPECT_EQ(col, 1) << "beside all columns: the last";
  EXPECT_EQ(row, edText);
  // The button strip is 15 pixels wide: a point 15 pixels before the right edge is inside it and
  // one 16 pixels before is outside.
  data.HitTest(r.Right - 15, r.Top + 2, col, row, nearRight, nearCentre);
  EXPECT_TRUE(nearRight);
  data.HitTest(r.Right - 16, r.Top + 2, col, row, nearRight, nearCentre);
  EXPECT_FALSE(nearRight);
  EXPECT_EQ(window.Report->BandAtY(r.Top + 2), &data);
  EXPECT_EQ(window.Report->BandAtY(2), &window.Report->GetGroups(0).ColHeader());
}

TEST_F(EntryGridTest, RenderedSelectionAndEditor) {
  // The row below the tested one is selected first, so the press has to take the highlight off one
  // cell and put it on another in the same picture.
  Select(edNumber);
  Press(Middle(edText));
  const QImage selected = GrabEntryWindow(Window, "entry_grid_selected");
  const TRect r = CellRect(edText);
  const QPoint at = Report.PaintPanel().mapTo(&Window, QPoint(0, 0));
  const QColor highlight(0, 120, 215);
  // Above the text, the dotted focus rectangle leaves every other pixel of its sides to the background.
  const int y = at.y() + r.Top + 2;
  // The three counts go round the focus rectangle's sides: the first highlighted pixel of the left
  // side, the unbroken stretch between the sides, and the right side one row lower, where its dot
  // pattern lets the highlight through.
  EXPECT_EQ(CountPixels(selected, QRect(at.x() + r.Left + 1, y, 1, 1), highlight), 1);
  EXPECT_EQ(CountPixels(selected, QRect(at.x() + r.Left + 2, y, r.Width() - 3, 1), highlight), r.Width() - 3);
  EXPECT_EQ(CountPixels(selected, QRect(at.x() + r.Right - 1, y + 1, 1, 1), highlight), 1);
  EXPECT_EQ(PixelAt(selected, at.x() + r.Left - 3, y), kWhite) << "the caption cell keeps its colour";
  EXPECT_EQ(PixelAt(selected, at.x() + r.Left + 5, at.y() + r.Bottom + 3), kWhite)
      << "the cell below, selected before, is painted again unselected";

  Press(Middle(edText));
  ASSERT_TRUE(Report.Editor().Active());
  EXPECT_EQ(Report.Editor().EditBox().geometry().topLeft(), QPoint(r.Left + 1, r.Top + 1));
  const QImage editing = GrabEntryWindow(Window, "entry_grid_editing");
  EXPECT_EQ(PixelAt(editing, at.x() + r.Left + 1, at.y() + r.Top + 1), kWhite) << "the edit box starts here";
  EXPECT_NE(editing, selected);

  Key(Qt::Key_Escape);
  SettleReport(Report);
  // The whole picture must match the one taken before editing, so a trace of the edit box, a
  // changed text or a lost highlight would fail here.
  EXPECT_EQ(GrabEntryWindow(Window, "entry_grid_after_escape"), selected);
}

}  // namespace
