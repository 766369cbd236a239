#pragma once

#include <string>

class TButtonSelect;

// One choice of a report option selector, named by a one-character code that is unique within its selector. The
// selector owns its items; an item points back to it. Setting Selected or Visible to the value already held does
// nothing; a change is reported to the selector, which keeps the selection rule, the button and the menu.
class TSelectItem {
public:
  TSelectItem(TButtonSelect& AParent, std::string AMenuCaption, std::string AButtonCaption, char ACode);
  TSelectItem(const TSelectItem&) = delete;
  TSelectItem& operator=(const TSelectItem&) = delete;

  const std::string& GetMenuCaption() const { return FMenuCaption; }
  const std::string& GetButtonCaption() const { return FButtonCaption; }
  char GetCode() const { return FCode; }
  bool GetSelected() const { return FSelected; }
  bool GetVisible() const { return FVisible; }
  TButtonSelect& GetParent() const { return *FParent; }

  // Selecting an item in single-select mode deselects every other item after storing the new value, so each
  // notice the others send already sees the winner.
  void SetSelected(bool ASelected);
  // Hiding an item deselects it; the selector's OnSelChange is held back meanwhile and the menu is rebuilt after.
  void SetVisible(bool AVisible);

private:
  std::string FMenuCaption;
  std::string FButtonCaption;
  bool FSelected = false;
  bool FVisible = true;
  char FCode;
  TButtonSelect* FParent;  // owner, outlives the item
};
