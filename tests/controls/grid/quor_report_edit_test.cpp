// The in-cell editor: its box over the cell, commit and drop, digit grouping while typing, list cells, the
// double-click window and Tab.
#include "controls/grid/quor_report_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/tab_edit.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "entry_grid_demo.h"
#include "support/fake_screen.h"
#include "support/fake_timer_factory.h"

namespace {

// A report with one data cell placed by hand at (10, 30, 110, 48) (a row of 14 points is 18 pixels), its style and
// look given by the test, and every after-edit recorded with its text and item index.
class EditorCellTest : public ::testing::Test {
protected:
  // Builds a one-cell report whose geometry is set by hand, so the expected editor boxes can be
  // worked out from plain numbers. The callbacks read the fixture's fields when they are called,
  // so a test sets Text, Style, Items and the rest before it calls Open.
  void SetUp() override {
    Window.resize(300, 200);
    Report = new TQuorReport(&Window);
    Report->setGeometry(0, 0, 300, 200);
    TQuorReportBand& data = Report->GetGroups(0).Data();
    data.SetRowCount(1);
    data.SetColCount(1);
    data.SetRowHeight(14);
    // The left and right edges of column 0 make the cell 110 - 10 = 100 pixels wide.
    data.ColLeft() = {10};
    data.ColRight() = {110};
    data.SetScreenTop(30);
    data.SetScrollTop(0);
    data.SetHasSpanInfo(true);
    Report->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      ACell.SetState(csEditable);
      ACell.SetStyle(Style);
      ACell.SetText(Text);
      ACell.SetSuffix(Suffix);
      ACell.SetDropDown(Button);
      ACell.SetSize(Size);
      ACell.SetBold(Bold);
      ACell.Items() = Items;
    };
    // An entry joins the committed text and the item index, so "Rams #2" is the text "Rams" with
    // index 2.
    data.Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
      After.push_back(ACell.Text() + " #" + std::to_string(ACell.ItemIndex()));
    };
    Window.show();
    Window.activateWindow();
    // Qt gives keyboard focus to a widget in the active window, and the tests below check
    // hasFocus(), so set-up fails here if activation does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  // Puts the report's own editor on cell (0, 0) and opens it. Host, band, column, row and button
  // flag are set before Activate, which takes its cell from them. AByMouse tells the editor that a
  // click opened it, which starts the click timer.
  TQuorReportEdit& Open(bool AByMouse = false) {
    TQuorReportEdit& editor = Report->Editor();
    editor.SetHost(&Report->PaintPanel());
    editor.SetBand(&Report->GetGroups(0).Data());
    editor.SetCol(0);
    editor.SetRow(0);
    editor.SetHasButton(Button);
    editor.Activate(AByMouse);
    return editor;
  }
  // Sends the key to the edit box itself, then runs the event loop so that anything the key posted
  // has been handled before the test looks at the result.
  void Type(Qt::Key AKey) {
    QTest::keyClick(&Report->Editor().EditBox(), AKey);
    QApplication::processEvents();
  }

  // Members are destroyed in reverse order: the fake screen and timers stand before Window, so
  // they are there before the report is made and outlive it.
  TFakeScreen Screen{1920, 1080};
  TFakeTimerFactory Timers;
  QWidget Window;
  TQuorReport* Report = nullptr;  // owned by the window
  TCellStyle Style = csText;
  std::string Text;
  std::string Suffix;
  bool Button = false;
  int Size = 8;
  bool Bold = false;
  std::vector<std::string> Items;
  std::vector<std::string> After;
};

TEST_F(EditorCellTest, BoxCoversTheCellLessSuffixAndButton) {
  struct TCase {
    const char* name;
    int right;
    std::string suffix;
    bool button;
    QRect want;
  } const kCases[] = {
      {"button", 110, "", true, QRect(11, 31, 84, 17)},
      {"plain", 110, "", false, QRect(11, 31, 99, 17)},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Suffix = c.suffix;
    Button = c.button;
    TQuorReportEdit& editor = Open();
    EXPECT_EQ(editor.EditBox().geometry(), c.want);
    EXPECT_TRUE(editor.EditBox().isVisible());
    EXPECT_TRUE(editor.Cell().EditorVisible());
    editor.DeActivate(false, false);
  }
  // 80 pixels wide with a 20-pixel suffix and a button: 80 - 20 - 1 - 15.
  Report->GetGroups(0).Data().ColRight() = {90};
  Button = true;
  Suffix = "kg DM";
  TQuorReportEdit& editor = Open();
  // The space for the suffix is its text width in Arial 8 at 96 dpi plus 3 pixels. It is measured
  // here rather than written as a number because it depends on the installed font.
  const int suffix = TQtTextMeasurer(TFont{"Arial", 8}, 96).TextWidth("kg DM") + 3;
  EXPECT_EQ(editor.EditBox().width(), 80 - suffix - 1 - 15);
}

