#pragma once

class TShowHide;

// One switch of a report page (its plot or its table): whether the user shows it. While the set is not active the
// item counts as visible whatever its flag.
class TShowHideItem {
public:
  explicit TShowHideItem(TShowHide& AParent) : FParent(AParent) {}
  TShowHideItem(const TShowHideItem&) = delete;
  TShowHideItem& operator=(const TShowHideItem&) = delete;

  TShowHide& Parent() const { return FParent; }
  bool GetVisible() const;
  // Stores the flag and, when it changed, marks the set changed; no notice.
  void SetVisible(bool AValue);
  bool GetHidden() const;
  void SetHidden(bool AValue) { SetVisible(!AValue); }
  // The item's own action on the page's button applies: it is shown while the button hides, hidden while it shows.
  bool GetEnabled() const;

  // Set the flag, then let the set notify.
  void Show();
  void Hide();
  void Toggle();

private:
  friend class TShowHide;

  TShowHide& FParent;
  bool FShown = true;
};
