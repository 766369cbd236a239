// The report's cell popups: the list's size, placement, drawing and choosing; the month calendar's choosing clicks;
// the drawn calendar's days, limits, arrows and check box; choices written into the demo grid's cells.
#include "controls/grid/quor_list_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_date_form.h"
#include "controls/grid/quor_date_form1.h"
#include "controls/grid/quor_report.h"
#include "entry_grid_demo.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "support/fake_screen.h"
#include "support/fake_timer_factory.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A rectangle without width or height is how the calendar marks something that can't be clicked,
// so the tests below read an empty rectangle as "disabled" for days, arrows and the check box.
bool CalendarRectEmpty(const TRect& ARect) { return ARect.Right <= ARect.Left || ARect.Bottom <= ARect.Top; }

std::vector<std::string> NumberedEntries(int ACount) {
  std::vector<std::string> entries;
  for (int i = 0; i < ACount; ++i) entries.push_back("Mob " + std::to_string(i + 1));
  return entries;
}

// The expected sizes follow from rows of 16 pixels, a separator of 3 and a frame of 1 on each
// side. Twenty entries stop at 13 rows, 13 * 16 + 2 = 210, and gain 16 for the scroll bar; three
// entries and a separator give 3 * 16 + 3 + 2 = 53.
TEST(CellListPopup, SizeFollowsTheEntries) {
  TFakeScreen screen(1920, 1080);
  // The measured text ends in two spaces that the entry itself lacks: they are the room the list
  // leaves beside its widest entry.
  const int wide = TQtTextMeasurer(TFont{"Arial", 8}, 96).TextWidth("A rather long mob name for a list  ");
  struct TCase {
    const char* name;
    std::vector<std::string> entries;
    int cellWidth;
    int wantWidth;
    int wantHeight;
    bool scrolls;
  } const kCases[] = {
      {"twenty", NumberedEntries(20), 50, 100 + 16 + 2, 13 * 16 + 2, true},
      {"thirteen", NumberedEntries(13), 50, 100 + 16 + 2, 13 * 16 + 2, false},
      {"three and a separator", {"Ewes", "-", "Rams", "Lambs"}, 50, 102, 53, false},
      {"never narrower than the cell", {"Ewes", "-", "Rams", "Lambs"}, 150, 150, 53, false},
      {"a wide entry", {"A rather long mob name for a list"}, 50, wide + 2, 18, false},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TQuorListForm list;
    list.SetItems(c.entries);
    // The width set before Show acts as a lower bound: a cell of 50 still gives a list of 102,
    // while a cell of 150 keeps its 150.
    list.resize(c.cellWidth, list.height());
    list.SetLeft(100);
    list.SetTop(100);
    list.Show();
    QApplication::processEvents();
    EXPECT_EQ(list.width(), c.wantWidth);
    EXPECT_EQ(list.height(), c.wantHeight);
    EXPECT_EQ(list.ListBox().geometry(), QRect(1, 1, list.width() - 2, list.height() - 2));
    // Thirteen entries are the limit that still fits without a scroll bar, so the cases of 13 and
    // 20 have the same height and differ here.
    EXPECT_EQ(list.ListBox().verticalScrollBar()->isVisible(), c.scrolls);
    list.Hide();
  }
}

// A shown list of three entries with a separator in row 1 and the first entry selected. OnSelect
// records the text at the moment of choosing, so an empty Chosen means that the callback never
// ran.
class CellListChoice : public ::testing::Test {
protected:
  void SetUp() override {
    List.SetItems({"Ewes", "-", "Rams", "Lambs"});
    List.SetItemIndex(0);
    List.SetLeft(100);
    List.SetTop(100);
    List.OnSelect = [this](TQuorListForm& ASender) { Chosen.push_back(ASender.Text()); };
    List.Show();
    QApplication::processEvents();
  }
  void TearDown() override { List.Hide(); }
  // visualItemRect answers in the coordinates of the list box's viewport, which is why the mouse
  // events are sent to the viewport and not to the form.
  QPoint RowCentre(int ARow) { return List.ListBox().visualItemRect(List.ListBox().item(ARow)).center(); }

  TFakeScreen Screen{1920, 1080};
  TQuorListForm List;
  std::vector<std::string> Chosen;
};

TEST_F(CellListChoice, PointerSelectsAndPressChooses) {
  QTest::mouseMove(List.ListBox().viewport(), RowCentre(2));
  EXPECT_EQ(List.ItemIndex(), 2);
  // Only a press is sent, with no release: the press alone must choose the entry and close the
  // list.
  QTest::mousePress(List.ListBox().viewport(), Qt::LeftButton, {}, RowCentre(3));
  EXPECT_EQ(Chosen, (std::vector<std::string>{"Lambs"}));
  EXPECT_FALSE(List.isVisible());
}

