/*
 * Lays buttons out from left to right on a tool strip. A running left edge starts after a given
 * widget and each button moves it on by its own width, so the order of the calls is the order on
 * screen. Menus and click handlers belong to the owner widget, while the buttons are children of
 * the strip.
 */
#include "reports/pasture/frames/supp_tool_buttons.h"

#include <QAction>
#include <QMenu>

#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"

namespace supp_tool_buttons {

namespace {

constexpr int kSuppButtonHeight = 28;  // pixels

}  // namespace

TToolRow::TToolRow(QWidget& AOwner, TPanelFrame& AStrip, QWidget* AAfter) : FOwner(AOwner), FStrip(AStrip) {
  // A missing or hidden neighbour leaves the row at x = 1. One at x = 1 and 100 wide starts it at
  // 102, a pixel clear.
  if (AAfter && !AAfter->isHidden()) FLeft = AAfter->x() + AAfter->width() + 1;
}

TPanelButton* TToolRow::AddButton(const char* ACaption, int AWidth) {
  auto* button = new TPanelButton(&FStrip);
  button->SetAlign(alLeft);
  button->setGeometry(FLeft, 1, AWidth, kSuppButtonHeight);
  FLeft += AWidth;
  button->SetCaption(ACaption);
  return button;
}

TPanelButton* TToolRow::AddDropDown(const char* ACaption, int AWidth) {
  TPanelButton* button = AddButton(ACaption, AWidth);
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  return button;
}

TPanelButton* TToolRow::AddMenuButton(const char* ACaption, QMenu*& AMenu, int AWidth) {
  TPanelButton* button = AddDropDown(ACaption, AWidth);
  AMenu = new QMenu(&FOwner);
  button->SetPopupMenu(AMenu);
  return button;
}

QAction* TToolRow::AddItem(QMenu& AMenu, const char* ACaption, std::function<void(QAction*)> AClick) {
  QAction* item = AMenu.addAction(QString::fromUtf8(ACaption));
  item->setCheckable(true);
  // The owner is the connection's context, so the handler is dropped when the owner is destroyed.
  // Qt updates the check mark before this signal, so AClick sees the new state.
  QObject::connect(item, &QAction::triggered, &FOwner, [item, click = std::move(AClick)] { click(item); });
  return item;
}

}  // namespace supp_tool_buttons
