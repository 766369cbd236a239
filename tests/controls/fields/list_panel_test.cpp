/*
 * Drives a list field and its popup through Qt mouse and key events and checks what follows: a
 * choice reports a change and then validates with the new index, while Escape, a press outside or
 * a switch to another application closes the list with nothing logged. The fixture shows an active
 * window whose handlers append to one shared log, so comparing that log checks order, number and
 * sender together. DropDown toggles, so a test has to know whether the list is open before calling
 * it again. Further tests cover choosing by text, popup size and position, the frame's pixels, a
 * text field's suggestion list and idle painting.
 */
#include "controls/fields/list_panel.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/fields/mini_button.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/string_panel.h"
#include "support/fake_screen.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

std::vector<std::string> NumberedItems(int ACount) {
  std::vector<std::string> items;
  for (int i = 0; i < ACount; ++i) items.push_back("Item " + std::to_string(i + 1));
  return items;
}

// A shown, active window with a list field over a button; events logged in order.
class ListPanelFixture : public ::testing::Test {
protected:
  void SetUp() override {
    // The window is the parent of the layout and both controls and deletes them with itself, so
    // Field and Button are plain pointers that own nothing.
    auto* layout = new QVBoxLayout(&Window);
    Field = new TListPanel(&Window);
    Button = new QPushButton("under", &Window);
    layout->addWidget(Field);
    layout->addWidget(Button);
    QObject::connect(Button, &QPushButton::pressed, [this] { Log.push_back("button"); });
    Field->SetItems({"Romney", "-", "Perendale", "Coopworth", "Merino"});
    // A wrong sender is logged as "change?", so comparing Log also fails when the event does not
    // name the field.
    Field->SetOnChange([this](QWidget& ASender) { Log.push_back(&ASender == Field ? "change" : "change?"); });
    Field->SetOnValidate([this](QWidget& ASender) {
      // Reading the index inside the handler shows that the choice is already stored when
      // validation runs.
      Log.push_back(&ASender == Field ? "validate " + std::to_string(Field->GetItemIndex()) : "validate?");
    });
    Window.resize(240, 80);
    Window.show();
    Window.activateWindow();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no keys are sent to a
    // window that never became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
  // Some tests end with the list open. It is hidden here while the window and the fake screen
  // still exist, since members are destroyed after TearDown.
  void TearDown() override { Field->ListForm().Hide(); }

  QListWidget& List() { return Field->ListForm().ListBox(); }
  // The rectangle is in viewport coordinates, so mouse events at this point must go to
  // List().viewport() and not to the list box.
  QPoint RowCentre(int ARow) { return List().visualItemRect(List().item(ARow)).center(); }

  // Declared before Window, so the fake screen is in place first and goes away after the window.
  TFakeScreen Screen{1920, 1080};
  std::vector<std::string> Log;  // outlives the window
  QWidget Window;
  TListPanel* Field = nullptr;
  QPushButton* Button = nullptr;
};

}  // namespace

TEST_F(ListPanelFixture, EveryChoiceChangesThenValidates) {
  // The divider takes index 1, which makes "Perendale" index 2. Setting the index from code logs
  // nothing: the four entries expected below all come from the two presses.
  Field->SetItemIndex(2);
  EXPECT_EQ(Field->GetText(), "Perendale");
  for (int i = 0; i < 2; ++i) {  // the same item twice: both are choices
    Field->DropDown();
    // If the first press had left the list open, the second DropDown would close it, and the test
    // stops here.
    ASSERT_TRUE(Field->ListForm().isVisible());
    // No release is sent: the choice is made as the button goes down.
    QTest::mousePress(List().viewport(), Qt::LeftButton, {}, RowCentre(2));
  }
  EXPECT_FALSE(Field->ListForm().isVisible());
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate 2", "change", "validate 2"}));
  EXPECT_FALSE(Field->GetChanged());
}

TEST_F(ListPanelFixture, OpensBelowTheFieldBoxTakingTheFocus) {
  Field->DropDown();
  EXPECT_TRUE(Field->hasFocus());
  const TRect field = Field->FieldRect();
  // Left() and Top() of the popup are screen coordinates, so the field's corner is mapped before
  // comparing. The list starts one pixel above field.Bottom.
  const QPoint at = Field->mapToGlobal(QPoint(field.Left, field.Bottom - 1));
  EXPECT_EQ(Field->ListForm().Left(), at.x());
  EXPECT_EQ(Field->ListForm().Top(), at.y());
  EXPECT_GE(Field->ListForm().width(), field.Right - field.Left);
  // Four texts of 16 pixels, one divider of 3 and 2 more for the frame: 69.
  EXPECT_EQ(Field->ListForm().height(), 4 * 16 + 3 + 2);
  WriteTestPng(Field->ListForm().grab().toImage(), "list_panel_open");
  Field->DropDown();  // a second click closes it
  EXPECT_FALSE(Field->ListForm().isVisible());
}