TEST_F(CellListChoice, SeparatorIsNeverChosenAndEscapeHides) {
  // Row 1 is the separator. A press there must neither call OnSelect nor close the list, so the
  // user can still pick a real entry.
  QTest::mousePress(List.ListBox().viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_TRUE(Chosen.empty());
  EXPECT_TRUE(List.isVisible());
  List.ListKeyDown(27);
  EXPECT_TRUE(Chosen.empty());
  EXPECT_FALSE(List.isVisible());
}

TEST_F(CellListChoice, DrawsEntriesAndSeparators) {
  List.SetItemIndex(2);
  const QImage image = GrabWidget(List, List.width(), List.height(), "cell_list_popup");
  // Row rectangles count from the list box, the picture from the popup's corner; the shift by (1,
  // 1) is the frame between them.
  const QRect separator = List.ListBox().visualItemRect(List.ListBox().item(1)).translated(1, 1);
  // The line of the separator lies in the last of its three pixel rows, at top + 2, with plain
  // white above it.
  EXPECT_EQ(PixelAt(image, separator.left() + 10, separator.top() + 2), kFace);
  EXPECT_EQ(PixelAt(image, separator.left() + 10, separator.top()), kWhite);
  const QRect chosen = List.ListBox().visualItemRect(List.ListBox().item(2)).translated(1, 1);
  // The probe sits near the right end of the row, clear of the short text, so it meets the bare
  // selection colour.
  EXPECT_EQ(PixelAt(image, chosen.right() - 2, chosen.top() + 1), QColor(0, 120, 215));
  EXPECT_GT(CountDarkPixels(image, List.ListBox().visualItemRect(List.ListBox().item(0)).translated(1, 1), 100), 0);
  EXPECT_EQ(PixelAt(image, 0, 0), kBlack) << "the frame round the list";
}

// March 2024 starts on a Friday; the drawn calendar is 160 × 130.
class DrawnCalendarTest : public ::testing::Test {
protected:
  // Unticking the box calls OnSelect just as choosing a day does, so the date and the tick are
  // logged together on each call.
  void SetUp() override {
    Form.OnSelect = [this](TQuorDateForm1& ASender) {
      Chosen.push_back(ASender.Date());
      Checks.push_back(ASender.Checked());
    };
  }
  // Painting comes before reading rectangles in these tests, and is repeated after the tick
  // changes, so that the rectangles belong to the calendar as drawn.
  QImage Paint(const std::string& AName) { return GrabWidget(Form, 160, 130, AName); }
  void PressAt(int AX, int AY) { QTest::mousePress(&Form.CalPanel(), Qt::LeftButton, {}, QPoint(AX, AY)); }

  TFakeScreen Screen{1920, 1080};
  TQuorDateForm1 Form;
  std::vector<double> Chosen;
  std::vector<bool> Checks;
};

// Weeks start on Sunday, so 1 March, a Friday, stands in the sixth column of the first row and 3
// March opens the second row. 31 March is the Sunday of a sixth week, for which there is no row:
// it wraps into the free Sunday cell of the first row, at the top of 50 it shares with day 1.
TEST_F(DrawnCalendarTest, DaysRespondInTheirWeekCells) {
  Form.SetDate(EncodeDate(2024, 3, 15));
  Paint("drawn_calendar_march");
  struct TCase {
    int day;
    TRect want;
  } const kCases[] = {
      {1, {115, 50, 136, 64}}, {3, {1, 66, 22, 80}}, {30, {138, 115, 159, 129}}, {31, {1, 50, 22, 64}}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.day);
    const TRect& r = Form.DayRect(c.day);
    EXPECT_EQ(r.Left, c.want.Left);
    EXPECT_EQ(r.Top, c.want.Top);
    EXPECT_EQ(r.Right, c.want.Right);
    EXPECT_EQ(r.Bottom, c.want.Bottom);
  }
  EXPECT_FALSE(CalendarRectEmpty(Form.LeftRect()));
  EXPECT_FALSE(CalendarRectEmpty(Form.RightRect()));
  PressAt(5, 55);  // day 31
  EXPECT_EQ(Chosen, (std::vector<double>{EncodeDate(2024, 3, 31)}));
}

