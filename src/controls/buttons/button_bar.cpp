/*
 * Keeps an owned row of toggle items in step with the bar's selection rules, colours and width.
 * Adding an item and resizing the bar both lead to LayoutItems, which divides the width. The down
 * state lives in the items, so the selection queries scan them. A changed rule is applied through
 * the items' SetDown, which does not fire OnClick; that happens in FireClick.
 */
#include "controls/buttons/button_bar.h"

#include <cmath>
#include <stdexcept>

#include "controls/buttons/button_bar_item.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"

TButtonBar::TButtonBar(QWidget* AParent) : TCustomPanel(AParent), FDownColor(clBtnHighlight) {
  SetBevelOuter(bvLowered);
  SetBevelInner(bvNone);
  SetFont(TFont{"Arial", 8});
  resize(width(), 23);
}

// Deleting an item also takes it off the bar's Qt child list, so the base destructor does not
// delete it a second time.
TButtonBar::~TButtonBar() { Clear(); }

TButtonBarItem& TButtonBar::Add() {
  auto item = std::make_unique<TButtonBarItem>(*this);
  item->SetColor(GetColor());
  item->show();
  FList.push_back(std::move(item));
  LayoutItems();
  return *FList.back();
}

void TButtonBar::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TButtonBarItem& TButtonBar::GetItem(int AIndex) const {
  // Checked before the cast, which would turn -1 into a huge index; at() throws the same exception
  // type for an index past the end.
  if (AIndex < 0) throw std::out_of_range("Button bar item index out of range.");
  return *FList.at(static_cast<size_t>(AIndex));
}

int TButtonBar::SelCount() const {
  int count = 0;
  for (const auto& item : FList)
    if (item->GetDown()) ++count;
  return count;
}

int TButtonBar::GetItemIndex() const {
  for (int i = 0; i < Count(); ++i)
    if (FList[static_cast<size_t>(i)]->GetDown()) return i;
  return -1;
}

void TButtonBar::SetItemIndex(int AIndex) {
  if (AIndex >= 0 && AIndex < Count()) GetItem(AIndex).SetDown(true);
}

void TButtonBar::SetAllowAllUp(bool AAllow) {
  if (AAllow == FAllowAllUp) return;
  FAllowAllUp = AAllow;
  if (Count() > 0 && AllUp()) GetItem(0).SetDown(true);
}

void TButtonBar::SetMultiSelect(bool AMulti) {
  if (AMulti == FMultiSelect) return;
  FMultiSelect = AMulti;
  // The down item with the lowest index stays down.
  for (int i = Count() - 1; i >= 0 && SelCount() > 1 && !FMultiSelect; --i) GetItem(i).SetDown(false);
}

void TButtonBar::SetDownColor(TColour AColor) {
  if (AColor == FDownColor) return;
  FDownColor = AColor;
  update();
}

void TButtonBar::SetEnabled(bool AEnabled) {
  setEnabled(AEnabled);
  update();
}

void TButtonBar::SetButtonColors(TColour AColor, TColour ADownColor) {
  SetColor(AColor);
  for (const auto& item : FList) item->SetColor(AColor);
  for (const auto& item : FList) item->SetDownColor(ADownColor);
}

int TButtonBar::TextWidth(const std::string& AText) const { return CachedTextWidth(GetFont(), 96, AText); }

void TButtonBar::FireClick() {
  if (FOnClick) FOnClick(*this);
}

void TButtonBar::resizeEvent(QResizeEvent* AEvent) {
  TCustomPanel::resizeEvent(AEvent);
  LayoutItems();
}

void TButtonBar::LayoutItems() {
  if (FList.empty()) return;
  const double inner = width() - 2;
  const double n = static_cast<double>(FList.size());
  // Halves to even, so the items tile the inner width without gaps or overlaps.
  for (size_t a = 0; a < FList.size(); ++a) {
    // Three items in a bar 100 wide: inner is 98, the edges 32.67 and 65.33 round to 33 and 65,
    // and the items cover pixels 1 to 33, 34 to 65 and 66 to 98.
    const int left = static_cast<int>(std::nearbyint(static_cast<double>(a) * inner / n)) + 1;
    const int right = static_cast<int>(std::nearbyint(static_cast<double>(a + 1) * inner / n));
    FList[a]->setGeometry(left, 1, right - left + 1, height() - 2);
  }
}
