/*
 * Drives a panel button through its setters, its press and release calls and mouse clicks, then
 * reads back its down state, bevel, click count, menu and painted pixels. Two pieces of state meet
 * in these tests: the down flag, which clicks change for radio and toggle buttons, and the bevel,
 * which follows that flag and the press look. Time is stepped by hand where the popup menu's delay
 * matters, so no test waits on a clock.
 */
#include "controls/buttons/panel_button.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QWidget>

#include <string>

#include "controls/base/custom_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_timer_factory.h"
#include "support/qt/mouse_input.h"
#include "support/qt/widget_grab.h"

TEST(PanelButton, Defaults) {
  TPanelButton button;
  EXPECT_EQ(button.width(), 50);
  EXPECT_EQ(button.height(), 22);
  EXPECT_EQ(button.GetFont(), (TFont{"Tahoma", 8}));
  EXPECT_EQ(button.GetArrowStyle(), asSingle);
  EXPECT_FALSE(button.GetArrow());
  EXPECT_EQ(button.GetArrowDir(), adLeft);
  EXPECT_EQ(button.GetArrowFill(), RGBColor(128, 128, 128));
  EXPECT_EQ(button.GetArrowFrame(), clBlack);
  EXPECT_EQ(button.GetArrowPos(), apLeft);
  EXPECT_TRUE(button.GetBevelled());
  EXPECT_EQ(button.GetBevelOuter(), bvRaised);
  EXPECT_EQ(button.GetIconPos(), ipLeft);
  EXPECT_TRUE(button.GetAutoHideCaption());
  EXPECT_EQ(button.GetColor(), clBtnFace);
  // The button face lightened by half.
  EXPECT_EQ(button.GetDownColor(), RGBColor(248, 248, 248));
  EXPECT_EQ(button.GetPopupMenu(), nullptr);
}

// The bevel is raised for one of the four combinations only: bevelled and not down. PressLook()
// removes it in each case, and ReleaseLook() works it out again from the flags, so a button that
// is down stays flat after the release.
TEST(PanelButton, BevelFollowsDownAndBevelled) {
  const struct {
    bool bevelled;
    bool down;
    TBevelCut bevel;
  } kCases[] = {{true, false, bvRaised}, {true, true, bvNone}, {false, false, bvNone}, {false, true, bvNone}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.bevelled) + std::to_string(c.down));
    TPanelButton button;
    button.SetDown(c.down);
    button.SetBevelled(c.bevelled);
    EXPECT_EQ(button.GetBevelOuter(), c.bevel);
    button.PressLook();
    EXPECT_EQ(button.GetBevelOuter(), bvNone);
    button.ReleaseLook();
    EXPECT_EQ(button.GetBevelOuter(), c.bevel);
  }
}

TEST(PanelButton, RadioReleasesEverySiblingPanelButton) {
  TCustomPanel panel;
  auto* plain = new TPanelButton(&panel);
  plain->SetDown(true);
  TPanelButton* radios[3];
  int clicks = 0;
  for (int i = 0; i < 3; ++i) {
    radios[i] = new TPanelButton(&panel);
    radios[i]->SetRadioButton(true);
    // With a step of 60 and a width of 50 the buttons cover x 0-49, 60-109 and 120-169, so a click
    // at (10, 10) in one cannot land on its neighbour.
    radios[i]->setGeometry(60 * i, 0, 50, 22);
    radios[i]->SetOnClick([&](QWidget& ASender) {
      EXPECT_EQ(&ASender, radios[1]);
      ++clicks;
    });
  }
  radios[0]->SetDown(true);
  EXPECT_FALSE(plain->GetDown()) << "released whatever its own radio flag";
  // Put down again so that the click below has two siblings to release, a radio button and a plain
  // one.
  plain->SetDown(true);
  panel.resize(200, 30);
  ClickThroughWindow(*radios[1], QPoint(10, 10));
  EXPECT_FALSE(radios[0]->GetDown());
  EXPECT_TRUE(radios[1]->GetDown());
  EXPECT_FALSE(radios[2]->GetDown());
  EXPECT_FALSE(plain->GetDown());
  EXPECT_EQ(clicks, 1);
  // A radio button that is already down stays down when clicked, unlike a toggle, but its click
  // handler still runs.
  ClickThroughWindow(*radios[1], QPoint(10, 10));
  EXPECT_TRUE(radios[1]->GetDown());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(radios[1]->GetBevelOuter(), bvNone);
}