TEST_F(ListPanelFixture, DividerEscapeAndTheHighlight) {
  Field->SetItemIndex(0);
  Field->DropDown();
  QTest::mousePress(List().viewport(), Qt::LeftButton, {}, RowCentre(1));  // a divider: nothing
  EXPECT_TRUE(Field->ListForm().isVisible());
  EXPECT_EQ(Field->GetItemIndex(), 0);
  QTest::mouseMove(List().viewport(), RowCentre(3));  // the highlight follows the mouse only
  EXPECT_EQ(List().currentRow(), 3);
  EXPECT_EQ(Field->GetItemIndex(), 0);
  QTest::keyClick(Field, Qt::Key_Escape);  // typed on the field, acting on the list
  EXPECT_FALSE(Field->ListForm().isVisible());
  EXPECT_EQ(Field->GetItemIndex(), 0);
  // Row 3 was highlighted when Escape closed the list, so finding row 0 shows that opening sets
  // the highlight from the item index again.
  Field->DropDown();
  EXPECT_EQ(List().currentRow(), 0);  // back on the chosen item
  EXPECT_TRUE(Log.empty());
}

TEST_F(ListPanelFixture, KeysTypedOnTheFieldActOnTheOpenList) {
  Field->SetItemIndex(0);
  Field->DropDown();
  // The divider counts as a step: the highlight goes 0, 1, 2, 3 with the three Down keys and back
  // to 2 with Up, so Return chooses "Perendale". Skipping the divider would end on "Coopworth".
  QTest::keyClick(Field, Qt::Key_Down);
  QTest::keyClick(Field, Qt::Key_Down);
  QTest::keyClick(Field, Qt::Key_Down);
  QTest::keyClick(Field, Qt::Key_Up);
  QTest::keyClick(Field, Qt::Key_Return);
  EXPECT_FALSE(Field->ListForm().isVisible());
  EXPECT_EQ(Field->GetText(), "Perendale");
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate 2"}));
}

TEST_F(ListPanelFixture, APressOutsideClosesWithoutReachingTheControlUnderIt) {
  Field->DropDown();
  ASSERT_TRUE(Field->ListForm().isVisible());
  // The point lies on the button, whose pressed signal would log "button". The empty log shows
  // that the press was used up by closing the list, and that closing chose nothing.
  ClickThroughWindow(*Button, QPoint(5, 5));
  EXPECT_FALSE(Field->ListForm().isVisible());
  EXPECT_TRUE(Log.empty());
}

TEST(ListPanel, TextChoosesTheLastEqualItem) {
  TListPanel panel;
  // "North" stands at 0 and 2, and the later one wins. A text that matches no item clears the
  // choice, giving index -1 and an empty text.
  panel.SetItems({"North", "South", "North", "East"});
  panel.SetText("North");
  EXPECT_EQ(panel.GetItemIndex(), 2);
  panel.SetText("West");
  EXPECT_EQ(panel.GetItemIndex(), -1);
  EXPECT_EQ(panel.GetText(), "");
  panel.SetText("east");  // case counts
  EXPECT_EQ(panel.GetItemIndex(), -1);
  // Index 9 is past the end of four items and leaves nothing chosen.
  panel.SetItemIndex(9);
  EXPECT_EQ(panel.GetItemIndex(), -1);
}

TEST(ListPanel, ReadOnlyDisablesAndDisabledHidesTheDownButton) {
  TFakeScreen screen(1920, 1080);
  TListPanel panel;
  panel.SetItems({"a", "b"});
  panel.SetSorted(true);  // kept, changes nothing
  panel.SetDropDownCount(3);
  panel.SetStyle(TListPanel::csDropDownList);
  // Painting sets the down button's state, so each grab has to come before the checks on the
  // button that follow it.
  GrabWidget(panel, 200, 21, "list_panel_editable");
  EXPECT_TRUE(panel.ButtonDown().GetVisible());
  EXPECT_TRUE(panel.ButtonDown().GetEnabled());
  panel.SetReadOnly(true);
  GrabWidget(panel, 200, 21, "list_panel_read_only");
  EXPECT_TRUE(panel.ButtonDown().GetVisible());
  EXPECT_FALSE(panel.ButtonDown().GetEnabled());
  panel.DropDown();
  EXPECT_FALSE(panel.ListForm().isVisible());
  // Read-only is lifted first, so the hidden button and the refused DropDown below are due to the
  // disabled state alone.
  panel.SetReadOnly(false);
  panel.SetEnabled(false);
  GrabWidget(panel, 200, 21, "list_panel_disabled");
  EXPECT_FALSE(panel.ButtonDown().GetVisible());
  panel.DropDown();
  EXPECT_FALSE(panel.ListForm().isVisible());
  EXPECT_EQ(panel.GetItems(), (std::vector<std::string>{"a", "b"}));
}