// The suffix is measured with the report's own fonts: no window needs to be shown or active.
TEST(EditorMeasure, SuffixMeasuredWithoutAnActiveWindow) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  TQuorReport report;
  TQuorReportBand& data = report.GetGroups(0).Data();
  data.SetRowCount(1);
  data.SetColCount(1);
  data.SetRowHeight(14);
  data.ColLeft() = {0};
  data.ColRight() = {100};
  data.SetHasSpanInfo(true);
  report.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    ACell.SetState(csEditable);
    ACell.SetSuffix("kg DM");
  };
  // Unlike the fixture's Open, this sets no host and leaves the button flag alone; the width below
  // therefore has no 15 pixels taken off for a button.
  TQuorReportEdit& editor = report.Editor();
  editor.SetBand(&data);
  editor.SetCol(0);
  editor.SetRow(0);
  editor.Activate(false);
  ASSERT_TRUE(editor.Active());
  EXPECT_EQ(editor.EditBox().width(), 100 - (TQtTextMeasurer(TFont{"Arial", 8}, 96).TextWidth("kg DM") + 3) - 1);
}

TEST_F(EditorCellTest, FontStaysArialEightWhateverTheCell) {
  const QFont plain = Open().EditBox().font();
  // The first edit is closed before Size and Bold change, so the second Open starts a new edit
  // with the cell's new look.
  Report->Editor().DeActivate(false, false);
  Size = 14;
  Bold = true;
  const QFont big = Open().EditBox().font();
  EXPECT_EQ(big.family(), QString("Arial"));
  EXPECT_EQ(big, plain);
  EXPECT_FALSE(big.bold());
}

TEST_F(EditorCellTest, EscapeClosesWithoutSavingAndReturnSaves) {
  Text = "Ewes";
  TQuorReportEdit& editor = Open();
  ASSERT_TRUE(editor.EditBox().hasFocus());
  Type(Qt::Key_X);
  Type(Qt::Key_Escape);
  EXPECT_FALSE(editor.Active());
  EXPECT_FALSE(editor.EditBox().isVisible());
  EXPECT_TRUE(After.empty());
  EXPECT_TRUE(Report->hasFocus());
  // Return hands the typed text over and gives the report the focus back.
  TQuorReportEdit& again = Open();
  Type(Qt::Key_X);
  Type(Qt::Key_Return);
  EXPECT_FALSE(again.Active());
  EXPECT_FALSE(again.EditBox().isVisible());
  ASSERT_EQ(After.size(), 1u);
  EXPECT_TRUE(Report->hasFocus());
  After.clear();
  // A committing close hands the typed text over even when unchanged.
  TQuorReportEdit& editor3 = Open();
  editor3.DeActivate(true, false);
  // A plain text cell with no items reports index 0, unlike a list cell whose text is missing from
  // its list, which reports -1.
  EXPECT_EQ(After, (std::vector<std::string>{"Ewes #0"}));
  EXPECT_EQ(Report->LastText(), "Ewes");
}

TEST_F(EditorCellTest, DigitsAreGroupedWhileTyped) {
  Text = "";
  TQuorReportEdit& editor = Open();
  const std::vector<std::string> kWant{"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
  const Qt::Key kKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7};
  // The text is checked after every key, since the comma moves as digits arrive: "123" becomes
  // "1,234", then "12,345".
  for (size_t i = 0; i < kWant.size(); ++i) {
    Type(kKeys[i]);
    EXPECT_EQ(editor.EditBox().text().toStdString(), kWant[i]);
  }
  // Regrouping rewrites the text, so the caret must end up behind the last digit with nothing
  // selected; otherwise the next key would land in the middle or replace the number.
  EXPECT_EQ(editor.EditBox().cursorPosition(), editor.EditBox().text().size());
  EXPECT_FALSE(editor.EditBox().hasSelectedText());
  editor.EditBox().setText("1,234");
  Type(Qt::Key_Backspace);
  // Deleting does not regroup: "1,23" keeps its comma, and the next digit makes it "1,239".
  EXPECT_EQ(editor.EditBox().text().toStdString(), "1,23");
  Type(Qt::Key_9);
  EXPECT_EQ(editor.EditBox().text().toStdString(), "1,239");
}

