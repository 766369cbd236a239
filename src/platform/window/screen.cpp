/*
 * Holds the installed screen, not owned, and centres windows in its work area.
 */
#include "platform/window/screen.h"

#include <stdexcept>

namespace {

TScreen* gScreen = nullptr;

}  // namespace

TScreen& GetScreen() {
  if (!gScreen) throw std::logic_error("No screen is installed.");
  return *gScreen;
}

void SetScreen(TScreen* AScreen) { gScreen = AScreen; }

TWindowBounds CentredInWorkArea(int AWidth, int AHeight) {
  const TWindowBounds area = GetScreen().WorkArea();
  // A window wider than the area overhangs both sides: 1200 in 1000 starts 100 before Left.
  return {area.Left + (area.Width - AWidth) / 2, area.Top + (area.Height - AHeight) / 2, AWidth, AHeight};
}