TEST(PopupListForm, SizesItselfByItsFirstThirteenItems) {
  TFakeScreen screen(1920, 1080);
  // Thirteen is the limit on both counts: twenty items are no taller than thirteen, at 13 * 16 + 2
  // = 210, and the extra width starts at exactly thirteen, not at fourteen. An empty list keeps
  // just the 2 pixels of the frame.
  const struct {
    const char* name;
    std::vector<std::string> items;
    int height;
    bool widened;
  } kCases[] = {
      {"twenty", NumberedItems(20), 13 * 16 + 2, true},
      {"thirteen", NumberedItems(13), 13 * 16 + 2, true},
      {"twelve", NumberedItems(12), 12 * 16 + 2, false},
      {"divider", {"a", "b", "-", "c", "d"}, 4 * 16 + 3 + 2, false},
      {"empty", {}, 2, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPopupListForm list;
    list.SetItems(c.items);
    // Starts narrower than the least width, so Show has to widen it: to 102, or to 118 with the
    // extra 16.
    list.resize(50, list.height());
    list.SetLeft(10);
    list.SetTop(10);
    list.Show();
    EXPECT_EQ(list.height(), c.height);
    EXPECT_EQ(list.width(), 100 + 2 + (c.widened ? 16 : 0));
    list.Hide();
  }
  TPopupListForm wide;  // a wider field box is the least width
  wide.resize(300, wide.height());
  wide.Show();
  EXPECT_EQ(wide.width(), 300);
  wide.Hide();

  TPopupListForm corner;
  corner.SetItems(NumberedItems(20));
  corner.resize(50, corner.height());
  // The popup is 118 wide and 210 high, so from (1900, 900) it would reach 2018 and 1110, past the
  // screen's 1920 and 1080. It flips to the other side of the point on both axes, to 1782 and 900
  // - 210 = 690, instead of sliding back to the screen edge.
  corner.SetLeft(1900);
  corner.SetTop(900);
  corner.Show();
  EXPECT_EQ(corner.Left(), 1900 - corner.width());
  EXPECT_EQ(corner.Top(), 690);
  corner.Hide();
}

TEST(StringPanel, SuggestionListOpensBelowTheFieldAndAChoiceValidates) {
  TFakeScreen screen(1920, 1080);
  QWidget window;
  auto* field = new TStringPanel(&window);
  field->setGeometry(10, 10, 200, 21);
  field->SetFieldWidth(120);
  field->ButtonDown().SetVisible(true);
  field->SetItems({"Hawke's Bay", "Manawatu"});
  std::vector<std::string> log;
  // Logs the text as the handler sees it, so the entry also shows that the chosen item is in the
  // field before validation.
  field->SetOnValidate([&](QWidget&) { log.push_back("validate " + field->GetText()); });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  field->DropDown();
  TPopupListForm& list = field->ListForm();
  ASSERT_TRUE(list.isVisible());
  const TRect box = field->FieldRect();
  EXPECT_EQ(QPoint(list.Left(), list.Top()), field->mapToGlobal(QPoint(box.Left, field->height() - 1)));
  // The list takes the width of the field box, 120, not the panel's 200.
  EXPECT_EQ(list.width(), 120);
  QTest::mousePress(list.ListBox().viewport(), Qt::LeftButton, {},
                    list.ListBox().visualItemRect(list.ListBox().item(1)).center());
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(field->GetText(), "Manawatu");
  EXPECT_EQ(log, std::vector<std::string>{"validate Manawatu"});

  field->SetReadOnly(true);
  field->DropDown();
  EXPECT_FALSE(list.isVisible());
}

TEST_F(ListPanelFixture, SwitchingToAnotherApplicationClosesTheList) {
  Field->SetItemIndex(2);
  Field->DropDown();
  QTest::keyClick(Field, Qt::Key_Down);  // the highlight moves, nothing is chosen
  ASSERT_TRUE(Field->ListForm().isVisible());
  // The signal is emitted by hand, which runs the connected slots as a real switch would, without
  // needing a second application.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(Field->ListForm().isVisible());
  // The event filter is in use just while a list is open and has to go when it closes.
  EXPECT_FALSE(TcePopupPanel::FilterInstalled());
  emit qApp->applicationStateChanged(Qt::ApplicationActive);  // coming back leaves it closed
  EXPECT_FALSE(Field->ListForm().isVisible());
  EXPECT_EQ(Field->GetItemIndex(), 2);
  EXPECT_TRUE(Log.empty());
  // The Down key had moved the highlight to row 3. Closing drops that, and the list opens on the
  // chosen row 2.
  Field->DropDown();  // and it opens again as before
  EXPECT_TRUE(Field->ListForm().isVisible());
  EXPECT_EQ(List().currentRow(), 2);
}

// The black popup frames its list 1 pixel wide at the left and top and 2 at the right and bottom, and a short list
// shows every row without a scroll bar.
TEST(PopupListFrame, TwoPixelsAtTheRightAndBottom) {
  TFakeScreen screen(1920, 1080);
  TPopupListForm form;
  form.SetItems({"Ryegrass", "Chicory", "Plantain"});
  form.SetLeft(100);
  form.SetTop(100);
  form.Show();
  const int w = form.width();
  const int h = form.height();
  const QImage image = GrabWidget(form, w, h, "popup_list_frame");
  // Points at the middle of a side stay clear of the corners, so each one tests the frame of a
  // single side.
  const int midX = w / 2;
  const int midY = h / 2;
  for (const QPoint p : {QPoint(0, midY), QPoint(w - 1, midY), QPoint(w - 2, midY), QPoint(midX, 0),
                         QPoint(midX, h - 1), QPoint(midX, h - 2)})
    EXPECT_EQ(PixelAt(image, p.x(), p.y()), kBlack) << p.x() << "," << p.y();
  // The first pixels inside the left, right and top frame: a frame one pixel too thick would turn
  // them black.
  for (const QPoint p : {QPoint(1, midY), QPoint(w - 3, midY), QPoint(midX, 1)})
    EXPECT_NE(PixelAt(image, p.x(), p.y()), kBlack) << p.x() << "," << p.y();
  EXPECT_FALSE(form.ListBox().verticalScrollBar()->isVisible());
  form.Hide();
}

namespace {

// Counts the paint events of the widgets it watches.
class TPaintCounter : public QObject {
public:
  int Paints = 0;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::Paint) ++Paints;
    // Passes the event on, so the watched widget still paints.
    return QObject::eventFilter(AWatched, AEvent);
  }
};

}  // namespace