TEST_F(EditorCellTest, ListCellOpensInvisiblyAndCommitsItsItemIndex) {
  Style = csList;
  Items = {"Ewes", "Hoggets", "Rams"};
  struct TCase {
    const char* text;
    const char* want;
  } const kCases[] = {{"hoggets", "hoggets #1"}, {"Rams", "Rams #2"}, {"Bulls", "Bulls #-1"}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    Text = c.text;
    After.clear();
    TQuorReportEdit& editor = Open();
    EXPECT_TRUE(editor.Active());
    EXPECT_FALSE(editor.EditBox().isVisible());
    editor.DeActivate(true, false);
    EXPECT_EQ(After, (std::vector<std::string>{c.want}));
  }
}

TEST_F(EditorCellTest, QuickClickInsideTheBoxActsAsDoubleClick) {
  std::vector<std::string> clicks;
  Report->GetGroups(0).Data().Events().OnDblClick = [&](TQuorReport&, TReportCellID& ACell) {
    clicks.push_back("dblclick " + std::to_string(ACell.Row()));
  };
  Text = "Ewes";
  TQuorReportEdit& editor = Open(true);
  ASSERT_TRUE(editor.ClickTimerRunning());
  ASSERT_EQ(Timers.Timers().back()->GetInterval(), 500);
  // One millisecond short of the interval, so the timer is still running and the click counts as
  // the second half of a double-click.
  Timers.AdvanceAll(499);
  QTest::mouseClick(&editor.EditBox(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(editor.Active());
  // The double-click goes to the cell pressed last on the table: none here (row -1).
  EXPECT_EQ(clicks, (std::vector<std::string>{"dblclick -1"}));
  // The double-click closes the edit by committing it, so the unchanged text still reaches the
  // after-edit callback.
  EXPECT_EQ(After, (std::vector<std::string>{"Ewes #0"}));

  clicks.clear();
  TQuorReportEdit& again = Open(true);
  // The full 500 milliseconds stop the timer, and the same click no longer closes the editor.
  Timers.AdvanceAll(500);
  EXPECT_FALSE(again.ClickTimerRunning());
  QTest::mouseClick(&again.EditBox(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(again.Active()) << "a later click only places the caret";
  EXPECT_TRUE(clicks.empty());
}

TEST(EditorTab, WithoutAcceptTabsTabCommitsAndLeaves) {
  TFakeScreen screen(1920, 1080);
  TFakeTimerFactory timers;
  TEntryDemoWindow window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  TQuorReport& report = *window.Report;
  // repaint() paints at once instead of queuing, so the grid has been drawn before a cell is
  // selected.
  for (int i = 0; i < 3; ++i) report.PaintPanel().repaint();
  report.SetTabAction(taBlur);
  // The same cell is selected twice, and the editor must be open after the second call.
  report.SelectCell(0, btData, 1, edText);
  report.SelectCell(0, btData, 1, edText);
  TQuorReportEdit& editor = report.Editor();
  ASSERT_TRUE(editor.Active());
  EXPECT_FALSE(editor.AcceptTabs());
  QTest::keyClick(&editor.EditBox(), Qt::Key_B);
  QTest::keyClick(&editor.EditBox(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_FALSE(editor.Active());
  // The typed "b" has replaced the whole of "Ewes", and the host's after-edit callback has stored
  // it in Values.
  EXPECT_EQ(window.Host.Values[edText], "b");
  EXPECT_TRUE(window.Next->hasFocus());

  // With AcceptTabs the box keeps the key and the edit stays open.
  report.SetTabAction(taDown);
  // The first edit was closed by Tab, so the cell is selected twice again to open a new one under
  // the changed tab action.
  report.SelectCell(0, btData, 1, edText);
  report.SelectCell(0, btData, 1, edText);
  ASSERT_TRUE(editor.Active());
  EXPECT_TRUE(editor.EditBox().AcceptTabs());
  QTest::keyClick(&editor.EditBox(), Qt::Key_Tab);
  EXPECT_TRUE(editor.Active());
  EXPECT_TRUE(editor.EditBox().hasFocus());
}

}  // namespace