TEST_F(DrawnCalendarTest, LimitsGreyDaysAndArrows) {
  // The limits are set before the date, so that SetDate has a range to hold 1 March against and
  // raises it to the 10th.
  Form.SetMinDate(EncodeDate(2024, 3, 10));
  Form.SetMaxDate(EncodeDate(2024, 3, 20));
  Form.SetDate(EncodeDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(Form.Date(), EncodeDate(2024, 3, 10)) << "raised to the earliest date";
  const QImage image = Paint("drawn_calendar_limits");
  for (int d = 1; d <= 31; ++d) {
    SCOPED_TRACE(d);
    // Both limits are inclusive: 10 and 20 March keep their rectangles, 9 and 21 March have none.
    EXPECT_EQ(CalendarRectEmpty(Form.DayRect(d)), d < 10 || d > 20);
  }
  // February and April lie wholly outside 10 to 20 March, so there is no month to turn to and both
  // arrows are dead.
  EXPECT_TRUE(CalendarRectEmpty(Form.LeftRect()));
  EXPECT_TRUE(CalendarRectEmpty(Form.RightRect()));
  EXPECT_GT(CountPixels(image, QRect(0, 16, 23, 16), kShadow), 10) << "the left arrow is grey";
  EXPECT_EQ(CountPixels(image, QRect(0, 16, 23, 16), kBlack), 0);
  // The same point chose 31 March in the test without limits; here the day is past the latest
  // date.
  PressAt(5, 55);  // day 31: not clickable
  PressAt(118, 52);  // day 1: not clickable
  EXPECT_TRUE(Chosen.empty());
  PressAt(80, 105);  // 20 March, a Wednesday
  EXPECT_EQ(Chosen, (std::vector<double>{EncodeDate(2024, 3, 20)}));
}

TEST_F(DrawnCalendarTest, ArrowsMoveByAMonth) {
  // Starting from the 31st shows the clamping: April has 30 days, so the next month gives 30 April
  // and doesn't run over into May.
  Form.SetDate(EncodeDate(2024, 3, 31));
  Paint("drawn_calendar_arrows");
  const TRect right = Form.RightRect();
  PressAt((right.Left + right.Right) / 2, (right.Top + right.Bottom) / 2);
  EXPECT_DOUBLE_EQ(Form.Date(), EncodeDate(2024, 4, 30));
  // Turning the month moves the date but is not a choice, so OnSelect stays silent.
  EXPECT_TRUE(Chosen.empty());
}

TEST_F(DrawnCalendarTest, CheckBoxSwitchesTheDateOff) {
  Form.SetCaption("Weaned");
  // With the box unticked the date is off, and no day can be clicked even though a date is set.
  Form.SetChecked(false);
  Form.SetDate(EncodeDate(2024, 3, 15));
  Form.Show();
  Paint("drawn_calendar_unchecked");
  for (int d = 1; d <= 31; ++d) EXPECT_TRUE(CalendarRectEmpty(Form.DayRect(d)));
  const TRect box = Form.CheckRect();
  ASSERT_FALSE(CalendarRectEmpty(box));
  // The first press ticks the box: days become clickable and the popup stays open, but nothing is
  // reported, since the user has yet to pick a day.
  PressAt(box.Left + 5, box.Top + 5);
  EXPECT_TRUE(Form.Checked());
  EXPECT_TRUE(Chosen.empty());
  EXPECT_TRUE(Form.isVisible()) << "ticking shows the calendar";
  Paint("drawn_calendar_checked");
  EXPECT_FALSE(CalendarRectEmpty(Form.DayRect(15)));
  // The second press unticks it, which is a finished choice: the popup closes and OnSelect reports
  // the tick as false. That is the single entry in Checks.
  PressAt(box.Left + 5, box.Top + 5);
  EXPECT_FALSE(Form.isVisible());
  EXPECT_EQ(Checks, (std::vector<bool>{false}));
}

TEST(MonthCalendarPopup, DateCellsChooseTheTitleDoesNot) {
  TFakeScreen screen(1920, 1080);
  TQuorDateForm form;
  int chosen = 0;
  form.OnSelect = [&](TQuorDateForm&) { ++chosen; };
  // Zero for both limits leaves the dates open, as the February day accepted below shows.
  form.SetMaxDate(0);
  form.SetMinDate(0);
  form.SetDate(EncodeDate(2024, 3, 15));
  form.SetLeft(100);
  form.SetTop(100);
  form.Show();
  QApplication::processEvents();
  // QCalendarWidget has no public access to its day table, so the test looks it up among the
  // children to find the cells to click.
  auto* view = form.MonthCalendar().findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  // Row 0 holds the day names; row 1 starts with grey days of February.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 2)).center());
  EXPECT_EQ(chosen, 0);
  // A grey day of the neighbouring month is a real choice: the form takes its February date and
  // closes.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(chosen, 1);
  EXPECT_LT(form.Date(), EncodeDate(2024, 3, 1));
  EXPECT_FALSE(form.isVisible());
}

// The popup takes the calendar's own size in the grid's font: every weekday column and all six week rows show whole,
// at 100 % and at 200 %.
TEST(MonthCalendarPopup, ShowsEveryWeekdayAndWeekWhole) {
  TFakeScreen screen(1920, 1080);
  TQuorDateForm form;
  form.SetDate(EncodeDate(2024, 3, 15));
  form.Show();
  QApplication::processEvents();
  auto* view = form.MonthCalendar().findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(form.MonthCalendar().geometry(), form.rect());
  const QRect inside = view->viewport()->rect();
  // Row 0 holds the day names, rows 1 to 6 the weeks; columns 0 to 6 the days of the week.
  for (const auto& [row, col] : {std::pair{0, 0}, {1, 0}, {6, 0}, {6, 6}, {0, 6}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
    const QRect cell = view->visualRect(view->model()->index(row, col));
    EXPECT_TRUE(inside.contains(cell)) << cell.x() << "," << cell.y() << " " << cell.width() << "x" << cell.height();
    // A cell can be whole in the viewport and still be cut off by the popup, so it is checked
    // against the form as well.
    const QRect inForm(view->viewport()->mapTo(&form, cell.topLeft()), cell.size());
    EXPECT_TRUE(form.rect().contains(inForm));
  }
  // The picture is in device pixels and the cell in logical ones, so the rectangle is scaled by
  // the ratio. The ink needed grows with the area: more than 4 pixels at 1.0, more than 16 at 2.0.
  for (const double ratio : {1.0, 2.0}) {
    const QImage image = GrabWidget(form, form.width(), form.height(),
                                    "month_calendar_popup_" + std::to_string(static_cast<int>(ratio)), ratio);
    // The first day of the sixth week row is drawn: dark ink in its cell.
    const QRect cell = view->visualRect(view->model()->index(6, 0));
    const QPoint at = view->viewport()->mapTo(&form, cell.topLeft());
    const QRect device(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio),
                       static_cast<int>(cell.width() * ratio), static_cast<int>(cell.height() * ratio));
    EXPECT_GT(CountOtherPixels(image, device, kWhite), 4 * ratio * ratio) << "the sixth week row's first day";
  }
}

// With 15 March set first, a latest date of 1 March turns the marker off, and one of 15 March
// turns it on: a limit on the day itself still counts.
TEST(MonthCalendarPopup, TodayMarkerFollowsTheLatestDate) {
  TQuorDateForm form;
  form.SetDate(EncodeDate(2024, 3, 15));
  form.SetMaxDate(EncodeDate(2024, 3, 1));
  EXPECT_FALSE(form.ShowsToday());
  form.SetMaxDate(EncodeDate(2024, 3, 15));
  EXPECT_TRUE(form.ShowsToday());
}

// The demo window with its grid, laid out and active, on a fake screen. Report and Host refer to
// parts of Window, so they must stay declared after it; the screen and timers come first so that
// they outlive the window.
class EntryGridPopups : public ::testing::Test {
protected:
  void SetUp() override {
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    QApplication::processEvents();
    // The grid settles its layout over its first paints; a cell rectangle read earlier could put
    // the click in the wrong place.
    for (int i = 0; i < 3; ++i) Report.PaintPanel().repaint();
  }
  // Four pixels in from the right edge of the cell hits its drop-down button. The column is 1, the
  // same one the tests select.
  void PressButtonOf(int ARow) {
    const TRect r = Report.GetGroups(0).Data().GetCellRect(1, ARow, true);
    QTest::mouseClick(&Report.PaintPanel(), Qt::LeftButton, {}, QPoint(r.Right - 4, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
  }

  TFakeScreen Screen{1920, 1080};
  TFakeTimerFactory Timers;
  TEntryDemoWindow Window;
  TQuorReport& Report = *Window.Report;
  TEntryDemoHost& Host = Window.Host;
};

TEST_F(EntryGridPopups, DrawnCalendarChoiceIsWrittenBetweenTheEditCallbacks) {
  Report.SelectCell(0, btData, 1, edText);
  PressButtonOf(edDate1);
  TQuorDateForm1& form = Report.DateForm1();
  ASSERT_TRUE(form.isVisible());
  EXPECT_EQ(form.Caption(), "Weaned");
  EXPECT_TRUE(form.Checked());
  EXPECT_DOUBLE_EQ(form.Date(), Host.Date1Value);
  EXPECT_EQ(QApplication::activeWindow(), &Window) << "the popup never takes the activation";
  form.CalPanel().repaint();
  // Clearing here drops the calls made while opening, so the comparison below sees only those that
  // write the choice.
  Host.Clear();
  const TRect day = form.DayRect(20);
  QTest::mousePress(&form.CalPanel(), Qt::LeftButton, {}, QPoint(day.Left + 3, day.Top + 3));
  EXPECT_FALSE(form.isVisible());
  // The edit callback must come before the value is written and the after callback once the new
  // text can be read. The number tells the cell: 6 for edDate1, 5 for edDate.
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"edit 6", "after 6 20 Mar 2024"}));
  EXPECT_DOUBLE_EQ(Host.Date1Value, EncodeDate(2024, 3, 20));
  EXPECT_TRUE(Host.Date1Checked);

  // Unticking the box writes the date switched off.
  PressButtonOf(edDate1);
  ASSERT_TRUE(form.isVisible());
  form.CalPanel().repaint();
  Host.Clear();
  const TRect box = form.CheckRect();
  QTest::mousePress(&form.CalPanel(), Qt::LeftButton, {}, QPoint(box.Left + 5, box.Top + 5));
  // A date switched off shows as empty text, hence nothing after "after 6 ".
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"edit 6", "after 6 "}));
  EXPECT_FALSE(Host.Date1Checked);
}