// An idle field paints once and then waits: painting sets the down button's state, which must not ask for the next
// paint. The button still follows the field's enabled and read-only states as they change.
TEST(ListPanel, AnIdleFieldStopsPaintingAndItsDownButtonFollowsItsState) {
  TFakeScreen screen(1920, 1080);
  QWidget window;
  auto* panel = new TListPanel(&window);
  panel->setGeometry(0, 0, 200, 21);
  panel->SetItems({"Romney", "Perendale"});
  panel->SetItemIndex(1);
  panel->SetReadOnly(true);
  TPaintCounter counter;
  // Both widgets are watched, because a paint of the field that changes the button could set off a
  // loop running through either.
  panel->installEventFilter(&counter);
  panel->ButtonDown().installEventFilter(&counter);
  window.resize(200, 21);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Lets the paints from showing the window finish before the count starts.
  QTest::qWait(100);
  counter.Paints = 0;
  QTest::qWait(500);
  EXPECT_LE(counter.Paints, 2);

  const struct {
    const char* name;
    bool enabled;
    bool readOnly;
    bool visible;
    bool buttonEnabled;
  } kStates[] = {{"editable", true, false, true, true},
                 {"read-only", true, true, true, false},
                 {"disabled", false, false, false, true},
                 {"enabled again", true, false, true, true}};
  for (const auto& c : kStates) {
    SCOPED_TRACE(c.name);
    panel->SetEnabled(c.enabled);
    panel->SetReadOnly(c.readOnly);
    // The button changes when the field paints, so the event loop has to run before its state is
    // read.
    QTest::qWait(50);
    EXPECT_EQ(panel->ButtonDown().GetVisible(), c.visible);
    // The enabled state of a hidden button is left open, so the "disabled" row's last value is not
    // checked.
    if (c.visible) EXPECT_EQ(panel->ButtonDown().GetEnabled(), c.buttonEnabled);
    counter.Paints = 0;
    QTest::qWait(200);
    EXPECT_LE(counter.Paints, 2);
  }
  const QImage image = GrabWidget(*panel, 200, 21, "list_panel_idle_read_only");
  EXPECT_EQ(image.size(), QSize(200, 21));
}
