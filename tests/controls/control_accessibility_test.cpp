// A page of every kind of control, used from the keyboard alone and read through Qt's accessibility: Tab walks it in
// order, each focused control shows its mark, Space presses a button, Alt+Down opens a list, and each control answers
// with a name, a role and a value.
#include "controls/control_accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/buttons/button_bar.h"
#include "controls/buttons/button_bar_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/popup_date_form.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/string_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "support/fake_screen.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The page: a panel button, a bar of two items, a text, a number, a list and a date field, and a menu panel, made in
// that order (the order Tab follows).
class TControlPage : public QWidget {
public:
  // The page owns the controls as their Qt parent, so the raw pointers stay valid as long as the
  // page does. The captions, values and selections set here are the ones the accessibility test
  // expects back.
  TControlPage() {
    Button = new TPanelButton(this);
    Button->setGeometry(10, 10, 80, 22);
    Button->SetCaption("Apply");
    Bar = new TButtonBar(this);
    Bar->setGeometry(100, 10, 160, 24);
    for (const char* caption : {"Month", "Year"}) Bar->Add().SetCaption1(caption);
    // Set after the items exist; it makes "Month" the bar's value and the checked item.
    Bar->SetItemIndex(0);
    Name = new TStringPanel(this);
    Area = new TNumPanel(this);
    Pasture = new TListPanel(this);
    Grazed = new TDatePanel(this);
    int y = 44;
    // The four field types differ, so the list names their common base to lay them out in one
    // loop. Steps of 26 put the fields at y 44, 70, 96 and 122, which leaves 5 pixels between
    // fields 21 high.
    for (TEditPanel* field : std::vector<TEditPanel*>{Name, Area, Pasture, Grazed}) {
      field->setGeometry(10, y, 220, 21);
      field->SetFieldWidth(130);
      y += 26;
    }
    Name->SetCaption("Name");
    Name->SetText("Home block");
    Area->SetCaption("Area");
    Area->SetDecimals(1);
    Area->SetValue(12.5f);
    Pasture->SetCaption("Pasture");
    Pasture->SetItems({"Ryegrass", "Chicory"});
    Pasture->SetItemIndex(1);
    Grazed->SetCaption("Last grazed");
    // The upper bound has to come before the date, because SetDate() clamps to the bounds in force
    // at that moment and a bound of 0 would turn the date into 0.
    Grazed->SetMax(EncodeDate(2024, 12, 31));
    Grazed->SetDate(EncodeDate(2024, 4, 15));
    Menu = new TMenuPanel(this);
    Menu->setGeometry(250, 44, 140, 100);
    Menu->AddHeader("Views", 0xF0F0F0, 0);
    // The selected entry supplies the menu's accessible value, and the header above it supplies
    // the name.
    Menu->Add("Stock")->SetSelected(true);
    Menu->Add("Feed");
    Menu->Rebuild();
    resize(400, 160);
  }

  TPanelButton* Button;
  TButtonBar* Bar;
  TStringPanel* Name;
  TNumPanel* Area;
  TListPanel* Pasture;
  TDatePanel* Grazed;
  TMenuPanel* Menu;
};

class ControlPage : public ::testing::Test {
protected:
  // The shown page as it stands, focus included (the grab helper would show it again and lose the activation).
  QImage Render(const std::string& AName, int ARatio = 1) {
    // The image is sized in device pixels while the page paints in logical ones: ratio 2 gives 800
    // by 320 pixels for the 400 by 160 page, and a logical point (x, y) is then read at (2x, 2y).
    QImage image(Page.width() * ARatio, Page.height() * ARatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ARatio);
    // Anything the page leaves unpainted shows up in magenta instead of as leftover memory.
    image.fill(Qt::magenta);
    Page.render(&image);
    WriteTestPng(image, AName);
    return image;
  }
  void SetUp() override {
    Page.show();
    Page.activateWindow();
    // Qt reports a focus widget only for an active window, so the tests cannot start before the
    // activation arrives. A failure here skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Page));
  }
  void Tab() {
    // The key goes to whichever widget has the focus, as a real key would, so some widget must be
    // focused before this is called.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }

  // Declared before the page, so the fake screen is in place when the controls are built and is
  // still there when they are destroyed.
  TFakeScreen Screen{1920, 1080};
  TControlPage Page;
};

TEST_F(ControlPage, TabWalksEveryControlInOrderAndEachShowsItsMark) {
  Page.Button->setFocus(Qt::TabFocusReason);
  // The stops are not always the controls themselves. The bar is entered through its items, the
  // text and number fields through their inner edits and the menu through its inner surface, while
  // the list and date fields take the focus directly.
  const std::vector<QWidget*> order{Page.Button,      &Page.Bar->GetItem(0), &Page.Bar->GetItem(1),
                                    &Page.Name->Edit(), &Page.Area->Edit(),  Page.Pasture,
                                    Page.Grazed,        &Page.Menu->Inner()};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(QApplication::focusWidget(), order[i]);
    // No Tab after the last stop: eight stops take seven key presses.
    if (i + 1 < order.size()) Tab();
  }

