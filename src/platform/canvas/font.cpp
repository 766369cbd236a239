/*
 * Converts typographic points to pixels, rounding for font sizes and truncating for lengths.
 */
#include "platform/canvas/font.h"

#include <cmath>

int FontPixelSize(int ASize, int APixelsPerInch) {
  // 8 points at 96 per inch give 768, and (768 + 36) / 72 = 11, where PointsToPixels gives 10.
  const long long product = static_cast<long long>(ASize) * APixelsPerInch;
  // MulDiv rounds halves away from zero.
  return static_cast<int>(product >= 0 ? (product + 36) / 72 : -((-product + 36) / 72));
}

int PointsToPixels(double APoints, int APixelsPerInch) {
  return static_cast<int>(std::trunc(APoints * APixelsPerInch / 72.0));
}

double PixelsPerPoint(int APixelsPerInch) { return APixelsPerInch / 72.0; }
