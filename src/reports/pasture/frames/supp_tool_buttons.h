#pragma once

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TPanelButton;
class TPanelFrame;

// The tool-bar buttons of the supplement and supply and demand pages: 100-pixel buttons placed one after another from the print button, a
// drop-down button with its menu, and checkable items of a menu.
namespace supp_tool_buttons {

class TToolRow {
public:
  TToolRow(QWidget& AOwner, TPanelFrame& AStrip, QWidget* AAfter);

  TPanelButton* AddButton(const char* ACaption, int AWidth = 100);
  // A button with a drop-down arrow whose menu the caller sets.
  TPanelButton* AddDropDown(const char* ACaption, int AWidth = 100);
  TPanelButton* AddMenuButton(const char* ACaption, QMenu*& AMenu, int AWidth = 100);
  QAction* AddItem(QMenu& AMenu, const char* ACaption, std::function<void(QAction*)> AClick);

private:
  QWidget& FOwner;
  TPanelFrame& FStrip;
  int FLeft = 1;
};

}  // namespace supp_tool_buttons