  // The dotted mark: every other pixel of a rectangle inside the edge, inverted over the face.
  Page.Button->setFocus(Qt::TabFocusReason);
  QImage image = Render("control_page_button_focused");
  // The button sits at (10, 10) and its mark starts 3 pixels inside. The value 15 is 255 - 240,
  // the inverse of a face of 240.
  EXPECT_EQ(PixelAt(image, 10 + 3, 10 + 3), QColor(15, 15, 15));
  Page.Pasture->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), Page.Pasture);
  image = Render("control_page_list_focused");
  EXPECT_EQ(PixelAt(image, 10 + 3, 10 + 3), kFace) << "the button's mark goes with the focus";
  const TRect box = Page.Pasture->BoxRect();
  // BoxRect() is relative to the field, so the field's own position is added to reach page
  // coordinates. The test is for a dark pixel rather than an exact colour.
  EXPECT_LT(PixelAt(image, Page.Pasture->x() + box.Left + 1, Page.Pasture->y() + box.Top + 1).lightness(), 64);
  // At 200 % the mark stays one logical pixel from the box's edge.
  image = Render("control_page_list_focused_2", 2);
  EXPECT_LT(PixelAt(image, 2 * (Page.Pasture->x() + box.Left + 1), 2 * (Page.Pasture->y() + box.Top + 1)).lightness(),
            64);
  Page.Grazed->setFocus(Qt::TabFocusReason);
  image = Render("control_page_date_focused");
  const TRect dateBox = Page.Grazed->BoxRect();
  EXPECT_LT(PixelAt(image, Page.Grazed->x() + dateBox.Left + 1, Page.Grazed->y() + dateBox.Top + 1).lightness(), 64);
}

TEST_F(ControlPage, KeysPressButtonsAndOpenPopups) {
  int clicks = 0;
  Page.Button->SetOnClick([&](QWidget&) { ++clicks; });
  Page.Button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Page.Button, Qt::Key_Space);
  QTest::keyClick(Page.Button, Qt::Key_Return);
  EXPECT_EQ(clicks, 2);

  int barClicks = 0;
  Page.Bar->SetOnClick([&](QWidget&) { ++barClicks; });
  Page.Bar->GetItem(1).setFocus(Qt::TabFocusReason);
  // Space on an item both selects it and raises the bar's own click event, once.
  QTest::keyClick(&Page.Bar->GetItem(1), Qt::Key_Space);
  EXPECT_EQ(Page.Bar->GetItemIndex(), 1);
  EXPECT_EQ(barClicks, 1);

  // A click leaves the focus where it is.
  Page.Name->SetFocus();
  // The mouse click counts as the third click, yet the text field keeps the focus it was given
  // just before.
  QTest::mouseClick(Page.Button, Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(Page.Name->Focused());

  Page.Pasture->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Page.Pasture, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(Page.Pasture->ListForm().isVisible());
  // The key is sent to the field, not to the list, because the field keeps handling keys while its
  // list is open. F4 closes what Alt+Down opened.
  QTest::keyClick(Page.Pasture, Qt::Key_F4);
  EXPECT_FALSE(Page.Pasture->ListForm().isVisible());

  Page.Grazed->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Page.Grazed, Qt::Key_F4);
  EXPECT_TRUE(Page.Grazed->DateForm().isVisible());
  // Here F4 opens the calendar and Escape, again sent to the field, closes it.
  QTest::keyClick(Page.Grazed, Qt::Key_Escape);
  EXPECT_FALSE(Page.Grazed->DateForm().isVisible());
}

TEST_F(ControlPage, EachControlAnswersWithNameRoleAndValue) {
  // Buttons and bar items answer with an empty value, since their state is told by flags. The bar
  // joins its captions with a comma for its name and gives the chosen caption as its value. The
  // menu panel and its inner surface must give the same answers, as either may be asked.
  const struct {
    const char* what;
    QWidget* widget;
    QAccessible::Role role;
    const char* name;
    const char* value;
  } kCases[] = {
      {"panel button", Page.Button, QAccessible::Button, "Apply", ""},
      {"button bar", Page.Bar, QAccessible::Grouping, "Month, Year", "Month"},
      {"bar item", &Page.Bar->GetItem(1), QAccessible::Button, "Year", ""},
      {"text field", Page.Name, QAccessible::EditableText, "Name", "Home block"},
      {"number field", Page.Area, QAccessible::EditableText, "Area", "12.5"},
      {"list field", Page.Pasture, QAccessible::ComboBox, "Pasture", "Chicory"},
      {"date field", Page.Grazed, QAccessible::ComboBox, "Last grazed", "15 Apr 24"},
      {"menu panel", Page.Menu, QAccessible::List, "Views", "Stock"},
      {"menu surface", &Page.Menu->Inner(), QAccessible::List, "Views", "Stock"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Qt keeps the interface in its own cache and owns it, so the test does not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.widget);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), c.role);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(face->text(QAccessible::Value).toStdString(), c.value);
  }
  QAccessibleInterface* month = QAccessible::queryAccessibleInterface(&Page.Bar->GetItem(0));
  // Whether an item is chosen is read from the checked state; index 0 was selected when the page
  // was built.
  EXPECT_TRUE(month->state().checkable);
  EXPECT_TRUE(month->state().checked);
}

}  // namespace
