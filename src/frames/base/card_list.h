#pragma once

#include <memory>
#include <vector>

#include "frames/base/card.h"

class TColumnList;

// The card layout of property pages: an ordered list of cards (not owned, except the panel adapters handed over with
// Add) laid out by Arrange in balanced columns on a host, all columns stretched to the height of the tallest and the
// cards of a column as wide as its widest card. Margin is the gap in pixels around and between cards. The number of
// columns is worked out at the first arrangement that has cards and then kept, also through Clear, so a page whose
// cards change keeps the columns it opened with.
class TCardList {
public:
  TCardList();
  ~TCardList();
  TCardList(const TCardList&) = delete;
  TCardList& operator=(const TCardList&) = delete;

  // Appends a shown card, unaligned and sized to its shown controls plus 8 pixels (at least 10 × 10); a hidden card
  // is left out.
  void Add(TCard& ACard);
  // The same for an adapter the list keeps until Clear.
  void Add(std::unique_ptr<TCard> ACard);
  // Puts a card before the first, as it is.
  void AddAtTop(TCard& ACard);
  // Takes the last card off the list; the card itself is untouched.
  void DeleteLast();
  // Forgets the cards and the columns; the number of columns stays.
  void Clear();
  TCard* GetCard(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }
  // Lays the cards out on AHost: columns, balancing, stretching and placing, then the host loses its bevels.
  void Arrange(TCard& AHost);
  void SetBorders(bool ABorders);
  void SetColors(TColour AColor);
  // Every card as wide as the widest.
  void StandardiseWidths();

  bool Any() const { return !FList.empty(); }
  int Count() const { return static_cast<int>(FList.size()); }
  TCard* Last() const { return FList.empty() ? nullptr : FList.back(); }
  int GetMargin() const { return FMargin; }
  void SetMargin(int AMargin) { FMargin = AMargin; }
  int GetColCount() const { return FColCount; }
  void SetColCount(int AColCount) { FColCount = AColCount; }
  // The columns of the last arrangement; null before the first.
  const TColumnList* Columns() const { return FColumns.get(); }

  // The sum of the cards' widths over the sum of their heights; 1 when either sum is 0 or less.
  double AspectRatio() const;
  // The widest card's width; 0 without cards.
  int MaxWidth() const;
  // Margin plus, for every card, its height and a margin.
  int TotalHeight() const;
  // The tallest column's TotalHeight; 0 before an arrangement.
  int RequiredHeight() const;
  // Margin plus, for every column, its widest card and a margin.
  int RequiredWidth() const;

private:
  void Balance();
  void Stretch();
  void Place(TCard& AHost);

  std::vector<TCard*> FList;
  std::vector<std::unique_ptr<TCard>> FOwned;
  std::unique_ptr<TColumnList> FColumns;
  int FMargin = 5;    // pixels
  int FColCount = 0;  // 0: worked out at the next arrangement
};

// The columns of one arrangement, each a card list of its own, left to right.
class TColumnList {
public:
  // A new empty column with AMargin, appended.
  TCardList& Add(int AMargin);
  // Frees the columns, the last first.
  void Clear();
  TCardList& GetColumn(int AIndex) const { return *FColumns.at(static_cast<size_t>(AIndex)); }
  bool Any() const { return !FColumns.empty(); }
  int Count() const { return static_cast<int>(FColumns.size()); }
  TCardList* Last() const { return FColumns.empty() ? nullptr : FColumns.back().get(); }

private:
  std::vector<std::unique_ptr<TCardList>> FColumns;
};
