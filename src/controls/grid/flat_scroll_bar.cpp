/*
 * Maps the owner's numbers onto QScrollBar's range and steps. Each setter stores its number and
 * re-runs Apply, while the position lives in the base class alone. Narrowing the range can move
 * the position, and OnChange then fires as it does for a user's move.
 */
#include "controls/grid/flat_scroll_bar.h"

#include <algorithm>

TFlatScrollBar::TFlatScrollBar(Qt::Orientation AOrientation, QWidget* AParent) : QScrollBar(AOrientation, AParent) {
  Apply();
  connect(this, &QScrollBar::valueChanged, this, [this](int) {
    if (OnChange) OnChange();
  });
}

// Min 0, Max 100 and Page 30 give positions 0 to 70; a page longer than the whole range leaves Min
// as the single position.
void TFlatScrollBar::Apply() {
  // The slider covers Page of the range, so the last position shows the end: Max - Page.
  setRange(FMin, std::max(FMin, FMax - FPage));
  setPageStep(std::max(FLargeChange, 1));
  setSingleStep(std::max(FSmallChange, 1));
}

void TFlatScrollBar::SetMin(int AMin) {
  FMin = AMin;
  Apply();
}

void TFlatScrollBar::SetMax(int AMax) {
  FMax = AMax;
  Apply();
}

void TFlatScrollBar::SetPage(int APage) {
  FPage = std::max(APage, 0);
  Apply();
}

void TFlatScrollBar::SetSmallChange(int AChange) {
  FSmallChange = AChange;
  Apply();
}

void TFlatScrollBar::SetLargeChange(int AChange) {
  FLargeChange = AChange;
  Apply();
}

void TFlatScrollBar::SetPosition(int APosition) { setValue(std::clamp(APosition, minimum(), maximum())); }
