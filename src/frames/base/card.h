#pragma once

#include <vector>

#include "platform/canvas/bitmap.h"

// The place and size of a card or of a control on it, in its parent's pixels.
struct TCardBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const TCardBounds&) const = default;
};

// What the card layout needs of a small panel of fields (a card) and of the panel that hosts the cards: whether it
// is shown, where it stands, the extents of its shown controls, its bevels, colour and parent. The layout never owns
// the panel behind a card.
class TCard {
public:
  virtual ~TCard() = default;

  // Whether the card is shown within its parent (shown once its parent is).
  virtual bool Visible() const = 0;
  virtual TCardBounds Bounds() const = 0;
  virtual void SetBounds(const TCardBounds& ABounds) = 0;
  // The bounds of the card's shown controls, in the card's pixels.
  virtual std::vector<TCardBounds> VisibleChildBounds() const = 0;
  // Placed by its bounds alone: no docking, held at its left and top.
  virtual void Unalign() = 0;
  // With true a lowered outer and a raised inner bevel, with false no bevel.
  virtual void SetBorders(bool ABorders) = 0;
  virtual void SetColor(TColour AColor) = 0;
  // Makes the card a child of the host's panel (shown there).
  virtual void SetParent(TCard& AHost) = 0;
};
