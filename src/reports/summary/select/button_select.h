#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/summary/select/select_item.h"
#include "reports/summary/select/select_menu.h"

class TButtonSelect;
class TSelectButton;

using TSelChangeEvent = std::function<void(TButtonSelect& ASender)>;

// A report option selector: the choices of how a report expresses its numbers (the items, owned, in menu order),
// the drop-down menu that lists them, the tool-bar button that shows the current choice, the selection rules and
// the selection kept in the settings store under the page key followed by the field name (section "GENERAL", the
// key lower-cased by the store, e.g. "profitlossdenom").
//
// The rule: unless AllowNone is set, a selector with a visible item always has one selected (the first visible one
// when the selection would be empty); selecting never looks at visibility. In single-select mode selecting an item
// deselects the others. OnSelChange follows every change of an item's selection, except changes caused by hiding an
// item and changes made while a text of codes is applied (which sends one notice at the end when the codes changed).
// The menu is rebuilt lazily after Add and after a visibility change, and only its check marks after a selection
// change. The selector does not own its button; see TSelectButton for how the two let go of each other. Reading and
// writing the settings raise what the settings store raises (TIniWriteError for a refused write).
class TButtonSelect {
public:
  explicit TButtonSelect(std::string APageName);
  virtual ~TButtonSelect();
  TButtonSelect(const TButtonSelect&) = delete;
  TButtonSelect& operator=(const TButtonSelect&) = delete;

  // Appends an item; the menu is rebuilt at the next Refresh.
  TSelectItem& Add(std::string AMenuCaption, std::string AButtonCaption, char ACode);
  // Frees every item and empties the menu.
  void Clear();

  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }
  TSelectItem& GetItem(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The first item with the code, or nullptr.
  TSelectItem* GetByCode(char ACode) const;
  bool AnySelected() const;
  bool AnyVisible() const;
  TSelectItem* FirstVisible() const;
  // The first selected item, or nullptr.
  TSelectItem* SelItem() const;
  int SelCount() const;
  // The button caption of the one selected item; "Show" when none or several are selected.
  std::string GetCaption() const;
  // The codes of the selected items in menu order.
  std::string GetAsString() const;
  // Selects the items whose codes occur anywhere in the text and deselects the others, as a whole: the selection
  // rule runs once at the end and OnSelChange is sent once afterwards when the codes changed. In single-select mode
  // the code that comes last in menu order wins.
  void SetAsString(const std::string& ACodes);
  // The code of the first selected item; 0 when none is selected.
  virtual char GetSelCode() const;

  bool GetAllowNone() const { return FAllowNone; }
  bool GetMultiSelect() const { return FMultiSelect; }
  const std::string& GetDefault() const { return FDefault; }
  // Each of these reloads the stored selection when it changes its value, and does nothing otherwise.
  void SetAllowNone(bool AAllowNone);
  void SetMultiSelect(bool AMultiSelect);
  void SetDefault(const std::string& ACodes);

  const TSelChangeEvent& GetOnSelChange() const { return FOnSelChange; }
  void SetOnSelChange(TSelChangeEvent AEvent) { FOnSelChange = std::move(AEvent); }

  TSelectButton* GetButton() const { return FButton; }
  // Binds the button (nullptr unbinds): the drop-down arrow, the caption and the menu, then Refresh. A button bound
  // before is let go of.
  void SetButton(TSelectButton* AButton);
  // Told by a button that goes while bound, so that the selector no longer reaches it.
  void ButtonGone(TSelectButton& AButton);
  const TSelectMenu& GetMenu() const { return FMenu; }

  // Rebuilds the menu's entries from the items and shows them on the button.
  void BuildMenu();
  // Keeps the selection rule, then brings the button's caption and the menu up to date.
  void Refresh();
  // Called by an item whose selection changed.
  void SelChanged();
  // The menu entry tagged ATag was chosen: toggles its item in multi-select mode, selects it otherwise. A tag that
  // names no item does nothing.
  void MenuClick(int ATag);

  // The settings key: the page key followed by the field name.
  std::string SettingsKey() const { return FPageName + FFieldName; }
  // Applies the stored codes, or Default when nothing (an empty text) is stored.
  void LoadSelection();
  void SaveSelection();

protected:
  // The destructors of the subclasses store the selection; nothing a failed write raises leaves them.
  void SaveSelectionInDestructor() noexcept;

  std::string FFieldName;  // the second half of the settings key

private:
  friend class TSelectItem;

  std::vector<std::unique_ptr<TSelectItem>> FList;
  TSelectButton* FButton = nullptr;  // not owned
  TSelectMenu FMenu;
  bool FAllowNone = false;
  bool FMultiSelect = false;
  bool FMenuBuilt = false;    // the menu's entries stand for the current items
  bool FMenuUpdated = false;  // the menu's check marks match the selection
  TSelChangeEvent FOnSelChange;
  std::string FDefault;
  bool FNoRefresh = false;  // while set, OnSelChange is not sent
  bool FApplying = false;   // while set, a text of codes is applied: neither the rule nor OnSelChange runs per item
  std::string FPageName;    // the first half of the settings key
};
