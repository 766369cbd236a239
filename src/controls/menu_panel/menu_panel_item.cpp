/*
 * Keeps the tree of menu items: ownership, searches, the layout of children as columns, selection,
 * events and colours. Each item owns its children and holds plain pointers to its parent and
 * panel. Selecting an item highlights its whole subtree, then looks for a handler from the item
 * upwards, ending at the panel. Hit tests and MakeVisible read FFrame, so they need a finished
 * layout. Changes of state are passed to the panel through Touch.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "controls/menu_panel/menu_panel.h"
#include "platform/canvas/system_colors.h"

// FColor and FSize are given the addresses of the parent's members. These stay valid because items
// live on the heap behind unique_ptr and do not move when a list grows.
TMenuPanelItem::TMenuPanelItem(TMenuPanel* APanel, TMenuPanelItem* AParent)
    : FColor(AParent ? &AParent->FColor : nullptr),
      FSize(AParent ? &AParent->FSize : nullptr),
      FParent(AParent),
      FPanel(APanel),
      FText(AParent) {}

TMenuPanelItem::~TMenuPanelItem() {
  // The children go first, while the members whose addresses they were given at construction still
  // exist.
  FItems.clear();
  if (FPanel) FPanel->ForgetItem(this);
}

void TMenuPanelItem::Touch() {
  if (FPanel) FPanel->Touch();
}

TMenuPanelItem* TMenuPanelItem::Add(const std::string& ACaption) { return Insert(Count(), ACaption); }

// AIndex may equal Count(), which appends. The list owns the new item; the returned pointer is
// valid until that item is removed.
TMenuPanelItem* TMenuPanelItem::Insert(int AIndex, const std::string& ACaption) {
  if (AIndex < 0 || AIndex > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  auto item = std::make_unique<TMenuPanelItem>(FPanel, this);
  item->FCaption = ACaption;
  TMenuPanelItem* result = item.get();
  FItems.insert(FItems.begin() + AIndex, std::move(item));
  Touch();
  return result;
}

void TMenuPanelItem::Clear() {
  FItems.clear();
  Touch();
}

TMenuPanelItem* TMenuPanelItem::Items(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  return FItems[AIndex].get();
}

int TMenuPanelItem::IndexOf(const TMenuPanelItem* AItem) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].get() == AItem) return i;
  return -1;
}

int TMenuPanelItem::SelCount() const {
  return static_cast<int>(std::count_if(FItems.begin(), FItems.end(), [](const auto& AItem) { return AItem->FSelected; }));
}

// Searches depth first, an item before its children, and does not test this item itself. Children
// of an item that cannot be selected are still searched.
TMenuPanelItem* TMenuPanelItem::FirstSelectable() {
  for (auto& item : FItems) {
    if (item->CanSelect() && item->FEnabled) return item.get();
    if (TMenuPanelItem* found = item->FirstSelectable()) return found;
  }
  return nullptr;
}

TMenuPanelItem* TMenuPanelItem::FirstSelected() {
  for (auto& item : FItems) {
    if (item->FSelected) return item.get();
    if (TMenuPanelItem* found = item->FirstSelected()) return found;
  }
  return nullptr;
}

// A hidden item can be selected only if the panel allows it. Only the item's own FVisible counts,
// not that of its ancestors.
bool TMenuPanelItem::CanSelect() const {
  return FSelectable && FEnabled && (FVisible || (FPanel && FPanel->GetCanSelectInvisible()));
}

// A root counts as both first and last. Hidden siblings count as well, here and in NextItem and
// PrevItem.
bool TMenuPanelItem::IsFirst() const { return !FParent || FParent->FItems.front().get() == this; }
bool TMenuPanelItem::IsLast() const { return !FParent || FParent->FItems.back().get() == this; }

TMenuPanelItem* TMenuPanelItem::NextItem() const {
  if (!FParent) return nullptr;
  const int index = FParent->IndexOf(this);
  return index + 1 < FParent->Count() ? FParent->FItems[index + 1].get() : nullptr;
}

TMenuPanelItem* TMenuPanelItem::PrevItem() const {
  if (!FParent) return nullptr;
  const int index = FParent->IndexOf(this);
  return index > 0 ? FParent->FItems[index - 1].get() : nullptr;
}

int TMenuPanelItem::Height() const { return FPanel ? FPanel->RowHeight(FStyle, IsFirst()) : 0; }

// For a first header 20 high at top 0 this gives 7, close to the middle of its band, which runs
// from 0 to 15.
int TMenuPanelItem::YMid1() const {
  // A first header's middle sits a third down its frame, wherever the row stands.
  if (FStyle == isHeader && IsFirst()) return FFrame.Top + (FFrame.Height() + 1) / 3;
  return FFrame.YMid();
}

// True up to 3 pixels above or below the top edge; the x position is ignored.
bool TMenuPanelItem::IsNearTo(int, int AY) const { return std::abs(AY - FFrame.Top) < 4; }

namespace {

// Visits the whole subtree, even where the point lies outside the parent, and lets later matches
// replace earlier ones. So a descendant wins over its ancestor and a later sibling over an earlier
// one. Visibility is left to the predicate.
template <class TPredicate>
TMenuPanelItem* MenuItemSearch(TMenuPanelItem& AItem, int AX, int AY, const TPredicate& AMatches) {
  TMenuPanelItem* result = nullptr;
  if (AItem.XInRange(AX) && AItem.YInRange(AY) && AMatches(AItem)) result = &AItem;
  for (int i = 0; i < AItem.Count(); ++i)
    if (TMenuPanelItem* found = MenuItemSearch(*AItem.Items(i), AX, AY, AMatches)) result = found;
  return result;
}

}  // namespace

TMenuPanelItem* TMenuPanelItem::SelectableItemAt(int AX, int AY) {
  return MenuItemSearch(*this, AX, AY, [](const TMenuPanelItem& AItem) { return AItem.CanSelect(); });
}

TMenuPanelItem* TMenuPanelItem::ClickableItemAt(int AX, int AY) {
  return MenuItemSearch(*this, AX, AY, [](const TMenuPanelItem& AItem) { return static_cast<bool>(AItem.OnClick); });
}

TMenuPanelItem* TMenuPanelItem::ExpandableItemAt(int AX, int AY) {
  return MenuItemSearch(*this, AX, AY, [AX](const TMenuPanelItem& AItem) {
    // Without FExpandOnClick only the left 20 pixels respond; for an item starting at x 0 this
    // strip holds the triangle drawn around x 10.
    return AItem.FExpandable && (AItem.FExpandOnClick || AX - AItem.FFrame.Left <= 20);
  });
}

// A first header's band starts at the frame's top, with no strip above it. At height 20 a first
// header at top 0 gets 0 to 15, and a later one at top 40 gets 44 to 56.
std::pair<int, int> TMenuPanelItem::HeaderBand() const {
  const int h = FFrame.Height();
  if (IsFirst()) return {FFrame.Top, FFrame.Bottom - h / 4};
  return {FFrame.Top + h / 5, FFrame.Bottom - h / 5};
}

// Lays the visible children side by side across this frame. With width 300, three equal sizes and
// a least width of 140 on the first, the first takes 140 and the others share 160, so the right
// edges are 140, 220 and 300.
void TMenuPanelItem::Rebuild() {
  double total = 0;
  for (auto& item : FItems)
    if (item->FVisible) total += item->FRelSize;
  // Leaves the children's frames as they were, and keeps the shares below from being divided by
  // zero.
  if (FItems.empty() || total == 0) return;
  int top = FFrame.Top;
  int bottom = FFrame.Bottom;
  if (FStyle == isHeader) std::tie(top, bottom) = HeaderBand();
  const int width = FFrame.Right - FFrame.Left;
  // An item whose share falls below its least width takes that width; the others share what is left by their sizes
  // (repeated, since each width taken leaves the rest less).
  std::vector<bool> fixed(FItems.size(), false);
  int fixedWidth = 0;
  double shared = total;
  // A pass repeats only after fixing at least one more item, so the loop ends. Within a pass rest
  // stays the same while shared shrinks, so a later item may seem wide enough; the next pass tests
  // it again with the new rest.
  for (bool changed = true; changed;) {
    changed = false;
    const int rest = std::max(width - fixedWidth, 0);
    for (size_t i = 0; i < FItems.size(); ++i) {
      const TMenuPanelItem& item = *FItems[i];
      if (!item.FVisible || fixed[i] || item.FMinWidth <= 0) continue;
      if (shared > 0 && rest * item.FRelSize / shared >= item.FMinWidth) continue;
      fixed[i] = true;
      fixedWidth += item.FMinWidth;
      shared -= item.FRelSize;
      changed = true;
    }
  }
  const int rest = std::max(width - fixedWidth, 0);
  double sum = 0;
  int taken = 0;
  int left = FFrame.Left;
  for (size_t i = 0; i < FItems.size(); ++i) {
    TMenuPanelItem& item = *FItems[i];
    if (!item.FVisible) continue;
    if (fixed[i]) taken += item.FMinWidth;
    else sum += item.FRelSize;
    // Rounding the running sum, not each width, keeps errors from adding up: 100 pixels in three
    // equal shares give edges at 33, 67 and 100.
    const int share = shared > 0 ? static_cast<int>(std::nearbyint(rest * sum / shared)) : 0;
    item.FFrame.Left = left;
    item.FFrame.Right = FFrame.Left + taken + share;
    item.FFrame.Top = top;
    item.FFrame.Bottom = bottom + 1;
    // Must follow the assignments above, since the child divides its own new frame.
    item.Rebuild();
    left = item.FFrame.Right;
  }
}

void TMenuPanelItem::SetSelected(bool ASelected) {
  // Comes before the tests below, so that selecting an item that is already selected, or cannot
  // be, still toggles its box.
  if (ASelected && FCheckBox) {
    FChecked = !FChecked;
    Touch();
    DoOnCheck();
  }
  if (ASelected == FSelected) return;
  if (ASelected && !CanSelect()) return;
  SetHighlighted(ASelected);
  FSelected = ASelected;
  Touch();
  if (ASelected) {
    // FSelected is already set, so the handler sees the new state. The item is used again
    // afterwards, so the handler must not destroy it.
    DoOnSelect(this);
    if (FPanel) FPanel->NoteSelected(this);
    MakeVisible();
  }
}

void TMenuPanelItem::SetHighlighted(bool AValue) {
  if (FHighlighted != AValue) {
    FHighlighted = AValue;
    Touch();
  }
  // Runs even when this item's own flag did not change, since a child's may differ.
  for (auto& item : FItems) item->SetHighlighted(AValue);
}

void TMenuPanelItem::DeselectAllExcept(const TMenuPanelItem* AItem) {
  if (this != AItem) SetSelected(false);
  for (auto& item : FItems) item->DeselectAllExcept(AItem);
}

// Scrolls just far enough to leave one row's height of space beyond the item. With panel height
// 200, position 50 and a frame from 190 to 210, the position becomes 50 + 210 + 20 - 200 = 80.
void TMenuPanelItem::MakeVisible() {
  if (!FPanel || !FPanel->ScrollV()) return;
  const int h = FFrame.Height();
  TMyFlatScrollBar& bar = FPanel->ScrollBar();
  if (FFrame.Top - h < 0)
    bar.SetPosition(bar.Position() + FFrame.Top - h);
  else if (FFrame.Bottom + h > FPanel->height())
    bar.SetPosition(bar.Position() + FFrame.Bottom + h - FPanel->height());
}

// Only the nearest handler on the way up runs, and it receives the item first selected, not the
// one that holds the handler. DoOnExpand and DoOnCtrlClick climb in the same way.
void TMenuPanelItem::DoOnSelect(TMenuPanelItem* AItem) {
  if (OnSelect)
    OnSelect(AItem);
  else if (FParent)
    FParent->DoOnSelect(AItem);
  else if (FPanel && FPanel->OnSelect)
    FPanel->OnSelect(AItem);
}

void TMenuPanelItem::DoOnExpand(TMenuPanelItem* AItem) {
  if (OnExpand)
    OnExpand(AItem);
  else if (FParent)
    FParent->DoOnExpand(AItem);
  else if (FPanel && FPanel->OnExpand)
    FPanel->OnExpand(AItem);
}

void TMenuPanelItem::DoOnCtrlClick(TMenuPanelItem* AItem) {
  if (OnCtrlClick)
    OnCtrlClick(AItem);
  else if (FParent)
    FParent->DoOnCtrlClick(AItem);
  else if (FPanel && FPanel->OnCtrlClick)
    FPanel->OnCtrlClick(AItem);
}

// Follows the same path as DoOnCtrlClick, so it is true exactly when a handler would run; keep the
// two in step.
bool TMenuPanelItem::HasCtrlClick() const {
  if (OnCtrlClick) return true;
  if (FParent) return FParent->HasCtrlClick();
  return FPanel && FPanel->OnCtrlClick;
}

// Unlike the other events this one looks just one level up before turning to the panel; a
// grandparent's handler is not called.
void TMenuPanelItem::DoOnCheck() {
  if (OnCheck)
    OnCheck(this);
  else if (FParent && FParent->OnCheck)
    FParent->OnCheck(this);
  else if (FPanel && FPanel->OnCheck)
    FPanel->OnCheck(this);
}

void TMenuPanelItem::SetColor(TColour AColor) {
  const TColour old = GetColor();
  FColor.SetValue(static_cast<int32_t>(AColor));
  RecolorChildren(old, AColor);
}

// A child of another colour ends the walk on its branch, so anything below it keeps its colour
// even if that equals AOld.
void TMenuPanelItem::RecolorChildren(TColour AOld, TColour ANew) {
  for (auto& item : FItems)
    if (item->GetColor() == AOld) {
      item->FColor.SetValue(static_cast<int32_t>(ANew));
      item->RecolorChildren(AOld, ANew);
    }
}

void TMenuPanelItem::SetColorText(TColour AColor) {
  FParentColorText = false;
  Change(FColorText, AColor);
  Touch();
}

void TMenuPanelItem::SetColorPost(TColour AColor) {
  FParentColorPost = false;
  Change(FColorPost, AColor);
  Touch();
}

// Header styles overwrite the background and text colours, so colours of one's own must be set
// after the style. Returning to isNormal restores neither the colours nor selectability.
void TMenuPanelItem::SetStyle(TMenuItemStyle AStyle) {
  Change(FStyle, AStyle);
  if (AStyle == isHeader || AStyle == isFlushHeader) {
    SetColor(clBtnFace);
    SetColorText(clBtnText);
  }
  if (AStyle != isNormal) SetSelectable(false);
}

void TMenuPanelItem::SetGlyph(const TBitmap& AGlyph) {
  FGlyph = std::make_unique<TBitmap>(AGlyph);
  Touch();
}

TColour TMenuPanelItem::ColorBack() const {
  if (!FHighlighted || FCheckBox) return GetColor();
  if (FPanel && FPanel->Focused()) return clHighlight;
  switch (FPanel ? FPanel->GetNoFocusSelStyle() : ssDimmed) {
    case ssDimmed:
      return 0xCAB6AA;
    case ssHighlight:
      return clHighlight;
    case ssNone:
      return GetColor();
  }
  return GetColor();
}

TColour TMenuPanelItem::ColorText() const {
  TColour color = FParentColorText ? (FPanel ? FPanel->GetFont().Color : 0) : FColorText;
  // Matches the cases in which ColorBack gives clHighlight; on a dimmed row the text keeps its
  // normal colour.
  if (FHighlighted && !FCheckBox && FPanel && (FPanel->Focused() || FPanel->GetNoFocusSelStyle() == ssHighlight))
    color = clHighlightText;
  // Returns before the grey test, so a selected item is not greyed even when disabled.
  if (FSelected) return color;
  if ((!FEnabled && FStyle != isHeader) || FGrayed) return 0x808080;
  return color;
}

TColour TMenuPanelItem::ColorPost() const {
  if (FParentColorPost) return FParent ? FParent->GetColor() : GetColor();
  return FColorPost;
}
