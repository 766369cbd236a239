/*
 * Changes one item's selected or visible state and passes the effect on to its siblings and its
 * selector.
 */
#include "reports/summary/select/select_item.h"

#include <utility>

#include "common/flag_scope.h"
#include "reports/summary/select/button_select.h"

TSelectItem::TSelectItem(TButtonSelect& AParent, std::string AMenuCaption, std::string AButtonCaption, char ACode)
    : FMenuCaption(std::move(AMenuCaption)), FButtonCaption(std::move(AButtonCaption)), FCode(ACode),
      FParent(&AParent) {}

void TSelectItem::SetSelected(bool ASelected) {
  if (ASelected == FSelected) return;
  FSelected = ASelected;
  if (FSelected && !FParent->GetMultiSelect()) {
    for (int i = 0; i < FParent->Count(); ++i) {
      TSelectItem& other = FParent->GetItem(i);
      // With D selected, selecting S makes D report its change first and S afterwards, so
      // OnSelChange is sent twice.
      if (&other != this) other.SetSelected(false);
    }
  }
  FParent->SelChanged();
}

void TSelectItem::SetVisible(bool AVisible) {
  if (AVisible == FVisible) return;
  {
    TFlagScope noRefresh(FParent->FNoRefresh);
    // Stored before deselecting, so that the rule, looking for the first visible item, cannot pick
    // this one again.
    FVisible = AVisible;
    if (!FVisible) SetSelected(false);
  }
  FParent->BuildMenu();
}
