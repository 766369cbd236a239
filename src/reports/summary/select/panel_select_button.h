#pragma once

#include <QObject>

#include <string>

#include "reports/summary/select/select_button.h"

class QAction;
class QMenu;
class TButtonSelect;
class TPanelButton;

// A selector's tool-bar button: the TSelectButton over a TPanelButton. It is a child object of the button, made once
// per button by SetButton below, and owns the QMenu it sets as the button's popup menu (one checkable action per
// menu entry, the entry's tag as the action's data). Choosing an action passes its tag to the selector, then sets
// every check mark from the selector's menu again: Qt turns a checkable action's mark over by itself, which must not
// take the mark off the selected entry. When the selector lets go, the button's popup menu is cleared and the QMenu
// deleted later (it may be the menu being closed); when the button goes, the selector is told.
class TPanelSelectButton : public QObject, public TSelectButton {
public:
  explicit TPanelSelectButton(TPanelButton& AButton);
  ~TPanelSelectButton() override;

  // Binds the selector to this button, letting go of a selector bound before.
  void Bind(TButtonSelect& ASelect);
  TButtonSelect* GetSelect() const { return FSelect; }
  // The button's adapter, or nullptr when it has none yet.
  static TPanelSelectButton* Find(TPanelButton& AButton);

  void SetCaption(const std::string& ACaption) override;
  void ShowArrow() override;
  void ShowMenu(const TSelectMenu& AMenu) override;
  void ShowChecks(const TSelectMenu& AMenu) override;
  void ReleaseMenu() override;

private:
  void Triggered(QAction* AAction);

  TPanelButton* FButton;            // the parent object, outlives the adapter
  TButtonSelect* FSelect = nullptr;  // not owned; cleared when the selector lets go
  QMenu* FMenu = nullptr;            // owned, a child of the button
};

// Binds the selector to the button through the button's adapter, made on first use; nullptr unbinds the selector.
void SetButton(TButtonSelect& ASelect, TPanelButton* AButton);
