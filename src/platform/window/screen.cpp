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
