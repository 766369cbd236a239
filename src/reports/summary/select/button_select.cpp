/*
 * Keeps a set of report options, the drop-down menu and the bound button in step with one another,
 * and stores the chosen codes. A change can come from a menu click, a text of codes or a direct
 * call on an item; it reaches the item first, which reports back through SelChanged. From there
 * Refresh enforces the selection rule and updates caption and menu, and only then is OnSelChange
 * sent. Two flags, FMenuBuilt and FMenuUpdated, decide whether Refresh rebuilds the menu, just
 * resets its check marks or leaves it alone.
 */
#include "reports/summary/select/button_select.h"

#include <exception>
#include <utility>

#include "common/app/app_log.h"
#include "common/app/tovrel_persist.h"
#include "common/flag_scope.h"
#include "model/core/farm_data.h"
#include "reports/summary/select/select_button.h"

TButtonSelect::TButtonSelect(std::string APageName) : FPageName(std::move(APageName)) {}

TButtonSelect::~TButtonSelect() {
  if (FButton) {
    TSelectButton* button = FButton;
    // The pointer is cleared before the call, so the selector is already unbound while the button
    // lets go.
    FButton = nullptr;
    button->ReleaseMenu();
  }
}

TSelectItem& TButtonSelect::Add(std::string AMenuCaption, std::string AButtonCaption, char ACode) {
  FList.push_back(std::make_unique<TSelectItem>(*this, std::move(AMenuCaption), std::move(AButtonCaption), ACode));
  FMenuBuilt = false;
  return *FList.back();
}

void TButtonSelect::Clear() {
  FList.clear();
  BuildMenu();
}

TSelectItem* TButtonSelect::GetByCode(char ACode) const {
  for (const auto& item : FList)
    if (item->GetCode() == ACode) return item.get();
  return nullptr;
}

bool TButtonSelect::AnySelected() const { return SelItem() != nullptr; }

bool TButtonSelect::AnyVisible() const { return FirstVisible() != nullptr; }

TSelectItem* TButtonSelect::FirstVisible() const {
  for (const auto& item : FList)
    if (item->GetVisible()) return item.get();
  return nullptr;
}

TSelectItem* TButtonSelect::SelItem() const {
  for (const auto& item : FList)
    if (item->GetSelected()) return item.get();
  return nullptr;
}

int TButtonSelect::SelCount() const {
  int count = 0;
  for (const auto& item : FList)
    if (item->GetSelected()) ++count;
  return count;
}

std::string TButtonSelect::GetCaption() const {
  // A single-select selector shows "Show" only when nothing is selected; in multi-select mode two
  // selected items give it too.
  return SelCount() == 1 ? SelItem()->GetButtonCaption() : std::string("Show");
}

std::string TButtonSelect::GetAsString() const {
  std::string codes;
  for (const auto& item : FList)
    if (item->GetSelected()) codes += item->GetCode();
  return codes;
}

void TButtonSelect::SetAsString(const std::string& ACodes) {
  // Applied as a whole: item by item, a multi-select change from "D" to "S" would empty the selection on the way,
  // the rule would pick D again and the result would be "DS".
  const std::string before = GetAsString();
  {
    // The flag covers the closing Refresh as well: if the rule selects an item there, SelChanged
    // only marks the check marks stale, and the same Refresh goes on to update them.
    TFlagScope applying(FApplying);
    // Indexed: nothing here adds or frees items, but the list must not be walked by iterators an item could outlive.
    for (int i = 0; i < Count(); ++i) {
      TSelectItem& item = GetItem(i);
      // In single-select mode the text "DS" first selects D, then S, whose selection deselects D,
      // leaving "S".
      item.SetSelected(ACodes.find(item.GetCode()) != std::string::npos);
    }
    Refresh();
  }
  if (GetAsString() != before && FOnSelChange && !FNoRefresh) FOnSelChange(*this);
}

char TButtonSelect::GetSelCode() const {
  const TSelectItem* item = SelItem();
  return item ? item->GetCode() : '\0';
}

