// The date field and its month calendar in a shown window: opening on the date's month, scrolling through the months
// from Min to Max, choosing a day, and the ways the calendar closes.
#include "controls/fields/date_panel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/popup_date_form.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "support/fake_screen.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The colour counted in the grabbed images to find the chosen day's cell.
const QColor kCalendarHighlight(0, 120, 215);

// A shown, active window with a date field (Min 1 March, Max 31 May 2024, Date 15 April 2024), a text field holding the
// focus and a button; the date field's events are logged with their sender and the date they see.
class DatePanelFixture : public ::testing::Test {
protected:
  // The order matters. The bounds come before the date, which is clamped when it is set, and the
  // handlers come after all three, so the log starts empty. The focus goes to the text field last,
  // which lets the tests see whether the calendar takes it away.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Window);
    Field = new TDatePanel(&Window);
    Other = new TStringPanel(&Window);
    Button = new QPushButton("under", &Window);
    layout->addWidget(Field);
    layout->addWidget(Other);
    layout->addWidget(Button);
    QObject::connect(Button, &QPushButton::pressed, [this] { Log.push_back("button"); });
    Field->SetMin(45352);
    Field->SetMax(45443);
    Field->SetDate(45397);
    // A wrong sender is logged with a question mark, so it fails the comparison of the log instead
    // of passing unseen.
    Field->SetOnChange([this](QWidget& ASender) { Log.push_back(&ASender == Field ? "change" : "change?"); });
    Field->SetOnValidate([this](QWidget& ASender) {
      Log.push_back(&ASender == Field ? "validate " + std::to_string(Field->GetDateInt()) : "validate?");
    });
    Window.resize(240, 100);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Other->SetFocus();
  }
  void TearDown() override { Form().Hide(); }

  TPopupDateForm& Form() { return Field->DateForm(); }
  // The calendar's title and its highlighted days.
  std::string Title() { return Form().Cells().GetDay(0).AsString(); }
  // Returns day numbers rather than days of the month, so a highlight in the wrong month is
  // noticed too.
  std::vector<int> Highlighted() {
    std::vector<int> days;
    for (int i = 0; i < Form().Cells().Count(); ++i)
      if (Form().Cells().GetDay(i).Selected()) days.push_back(Form().Cells().GetDay(i).Date());
    return days;
  }
  // Sends only the press, which is enough to choose a day. The coordinates are those of the
  // calendar surface, one pixel less each way than in an image of the whole popup with its frame.
  void PressCalendar(int AX, int AY) { QTest::mousePress(&Form().CalPanel(), Qt::LeftButton, {}, QPoint(AX, AY)); }

  TFakeScreen Screen{1920, 1080};
  std::vector<std::string> Log;  // outlives the window
  QWidget Window;
  TDatePanel* Field = nullptr;
  TStringPanel* Other = nullptr;
  QPushButton* Button = nullptr;
};

}  // namespace

