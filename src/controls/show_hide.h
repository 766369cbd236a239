#pragma once

#include <functional>
#include <string>

#include "controls/show_hide_item.h"

// The show-hide switches of a report page with a plot and a table: whether each is shown, the caption of the page's
// show/hide button, and the choice kept in the settings store (section GENERAL, under the page's key prefix followed
// by "hideplot" and "hidetable"). Only an active set hides anything or saves. Raises what the settings store raises
// on a write it cannot make.
class TShowHide {
public:
  TShowHide() = default;
  TShowHide(const TShowHide&) = delete;
  TShowHide& operator=(const TShowHide&) = delete;

  bool GetActive() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  // Whether the page's button hides (true) or shows (false).
  bool GetHideMode() const { return FHideMode; }
  TShowHideItem& Plot() { return FPlot; }
  TShowHideItem& Table() { return FTable; }

  // The button hides when both are shown and shows when both are hidden (otherwise it stays as it is); then one
  // notice when an item changed since the last.
  void UpdateState();
  // "Hide" or "Show".
  std::string ButtonCaption() const { return FHideMode ? "Hide" : "Show"; }
  // The plot or the table is visible.
  bool Any() const { return FPlot.GetVisible() || FTable.GetVisible(); }
  // The button's action: both hidden when it reads "Hide", both shown when it reads "Show".
  void ShowHideAll();
  void ShowAll();
  void HideAll();

  // Writes the two switches under the prefix, only while active.
  void SaveToPersist(const std::string& APrefix) const;
  // Reads the two switches from under the prefix and sets the button to match them; no notice, but the next
  // UpdateState notifies when they changed.
  void LoadFromPersist(const std::string& APrefix);

  std::function<void(TShowHide& ASender)> OnChange;

private:
  friend class TShowHideItem;
  void SetBoth(bool AShown);

  bool FActive = false;
  bool FHideMode = true;
  TShowHideItem FPlot{*this};
  TShowHideItem FTable{*this};
  bool FChanged = false;
};