void TButtonSelect::SetAllowNone(bool AAllowNone) {
  if (AAllowNone == FAllowNone) return;
  FAllowNone = AAllowNone;
  // The stored codes replace the current selection here, so a selection that must survive the
  // change has to be saved first.
  LoadSelection();
}

void TButtonSelect::SetMultiSelect(bool AMultiSelect) {
  if (AMultiSelect == FMultiSelect) return;
  FMultiSelect = AMultiSelect;
  LoadSelection();
}

void TButtonSelect::SetDefault(const std::string& ACodes) {
  if (ACodes == FDefault) return;
  FDefault = ACodes;
  LoadSelection();
}

void TButtonSelect::SetButton(TSelectButton* AButton) {
  if (FButton && FButton != AButton) {
    TSelectButton* old = FButton;
    FButton = nullptr;
    old->ReleaseMenu();
  }
  FButton = AButton;
  if (!FButton) return;
  FButton->ShowArrow();
  FButton->SetCaption(GetCaption());
  FButton->ShowMenu(FMenu);
  // FMenu may be out of date when shown above, for instance after Add; Refresh rebuilds it and
  // shows it again, and may change the caption by selecting an item.
  Refresh();
}

void TButtonSelect::ButtonGone(TSelectButton& AButton) {
  // The comparison keeps a button that was replaced earlier from unbinding its successor.
  if (FButton == &AButton) FButton = nullptr;
}

void TButtonSelect::BuildMenu() {
  FMenu.Clear();
  for (int i = 0; i < Count(); ++i) {
    const TSelectItem& item = GetItem(i);
    FMenu.Add({item.GetMenuCaption(), item.GetSelected(), item.GetVisible(), i});
  }
  FMenuBuilt = true;
  FMenuUpdated = true;
  if (FButton) FButton->ShowMenu(FMenu);
}

void TButtonSelect::Refresh() {
  if (!FAllowNone && !AnySelected()) {
    // Outside SetAsString this re-enters Refresh through SelChanged. The inner call finds a
    // selected item, so the nesting stops there; it also updates the menu, leaving the outer call
    // little to do.
    if (TSelectItem* first = FirstVisible()) first->SetSelected(true);
  }
  if (FButton) FButton->SetCaption(GetCaption());
  if (!FMenuBuilt) {
    BuildMenu();
  } else if (!FMenuUpdated) {
    for (int i = 0; i < Count() && i < FMenu.Count(); ++i) FMenu.SetChecked(i, GetItem(i).GetSelected());
    FMenuUpdated = true;
    if (FButton) FButton->ShowChecks(FMenu);
  }
}

void TButtonSelect::SelChanged() {
  FMenuUpdated = false;
  // While a text of codes is applied, SetAsString keeps the rule and sends the notice once, at the end.
  if (FApplying) return;
  // Refresh comes before the notice so that a handler finds the rule kept and the button up to
  // date.
  Refresh();
  if (FOnSelChange && !FNoRefresh) FOnSelChange(*this);
}

void TButtonSelect::MenuClick(int ATag) {
  if (ATag < 0 || ATag >= Count()) return;
  TSelectItem& item = GetItem(ATag);
  if (FMultiSelect)
    item.SetSelected(!item.GetSelected());
  else
    item.SetSelected(true);
  Refresh();
}

void TButtonSelect::LoadSelection() {
  const std::string stored = GetPersist().GetAsString(SettingsKey());
  SetAsString(stored.empty() ? FDefault : stored);
}

void TButtonSelect::SaveSelection() { GetPersist().SetAsString(SettingsKey(), GetAsString()); }

void TButtonSelect::SaveSelectionInDestructor() noexcept {
  try {
    SaveSelection();
  } catch (const std::exception& e) {
    // A destructor must not throw: a refused write is reported like any other failure the program goes on after.
    try {
      // Logging can throw as well, and an exception leaving a noexcept function ends the program,
      // so the inner handler swallows it.
      if (TFarmData* farms = FindFarmData()) farms->GetAppLog().LogException(e);
    } catch (...) {
    }
  }
}