TEST(PanelButton, ToggleDoubleClickInvertsTwice) {
  TPanelButton button;
  button.SetToggle(true);
  int clicks = 0;
  std::string downs;
  button.SetOnClick([&](QWidget&) {
    ++clicks;
    // Records the state the handler sees. "DU" shows that the button inverts before it calls the
    // handler, once for each half of the double click.
    downs += button.GetDown() ? 'D' : 'U';
  });
  DoubleClickThroughWindow(button, QPoint(10, 10));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(downs, "DU");
  EXPECT_FALSE(button.GetDown());
  EXPECT_EQ(button.GetBevelOuter(), bvRaised);
}

TEST(PanelButton, PopupMenuOpensBelowAndIsNotReopenedWithin400ms) {
  TFakeTimerFactory timers;
  QWidget window;
  window.move(30, 40);
  auto* button = new TPanelButton(&window);
  button->setGeometry(20, 10, 60, 22);
  QMenu menu;
  menu.addAction("Total");
  menu.addAction("per Head");
  button->SetPopupMenu(&menu);
  int clicks = 0;
  button->SetOnClick([&](QWidget&) { ++clicks; });
  window.resize(200, 100);
  window.show();
  button->PressLook();
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(menu.isVisible());
  EXPECT_TRUE(button->MenuShowing());
  // The button is 22 high, so y 23 leaves one free pixel row between its lower edge and the menu.
  EXPECT_EQ(menu.pos(), button->mapToGlobal(QPoint(0, 23)));
  EXPECT_EQ(button->GetBevelOuter(), bvNone) << "the bevel is left as it is";
  menu.hide();
  // One millisecond short of the 400 counted from the moment the menu closed. A click in this span
  // is still reported but does not open the menu again.
  timers.AdvanceAll(399);
  // Flattens the bevel first; otherwise the raised bevel checked below would not show that Click()
  // restored it.
  button->PressLook();
  button->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(button->GetBevelOuter(), bvRaised) << "only the release look";
  timers.AdvanceAll(1);
  EXPECT_FALSE(button->MenuShowing());
  button->Click();
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
}

// A button that is down paints its face with the down colour only while enabled; when disabled it
// falls back to its normal colour although GetDown() is still set.
TEST(PanelButton, DisabledDownButtonPaintsWithItsColour) {
  const TColour color = RGBColor(200, 220, 240);
  const TColour down = RGBColor(90, 100, 110);
  const struct {
    const char* name;
    bool enabled;
    TColour face;
  } kCases[] = {{"enabled", true, down}, {"disabled", false, color}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPanelButton button;
    button.SetColor(color);
    button.SetDownColor(down);
    button.SetDown(true);
    button.SetEnabled(c.enabled);
    const QImage image = GrabWidget(button, 40, 25, std::string("panel_button_down_") + c.name);
    EXPECT_EQ(PixelAt(image, 20, 12), ToQColor(c.face));
    // The corner pixel would belong to a raised bevel, so finding the face colour there shows that
    // none was painted.
    EXPECT_EQ(PixelAt(image, 0, 0), ToQColor(c.face)) << "no bevel while down";
  }
}

TEST(PanelButton, ClickedThroughTheMouse) {
  TPanelButton button;
  int clicks = 0;
  button.SetOnClick([&](QWidget&) { ++clicks; });
  ClickThroughWindow(button, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetBevelOuter(), bvRaised);
  button.SetEnabled(false);
  ClickThroughWindow(button, QPoint(5, 5));
  EXPECT_EQ(clicks, 1) << "a disabled button takes no clicks";
}