TEST_F(EntryGridPopups, MonthCalendarChoiceIsAlwaysChecked) {
  Report.SelectCell(0, btData, 1, edText);
  PressButtonOf(edDate);
  TQuorDateForm& form = Report.DateForm();
  ASSERT_TRUE(form.isVisible());
  Host.Clear();
  // Setting the date makes 22 March the table's current index, so the click below needs no row or
  // column worked out.
  form.SetDate(EncodeDate(2024, 3, 22));
  auto* view = form.MonthCalendar().findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  const QModelIndex index = view->currentIndex();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"edit 5", "after 5 22 Mar 2024"}));
  EXPECT_DOUBLE_EQ(Host.DateValue, EncodeDate(2024, 3, 22));
}

// With the popup open the report hands it the keys: arrows walk the days, Page Down turns the month, Enter picks and
// writes the cell, Escape closes; F4 opens it from the keyboard.
TEST_F(EntryGridPopups, MonthCalendarPicksByKeys) {
  Report.SelectCell(0, btData, 1, edDate);
  // Keys go to the report and not to the popup, because the grid's window stays the active one
  // while the popup is open.
  QTest::keyClick(&Report, Qt::Key_F4);
  TQuorDateForm& form = Report.DateForm();
  ASSERT_TRUE(form.isVisible());
  QTest::keyClick(&Report, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  QTest::keyClick(&Report, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(form.isVisible());
  // The keys walk from 22 February: Page Down gives 22 March, Down adds a week for the 29th, and
  // Right twice reaches the 31st, still in March.
  form.SetDate(EncodeDate(2024, 2, 22));
  Host.Clear();
  QTest::keyClick(&Report, Qt::Key_PageDown);
  EXPECT_DOUBLE_EQ(form.Date(), EncodeDate(2024, 3, 22));
  QTest::keyClick(&Report, Qt::Key_Down);
  QTest::keyClick(&Report, Qt::Key_Right);
  QTest::keyClick(&Report, Qt::Key_Right);
  EXPECT_EQ(form.MonthCalendar().monthShown(), 3);
  QTest::keyClick(&Report, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"edit 5", "after 5 31 Mar 2024"}));
  EXPECT_DOUBLE_EQ(Host.DateValue, EncodeDate(2024, 3, 31));
}

TEST_F(EntryGridPopups, PopupOpensLeftAndAboveNearTheScreenEdges) {
  // A second, smaller screen for this test only: with 300 by 200 the calendar of 160 by 130 has no
  // room to the right of or below the cell.
  TFakeScreen narrow(1920, 1080, TWindowBounds{0, 0, 300, 200});
  Report.SelectCell(0, btData, 1, edText);
  PressButtonOf(edDate1);
  TQuorDateForm1& form = Report.DateForm1();
  ASSERT_TRUE(form.isVisible());
  const TRect r = Report.GetGroups(0).Data().GetCellRect(1, edDate1, true);
  const QPoint corner = Report.PaintPanel().mapToGlobal(QPoint(r.Left + 1, r.Bottom));
  // Flipped both ways, the popup ends at the point where it would otherwise begin, so its position
  // is that corner less its whole size.
  EXPECT_EQ(form.pos(), corner - QPoint(160, 130));
}

}  // namespace