TEST_F(DatePanelFixture, OpensOnTheDatesMonthAndScrollsFromMinToMax) {
  EXPECT_EQ(Field->GetText(), "15 Apr 24");
  Field->DropDown();
  ASSERT_TRUE(Form().isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &Window) << "the calendar never takes the activation";
  EXPECT_TRUE(Other->Focused()) << "nor the focus";
  const TRect field = Field->FieldRect();
  // The popup starts on the last pixel row of the field, one above its lower edge, so the two
  // overlap by a row.
  EXPECT_EQ(QPoint(Form().Left(), Form().Top()), Field->mapToGlobal(QPoint(field.Left, field.Bottom - 1)));
  EXPECT_EQ(Form().size(), QSize(200, 130));
  EXPECT_EQ(Form().CalPanel().size(), QSize(181, 127));
  EXPECT_EQ(Form().Months().Count(), 3);
  // The maximum is the number of months, not the last index. Position 3 can thus be reached with
  // three months, and it shows the last one.
  EXPECT_EQ(Form().ScrollBar().Max(), 3);
  EXPECT_EQ(Form().ScrollBar().Position(), 1);
  EXPECT_EQ(Title(), "April 2024");
  EXPECT_EQ(Highlighted(), std::vector<int>{45397});

  const QImage april = Form().grab().toImage();
  WriteTestPng(april, "date_panel_calendar_april");
  EXPECT_EQ(PixelAt(april, 0, 0), kBlack) << "the frame";
  EXPECT_EQ(PixelAt(april, 199, 129), kBlack);
  // 15 April 2024 is a Monday in the third week row: surface x 27..51, y 74..90, 1 pixel further in the popup.
  const QRect fifteenth(28, 75, 24, 16);
  EXPECT_GT(CountPixels(april, fifteenth, kCalendarHighlight), 20);
  // Equal counts over the whole surface and over the one cell mean that the highlight colour
  // appears nowhere else.
  EXPECT_EQ(CountPixels(april, QRect(1, 1, 181, 127), kCalendarHighlight),
            CountPixels(april, fifteenth, kCalendarHighlight))
      << "no other day is highlighted";
  EXPECT_GT(CountDarkPixels(april, QRect(1, 1, 181, 17), 80), 30) << "the title";

  Form().ScrollBar().SetPosition(2);
  EXPECT_EQ(Title(), "May 2024");
  // Scrolling carries the day of the month along: the 15th is highlighted in May although the date
  // is still 15 April. The empty log further down confirms that scrolling raises no event.
  EXPECT_EQ(Highlighted(), std::vector<int>{static_cast<int>(EncodeDate(2024, 5, 15))});
  Form().ScrollBar().SetPosition(3);  // past the last month: still May
  EXPECT_EQ(Title(), "May 2024");
  Form().ScrollBar().SetPosition(0);
  EXPECT_EQ(Title(), "March 2024");
  const QImage march = Form().grab().toImage();
  WriteTestPng(march, "date_panel_calendar_march");
  // March 2024 starts on a Friday: its 1st under F, its 31st in the first week row under S.
  EXPECT_GT(CountDarkPixels(march, QRect(131, 38, 24, 16), 80), 5);
  EXPECT_GT(CountDarkPixels(march, QRect(2, 38, 24, 16), 80), 5);
  EXPECT_TRUE(Log.empty());

  // With March on show this point lies in the cell of the 31st, day number 45352 + 30 = 45382. The
  // press closes the calendar, and the change is reported before the validation, which already
  // sees the new date.
  PressCalendar(10, 40);
  EXPECT_FALSE(Form().isVisible());
  EXPECT_EQ(Field->GetDate(), 45382);
  EXPECT_EQ(Field->GetText(), "31 Mar 24");
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate 45382"}));
  EXPECT_FALSE(Field->GetChanged());
}

TEST_F(DatePanelFixture, PressesOffTheDaysDoNothing) {
  Field->DropDown();
  const struct {
    const char* name;
    // x 26 falls between the first two columns, whose cells end before 25 and start at 27.
    int x, y;
  } kPlaces[] = {{"title", 90, 8}, {"weekday letter", 10, 25}, {"gap", 26, 60}, {"empty place", 10, 40}};
  for (const auto& p : kPlaces) {
    SCOPED_TRACE(p.name);
    PressCalendar(p.x,
                  p.y);  // in April the first week row starts on Monday: no day under S
    EXPECT_TRUE(Form().isVisible());
  }
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(Field->GetDate(), 45397);
}

TEST_F(DatePanelFixture, DaysOutsideTheBoundsAreNeitherDrawnNorChosen) {
  Field->SetMin(EncodeDate(2024, 4, 10));
  Field->SetMax(EncodeDate(2024, 4, 20));
  Field->DropDown();
  // The bounds lie within one month, so there is nothing to scroll to, and only the 10th to the
  // 20th have cells.
  EXPECT_EQ(Form().Months().Count(), 1);
  const QImage image = Form().grab().toImage();
  WriteTestPng(image, "date_panel_calendar_bounds");
  // 9 April (Tuesday, second week row) and 21 April (Sunday, fourth week row) have no cells and no pixels.
  EXPECT_EQ(CountOtherPixels(image, QRect(54, 56, 24, 17), kWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(2, 93, 24, 16), kWhite), 0);
  EXPECT_GT(CountDarkPixels(image, QRect(80, 56, 23, 17), 80), 5) << "10 April is drawn";
  // The two presses fall on the places of 2 April and 21 April, one on each side of the bounds.
  // Neither may choose a date or close the calendar.
  PressCalendar(60, 45);
  PressCalendar(10, 100);
  EXPECT_TRUE(Form().isVisible());
  EXPECT_TRUE(Log.empty());
}

