/*
 * Moves a rubber line by drawing the old one a second time and then the new one, with FToggle
 * deciding which of two buffers plays which role.
 */
#include "controls/plot/xor_lines.h"

void TXORLines::Draw(TQtCanvas& ACanvas) {
  Previous().Draw(ACanvas);
  Current().Draw(ACanvas);
  // Emptied before the flip, which makes this buffer the next Current; leftover segments would be
  // drawn again with the new ones.
  Previous().Clear();
  FToggle = !FToggle;
}

void TXORLines::Erase(TQtCanvas& ACanvas) {
  Previous().Draw(ACanvas);
  Previous().Clear();
}

void TXORLines::Clear() {
  FLine1.Clear();
  FLine2.Clear();
}

void TXORLines::Draw(TRubberLineOverlay& AOverlay) {
  Previous().Draw(AOverlay);
  Current().Draw(AOverlay);
  Previous().Clear();
  FToggle = !FToggle;
}

void TXORLines::Erase(TRubberLineOverlay& AOverlay) {
  Previous().Draw(AOverlay);
  Previous().Clear();
}
