#include "common/draw/color_utils.h"

#include <algorithm>

namespace {

// MulDiv(AValue, APercent, 100) for non-negative arguments: halves rounded up.
int PercentOf(int AValue, int APercent) { return (AValue * APercent + 50) / 100; }

template <class TStep>
TColour PerComponent(TColour AColor, TStep AStep) {
  TColour result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int c = static_cast<int>((AColor >> shift) & 0xFF);
    result |= static_cast<TColour>(AStep(c) & 0xFF) << shift;
  }
  return result;
}

}  // namespace

TColour DarkenColor(TColour AColor, uint8_t APercent) {
  const int p = std::min<int>(APercent, 100);
  return PerComponent(AColor, [p](int c) { return c - PercentOf(c, p); });
}

TColour LightenColor(TColour AColor, uint8_t APercent) {
  const int p = std::min<int>(APercent, 100);
  return PerComponent(AColor, [p](int c) { return c + PercentOf(255 - c, p); });
}
