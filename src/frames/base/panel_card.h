#pragma once

#include "frames/base/card.h"

class TCustomPanel;

// A panel of the foundation as a card of the card layout: the panel's shown state within its parent, its geometry,
// its shown child controls, its bevels and face colour. The panel is borrowed and must outlive the adapter.
class TPanelCard : public TCard {
public:
  explicit TPanelCard(TCustomPanel& APanel) : FPanel(APanel) {}

  TCustomPanel& Panel() const { return FPanel; }

  bool Visible() const override;
  TCardBounds Bounds() const override;
  void SetBounds(const TCardBounds& ABounds) override;
  std::vector<TCardBounds> VisibleChildBounds() const override;
  void Unalign() override;
  void SetBorders(bool ABorders) override;
  void SetColor(TColour AColor) override;
  // AHost must be a panel card too (std::logic_error otherwise).
  void SetParent(TCard& AHost) override;

private:
  TCustomPanel& FPanel;
};
