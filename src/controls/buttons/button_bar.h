#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/base/control_events.h"
#include "controls/base/custom_panel.h"

class TButtonBarItem;

// A row of toggle buttons of equal width filling a sunken strip, like a segmented switch. By default at most one
// item is down and a press cannot release the one that is down; AllowAllUp lets a press release the last one, and
// MultiSelect lets several be down. Every press fires OnClick with the bar as sender; callers read ItemIndex or the
// items' Down. The bar owns its items and places them: left to right, tiling its inner width.
class TButtonBar : public TCustomPanel {
public:
  explicit TButtonBar(QWidget* AParent = nullptr);
  ~TButtonBar() override;

  // A new item at the right end, in the bar's colour.
  TButtonBarItem& Add();
  void Clear();
  // std::out_of_range outside 0..Count − 1.
  TButtonBarItem& GetItem(int AIndex) const;
  int Count() const { return static_cast<int>(FList.size()); }
  int SelCount() const;
  bool AllUp() const { return SelCount() == 0; }
  // The first item down, or −1.
  int GetItemIndex() const;
  // Presses that item; a value outside 0..Count − 1 changes nothing.
  void SetItemIndex(int AIndex);
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AAllow);
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool AMulti);
  TColour GetDownColor() const { return FDownColor; }
  // Items already down keep their colour until pressed again.
  void SetDownColor(TColour AColor);
  bool GetEnabled() const { return isEnabled(); }
  void SetEnabled(bool AEnabled);
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent AEvent) { FOnClick = std::move(AEvent); }
  // The bar and every item take AColor; every item's down colour is written with ADownColor.
  void SetButtonColors(TColour AColor, TColour ADownColor);
  // The text's width in pixels in the bar's font.
  int TextWidth(const std::string& AText) const;

  // Fires OnClick (the items' press rule calls it).
  void FireClick();

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void LayoutItems();

  std::vector<std::unique_ptr<TButtonBarItem>> FList;
  bool FAllowAllUp = false;
  bool FMultiSelect = false;
  TNotifyEvent FOnClick;
  TColour FDownColor;
};
