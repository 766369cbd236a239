/*
 * Binds a selector to a panel button with SetButton and checks both directions of the tie:
 * caption, arrow and popup menu come from the selector, and a triggered menu action changes the
 * selector's choice and through it the caption. The fixture owns the button and each test makes
 * its own selector, so either one can be destroyed first. The last test grabs the button and its
 * opened menu as images and counts pixels in them.
 */
#include "reports/summary/select/panel_select_button.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>

#include "controls/buttons/panel_button.h"
#include "reports/summary/select/dm_select.h"
#include "select_recipe.h"
#include "support/fake_timer_factory.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "support/temp_settings_store.h"

namespace {

class PanelSelectButtonTest : public ::testing::Test {
protected:
  PanelSelectButtonTest() { FButton->resize(100, 28); }

  QAction* Action(int AIndex) const { return FButton->GetPopupMenu()->actions().at(AIndex); }

  // Hidden entries stay in the menu's action list, so its size says nothing about what the user
  // sees; this counts what is left to choose from.
  int VisibleActions() const {
    const auto actions = FButton->GetPopupMenu()->actions();
    return static_cast<int>(std::count_if(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); }));
  }

  // Both helpers are declared before the button, so they exist when it is built and outlast it.
  TTempSettingsStore FStore;
  TFakeTimerFactory FTimers;
  std::unique_ptr<TPanelButton> FButton = std::make_unique<TPanelButton>();
};

}  // namespace

TEST_F(PanelSelectButtonTest, TheButtonShowsTheSelectorAndItsMenuChooses) {
  auto select = MakeDenomSelect("profitloss", "TH", "F");
  SetButton(*select, FButton.get());
  EXPECT_TRUE(FButton->GetArrow());
  EXPECT_EQ(FButton->GetArrowDir(), adDown);
  EXPECT_EQ(FButton->GetArrowStyle(), asMini);
  EXPECT_EQ(FButton->GetArrowPos(), apRight);
  EXPECT_EQ(FButton->GetCaption(), "/Farm ha");
  ASSERT_NE(FButton->GetPopupMenu(), nullptr);
  // One action per selector entry, hidden ones included. MakeDenomSelect hides just "T" and "H",
  // so the other three of the five hidden entries come from the selector made for "profitloss".
  ASSERT_EQ(FButton->GetPopupMenu()->actions().size(), 8);
  EXPECT_EQ(VisibleActions(), 3);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Action(i)->isCheckable());
    EXPECT_EQ(Action(i)->data().toInt(), i);
    EXPECT_EQ(Action(i)->text().toStdString(), select->GetItem(i).GetMenuCaption());
    EXPECT_EQ(Action(i)->isChecked(), i == 4);
  }
  int notices = 0;
  select->SetOnSelChange([&](TButtonSelect&) { ++notices; });

  Action(3)->trigger();
  EXPECT_EQ(FButton->GetCaption(), "/Total ha");
  EXPECT_TRUE(Action(3)->isChecked());
  EXPECT_FALSE(Action(4)->isChecked());
  // A single choice raises the notice twice, so a listener must bear repeated calls.
  EXPECT_EQ(notices, 2);
  // Qt turns the mark off by itself; the adapter puts it back.
  Action(3)->trigger();
  EXPECT_TRUE(Action(3)->isChecked());
  EXPECT_EQ(notices, 2);

  // "G" is entry 6. Hiding it reaches the menu already on the button, without binding again.
  select->GetByCode('G')->SetVisible(false);
  EXPECT_FALSE(Action(6)->isVisible());
  EXPECT_EQ(VisibleActions(), 2);

  // A second selector bound to the button takes it over; the first keeps no button.
  TDMSelect dm("plansumm");
  SetButton(dm, FButton.get());
  EXPECT_EQ(select->GetButton(), nullptr);
  EXPECT_EQ(FButton->GetCaption(), "DM");
  EXPECT_EQ(FButton->GetPopupMenu()->actions().size(), 4);
  SetButton(dm, nullptr);
  EXPECT_EQ(FButton->GetPopupMenu(), nullptr);
  // The choice lives in the selector, so "/Total ha" comes back after the button has served
  // another selector.
  SetButton(*select, FButton.get());
  EXPECT_EQ(FButton->GetCaption(), "/Total ha");

  select.reset();
  EXPECT_EQ(FButton->GetPopupMenu(), nullptr);
  // Objects given to deleteLater() wait for an event loop, which the test does not run. Sending
  // the deferred deletes by hand makes them happen before the click, so the click meets a button
  // whose old menu is really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FButton->Click();
  EXPECT_FALSE(FButton->MenuShowing());
}

TEST_F(PanelSelectButtonTest, AButtonFreedFirstLeavesTheSelectorWithoutOne) {
  auto select = MakeDenomSelect("profitloss", "TH", "F");
  SetButton(*select, FButton.get());
  ASSERT_NE(select->GetButton(), nullptr);
  FButton.reset();
  EXPECT_EQ(select->GetButton(), nullptr);
  // With the button gone, refreshing, hiding and choosing still have to work on the selector
  // alone; entry 3 is "/Total ha".
  select->Refresh();
  select->GetByCode('G')->SetVisible(false);
  select->MenuClick(3);
  EXPECT_EQ(select->GetCaption(), "/Total ha");
}

TEST_F(PanelSelectButtonTest, ToolBarButtonWithItsMenuOpened) {
  auto select = MakeDenomSelect("profitloss", "TH", "F");
  SetButton(*select, FButton.get());
  const QImage button = GrabWidget(*FButton, 100, 28, "select_button_profitloss");
  // The caption, then the small arrow after it; the face beyond.
  EXPECT_GT(CountDarkPixels(button, QRect(15, 8, 50, 12), 100), 20);
  EXPECT_GT(CountDarkPixels(button, QRect(66, 10, 14, 10), 100), 5);
  // The rectangle ends at x = 96 and y = 26 of 100 by 28, which keeps the button's rim out of the
  // count.
  EXPECT_EQ(CountOtherPixels(button, QRect(80, 2, 16, 24), kFace), 0);

  FButton->Click();
  QMenu* menu = FButton->GetPopupMenu();
  ASSERT_TRUE(menu->isVisible());
  const QImage shown = menu->grab().toImage();
  menu->hide();
  // The menu is drawn at y = 29, under the button's 28 rows and one white row.
  QImage picture(std::max(100, static_cast<int>(shown.width())), 29 + shown.height(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.drawImage(0, 0, button);
    painter.drawImage(0, 29, shown);
  }
  WriteTestPng(picture, "select_button_profitloss_menu");

  // Three rows: the hidden entries take no room.
  EXPECT_TRUE(menu->actionGeometry(Action(0)).isEmpty());
  const QRect farm = menu->actionGeometry(Action(4));
  const QRect total = menu->actionGeometry(Action(3));
  ASSERT_FALSE(farm.isEmpty());
  EXPECT_GT(farm.top(), total.top());
  // The checked row has a mark left of its caption, the other none.
  const int markWidth = 20;
  EXPECT_GT(CountDarkPixels(shown, QRect(farm.left(), farm.top(), markWidth, farm.height()), 100), 0);
  EXPECT_EQ(CountDarkPixels(shown, QRect(total.left(), total.top(), markWidth, total.height()), 100), 0);
}