TEST_F(DatePanelFixture, FocusMovingAwayChoosesAndAnOutsidePressOnlyCloses) {
  Field->DropDown();
  Form().ScrollBar().SetPosition(2);  // May on show; the date stays
  // Moving the focus away counts as a choice: both events are raised. The date they carry is still
  // 15 April, not the May day that was on show.
  Button->setFocus();
  EXPECT_FALSE(Form().isVisible());
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate 45397"}));

  Log.clear();
  Field->DropDown();
  ASSERT_TRUE(Form().isVisible());
  // The press that closes the calendar is used up by it, so the button underneath never logs
  // "button".
  ClickThroughWindow(*Button, QPoint(5, 5));
  EXPECT_FALSE(Form().isVisible());
  EXPECT_TRUE(Log.empty()) << "neither a choice nor a press on the button";

  Field->DropDown();
  // Emitted by hand to act out a switch to another application. The calendar closes without a
  // choice, unlike when the focus moves inside the window.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(Form().isVisible());
  // Tells the listeners that the application is active again, so they are not left in the inactive
  // state.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(Log.empty());
}

// A press on the scroll bar belongs to the popup, so it neither closes the calendar nor moves the
// focus. The position starts at 1 for April, goes to 2 with the down arrow and to 0 after two up
// arrows.
TEST_F(DatePanelFixture, ScrollBarArrowsStepAMonthAndKeepTheCalendarOpen) {
  Field->DropDown();
  TFlatScrollBar& bar = Form().ScrollBar();
  EXPECT_EQ(bar.geometry(), QRect(181, 0, 16, 127));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, bar.height() - 4));  // the down arrow
  EXPECT_EQ(bar.Position(), 2);
  EXPECT_EQ(Title(), "May 2024");
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 4));  // the up arrow, twice
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 4));
  EXPECT_EQ(Title(), "March 2024");
  EXPECT_TRUE(Form().isVisible());
  EXPECT_TRUE(Other->Focused());
  EXPECT_TRUE(Log.empty());
}

TEST_F(DatePanelFixture, ReopeningKeepsTheMonthLastShownWhenTheDateIsNotOffered) {
  Field->DropDown();
  // Index 2 is May now. It is the index that survives the reopening, not the month.
  Form().ScrollBar().SetPosition(2);
  Form().Hide();
  Field->SetMin(EncodeDate(2024, 6, 1));  // stored as it is: the date stays in April
  Field->SetMax(EncodeDate(2024, 9, 30));
  EXPECT_EQ(Field->GetDate(), 45397);
  Field->DropDown();
  EXPECT_EQ(Form().Months().Count(), 4);
  // April is not among June to September, so the old index 2 is used on the new list and gives
  // August, the third month.
  EXPECT_EQ(Title(), "August 2024");
  EXPECT_EQ(Highlighted(), std::vector<int>{static_cast<int>(EncodeDate(2024, 8, 15))});
}

