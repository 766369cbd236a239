#include "frames/base/card_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/number_format.h"

namespace {

constexpr int kCardPadding = 8;   // pixels right of and below the card's controls
constexpr int kCardMinimum = 10;  // pixels

int HeightOf(const TCard& ACard) { return ACard.Bounds().Height; }

void SetHeight(TCard& ACard, int AHeight) {
  TCardBounds bounds = ACard.Bounds();
  bounds.Height = AHeight;
  ACard.SetBounds(bounds);
}

}  // namespace

TCardList::TCardList() = default;

TCardList::~TCardList() = default;

void TCardList::Add(TCard& ACard) {
  if (!ACard.Visible()) return;
  FList.push_back(&ACard);
  ACard.Unalign();
  TCardBounds bounds = ACard.Bounds();
  bounds.Width = kCardMinimum;
  bounds.Height = kCardMinimum;
  for (const TCardBounds& child : ACard.VisibleChildBounds()) {
    bounds.Height = std::max(bounds.Height, child.Top + child.Height + kCardPadding);
    bounds.Width = std::max(bounds.Width, child.Left + child.Width + kCardPadding);
  }
  ACard.SetBounds(bounds);
}

void TCardList::Add(std::unique_ptr<TCard> ACard) {
  if (!ACard || !ACard->Visible()) return;
  Add(*ACard);
  FOwned.push_back(std::move(ACard));
}

void TCardList::AddAtTop(TCard& ACard) { FList.insert(FList.begin(), &ACard); }

void TCardList::DeleteLast() {
  if (!FList.empty()) FList.pop_back();
}

void TCardList::Clear() {
  if (FColumns) FColumns->Clear();
  FList.clear();
  FOwned.clear();
}

void TCardList::Arrange(TCard& AHost) {
  if (!FColumns)
    FColumns = std::make_unique<TColumnList>();
  else
    FColumns->Clear();
  if (FColCount == 0 && Any()) {
    // The quotient is kept in single precision before the root, as the page layouts were first tuned with.
    const float quotient = static_cast<float>(Count() * 1.6 / AspectRatio());
    // A card far wider than tall rounds to no column at all, which would leave every card off the page.
    FColCount = std::max(1, RoundToInt32(std::sqrt(static_cast<double>(quotient))));
  }
  for (int i = 0; i < FColCount; ++i) FColumns->Add(FMargin);
  if (FColCount == 0) return;
  TCardList& first = FColumns->GetColumn(0);
  for (TCard* card : FList) first.Add(*card);
  if (FColumns->Count() > 1) Balance();
  Stretch();
  Place(AHost);
  AHost.SetBorders(false);
}

// Hands the last card of a column to the top of the next while that brings the two columns' heights closer,
// pass after pass, until a pass moves nothing. The step weighs the card at its height plus the margin less one
// pixel, so a card that would only swap the difference round stays where it is. Cards only move right.
void TCardList::Balance() {
  bool moved = true;
  while (moved) {
    moved = false;
    for (int i = 0; i + 1 < FColumns->Count(); ++i) {
      TCardList& left = FColumns->GetColumn(i);
      if (!left.Any()) continue;
      TCardList& right = FColumns->GetColumn(i + 1);
      const int leftTotal = left.TotalHeight();
      const int rightTotal = right.TotalHeight();
      const int step = HeightOf(*left.Last()) + FMargin - 1;
      if (std::abs((rightTotal + step) - (leftTotal - step)) < std::abs(rightTotal - leftTotal)) {
        TCard* card = left.Last();
        left.DeleteLast();
        right.AddAtTop(*card);
        moved = true;
      }
    }
  }
}

// Every column as tall as the tallest: its cards grow by one factor (single precision, each rounded), and the last
// card takes up what the rounding left over.
void TCardList::Stretch() {
  const int required = RequiredHeight();
  for (int i = 0; i < FColumns->Count(); ++i) {
    TCardList& column = FColumns->GetColumn(i);
    if (!column.Any()) continue;
    const int total = column.TotalHeight();
    if (total <= 0 || total >= required) continue;
    const float factor = static_cast<float>(required) / static_cast<float>(total);
    for (TCard* card : column.FList) SetHeight(*card, RoundToInt32(HeightOf(*card) * static_cast<double>(factor)));
    TCard& last = *column.Last();
    SetHeight(last, required + HeightOf(last) - column.TotalHeight());
  }
}

void TCardList::Place(TCard& AHost) {
  int x = FMargin;
  for (int i = 0; i < FColumns->Count(); ++i) {
    const TCardList& column = FColumns->GetColumn(i);
    const int width = column.MaxWidth();
    int y = FMargin;
    for (TCard* card : column.FList) {
      card->SetParent(AHost);
      const int height = HeightOf(*card);
      card->SetBounds({x, y, width, height});
      y += height + FMargin;
    }
    x += width + FMargin;
  }
}

void TCardList::SetBorders(bool ABorders) {
  for (TCard* card : FList) card->SetBorders(ABorders);
}

void TCardList::SetColors(TColour AColor) {
  for (TCard* card : FList) card->SetColor(AColor);
}

void TCardList::StandardiseWidths() {
  const int width = MaxWidth();
  for (TCard* card : FList) {
    TCardBounds bounds = card->Bounds();
    bounds.Width = width;
    card->SetBounds(bounds);
  }
}

double TCardList::AspectRatio() const {
  double widths = 0;
  double heights = 0;
  for (const TCard* card : FList) {
    const TCardBounds bounds = card->Bounds();
    widths += bounds.Width;
    heights += bounds.Height;
  }
  if (widths <= 0 || heights <= 0) return 1;
  return widths / heights;
}

int TCardList::MaxWidth() const {
  int width = 0;
  for (const TCard* card : FList) width = std::max(width, card->Bounds().Width);
  return width;
}

int TCardList::TotalHeight() const {
  int total = FMargin;
  for (const TCard* card : FList) total += HeightOf(*card) + FMargin;
  return total;
}

int TCardList::RequiredHeight() const {
  int height = 0;
  if (FColumns)
    for (int i = 0; i < FColumns->Count(); ++i) height = std::max(height, FColumns->GetColumn(i).TotalHeight());
  return height;
}

int TCardList::RequiredWidth() const {
  int width = FMargin;
  if (FColumns)
    for (int i = 0; i < FColumns->Count(); ++i) width += FColumns->GetColumn(i).MaxWidth() + FMargin;
  return width;
}

TCardList& TColumnList::Add(int AMargin) {
  FColumns.push_back(std::make_unique<TCardList>());
  FColumns.back()->SetMargin(AMargin);
  return *FColumns.back();
}

void TColumnList::Clear() {
  while (!FColumns.empty()) FColumns.pop_back();
}
