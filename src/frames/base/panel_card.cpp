/*
 * Carries out the card layout's operations directly on a borrowed panel widget. Geometry and
 * visibility are not stored here: each query reads the widget's present state.
 */
#include "frames/base/panel_card.h"

#include <stdexcept>

#include "controls/base/custom_panel.h"

// isHidden looks at the panel's own state, so a shown panel inside a hidden parent still counts as
// visible; isVisible would deny it.
bool TPanelCard::Visible() const { return !FPanel.isHidden(); }

TCardBounds TPanelCard::Bounds() const {
  const QRect at = FPanel.geometry();
  return {at.x(), at.y(), at.width(), at.height()};
}

void TPanelCard::SetBounds(const TCardBounds& ABounds) {
  FPanel.setGeometry(ABounds.Left, ABounds.Top, ABounds.Width, ABounds.Height);
}

std::vector<TCardBounds> TPanelCard::VisibleChildBounds() const {
  std::vector<TCardBounds> bounds;
  for (QObject* child : FPanel.children()) {
    const auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || control->isHidden()) continue;
    const QRect at = control->geometry();
    bounds.push_back({at.x(), at.y(), at.width(), at.height()});
  }
  return bounds;
}

void TPanelCard::Unalign() { FPanel.SetAlign(alNone); }

void TPanelCard::SetBorders(bool ABorders) {
  FPanel.SetBevelOuter(ABorders ? bvLowered : bvNone);
  FPanel.SetBevelInner(ABorders ? bvRaised : bvNone);
}

void TPanelCard::SetColor(TColour AColor) { FPanel.SetColor(AColor); }

void TPanelCard::SetParent(TCard& AHost) {
  auto* host = dynamic_cast<TPanelCard*>(&AHost);
  if (!host) throw std::logic_error("A panel card can only be placed on a panel.");
  TCustomPanel& parent = host->Panel();
  // Leaving early when the panel is already on this host keeps a hidden card hidden, because the
  // show below would reveal it.
  if (FPanel.parentWidget() == &parent) return;
  // Reparenting hides a widget; the card was shown where it stood, so it is shown on the host too.
  FPanel.setParent(&parent);
  FPanel.show();
}
