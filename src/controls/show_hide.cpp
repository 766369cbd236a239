/*
 * Tracks whether a plot and a table are shown and derives from that what a shared button does
 * next. Setters record only a flag and a pending change; UpdateState then settles the button's
 * mode and sends the notice, so it has to follow them.
 */
#include "controls/show_hide.h"

#include "common/app/tovrel_persist.h"

bool TShowHideItem::GetVisible() const { return !FParent.FActive || FShown; }
bool TShowHideItem::GetHidden() const { return FParent.FActive && !FShown; }
bool TShowHideItem::GetEnabled() const { return FShown == FParent.FHideMode; }

void TShowHideItem::SetVisible(bool AValue) {
  if (FShown == AValue) return;
  FShown = AValue;
  FParent.FChanged = true;
}

void TShowHideItem::Show() {
  SetVisible(true);
  FParent.UpdateState();
}

void TShowHideItem::Hide() {
  SetVisible(false);
  FParent.UpdateState();
}

void TShowHideItem::Toggle() {
  SetVisible(!FShown);
  FParent.UpdateState();
}

void TShowHide::UpdateState() {
  // An inactive set reports both items visible, so it ends here in hide mode whatever the flags.
  if (FPlot.GetHidden() && FTable.GetHidden()) FHideMode = false;
  if (FPlot.GetVisible() && FTable.GetVisible()) FHideMode = true;
  if (!FChanged) return;
  // Cleared before the call, so that an UpdateState made from within OnChange does not repeat the
  // notice for the same change.
  FChanged = false;
  if (OnChange) OnChange(*this);
}

void TShowHide::SetBoth(bool AShown) {
  // Both flags are set before the single update, so changing the two gives one notice.
  FPlot.SetVisible(AShown);
  FTable.SetVisible(AShown);
  UpdateState();
}

void TShowHide::ShowHideAll() { SetBoth(!FHideMode); }
void TShowHide::ShowAll() { SetBoth(true); }
void TShowHide::HideAll() { SetBoth(false); }

void TShowHide::SaveToPersist(const std::string& APrefix) const {
  // While inactive GetHidden is false for both items, and saving would overwrite the stored choice
  // with "not hidden".
  if (!FActive) return;
  TTovrelPersist& persist = GetPersist();
  persist.SetAsBool(APrefix + "hideplot", FPlot.GetHidden());
  persist.SetAsBool(APrefix + "hidetable", FTable.GetHidden());
}

void TShowHide::LoadFromPersist(const std::string& APrefix) {
  TTovrelPersist& persist = GetPersist();
  FPlot.SetHidden(persist.GetAsBool(APrefix + "hideplot"));
  FTable.SetHidden(persist.GetAsBool(APrefix + "hidetable"));
  // The button must match what was loaded, or after loading both hidden it would read "Hide" and its first press
  // would change nothing.
  if (!FPlot.FShown && !FTable.FShown) FHideMode = false;
  if (FPlot.FShown && FTable.FShown) FHideMode = true;
}