// The clamp happens only in the setter of the date. In the field a maximum of 0 is a real bound,
// so 45397 becomes 0, whereas the calendar's cells treat 0 as no bound. Date 0 is shown as empty
// text.
TEST(DatePanel, DateIsClampedByTheBoundsAsTheyStand) {
  TDatePanel panel;
  const struct {
    const char* name;
    double min, max, date;
    double stored;
    const char* text;
  } kCases[] = {
      {"inside", 45352, 45443, 45397.6, 45397.6, "15 Apr 24"},
      {"before Min", 45352, 45443, 45000, 45352, "01 Mar 24"},
      {"after Max", 45352, 45443, 46000, 45443, "31 May 24"},
      {"Max 0", 0, 0, 45397, 0, ""},
      {"zero", 0, 45443, 0, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // One panel serves all rows, so both bounds are set anew before each date; otherwise it would
    // be clamped by the row before.
    panel.SetMin(c.min);
    panel.SetMax(c.max);
    panel.SetDate(c.date);
    EXPECT_EQ(panel.GetDate(), c.stored);
    EXPECT_EQ(panel.GetDateInt(), static_cast<int>(c.stored));
    EXPECT_EQ(panel.GetText(), c.text);
  }
  panel.SetMin(45352);
  panel.SetMax(45443);
  panel.SetDateInt(45400);
  panel.SetMin(45420);  // the date does not move
  EXPECT_EQ(panel.GetDate(), 45400);
  // A new format rewrites the text at once, without the date being set again: 45400 is 18 April
  // 2024.
  panel.SetFormat("dd/mm/yyyy");
  EXPECT_EQ(panel.GetText(), "18/04/2024");
}

TEST(DatePanel, DateZeroOffersOnlyItsMonth) {
  TFakeScreen screen(1920, 1080);
  TDatePanel panel;
  panel.SetDate(45397);  // Max 0: becomes 0
  EXPECT_EQ(panel.GetText(), "");
  const QImage image = GrabWidget(panel, 200, 21, "date_panel_empty");
  const TRect box = panel.BoxRect();
  // Date 0 must leave the box blank, so no dark pixel may be found inside it.
  EXPECT_EQ(CountDarkPixels(image, QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top), 80), 0);
  panel.DropDown();
  ASSERT_TRUE(panel.DateForm().isVisible());
  // Day 0 is 30 December 1899. With no range to offer, the calendar still opens and shows that
  // date's month alone.
  EXPECT_EQ(panel.DateForm().Months().Count(), 1);
  EXPECT_EQ(panel.DateForm().Cells().GetDay(0).AsString(), "December 1899");
  panel.DateForm().Hide();
}

TEST(DatePanel, NeverTakesTheFocusAndReadOnlyOrDisabledOpensNothing) {
  TFakeScreen screen(1920, 1080);
  TDatePanel panel;
  panel.SetMax(45443);
  panel.SetDate(45397);
  panel.SetFieldWidth(110);
  const QImage editable = GrabWidget(panel, 200, 21, "date_panel_editable");
  EXPECT_TRUE(panel.ButtonDown().GetVisible());
  EXPECT_TRUE(panel.ButtonDown().GetEnabled());
  const TRect box = panel.BoxRect();
  EXPECT_GT(CountDarkPixels(editable, QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top), 80), 20);
  // The field's own SetFocus() leaves it without the focus. The keyboard tests reach a date field
  // through Qt's setFocus() instead.
  panel.SetFocus();
  EXPECT_FALSE(panel.Focused());
  EXPECT_FALSE(panel.hasFocus());

  // Read-only keeps the drop-down button in view but disabled, while a disabled field hides it. In
  // both states DropDown() returns with the calendar still closed.
  panel.SetReadOnly(true);
  GrabWidget(panel, 200, 21, "date_panel_read_only");
  EXPECT_TRUE(panel.ButtonDown().GetVisible());
  EXPECT_FALSE(panel.ButtonDown().GetEnabled());
  panel.DropDown();
  EXPECT_FALSE(panel.DateForm().isVisible());

  // Cleared first, so that what follows is due to the disabled state alone.
  panel.SetReadOnly(false);
  panel.SetEnabled(false);
  GrabWidget(panel, 200, 21, "date_panel_disabled");
  EXPECT_FALSE(panel.ButtonDown().GetVisible());
  panel.DropDown();
  EXPECT_FALSE(panel.DateForm().isVisible());
}

// The popup is 200 by 130. At x 1800 it would end at 2000, past the screen's 1920, so it opens to
// the left at 1800 - 200 = 1600. At y 950 it would end exactly at 1080, and reaching the edge is
// already enough to move it up to 950 - 130 = 820.
TEST(PopupDateForm, OpensLeftOfAndAboveItsPointNearTheScreenEdges) {
  TFakeScreen screen(1920, 1080);
  const struct {
    const char* name;
    int left, top;
    QPoint at;
  } kCases[] = {
      {"room", 100, 100, {100, 100}},
      {"right edge", 1800, 100, {1600, 100}},
      {"bottom", 100, 950, {100, 820}},
      {"corner", 1800, 950, {1600, 820}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPopupDateForm form;
    form.SetLeft(c.left);
    form.SetTop(c.top);
    // The wanted point is set first, and the position is read back after Show(), when the move
    // away from the edges has been made.
    form.Show();
    EXPECT_EQ(QPoint(form.Left(), form.Top()), c.at);
    form.Hide();
  }
}
