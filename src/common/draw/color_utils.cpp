/*
 * Derives darker and lighter colours, judges brightness and looks up fixed colours. DarkenColor
 * and LightenColor differ only in the step they hand to PerComponent, which unpacks the colour,
 * applies the step and packs the result. The lookups check their index before reading a table and
 * fall back to a fixed colour.
 */
#include "common/draw/color_utils.h"

#include <algorithm>
#include <iterator>

#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"

namespace {

// MulDiv(AValue, APercent, 100) for non-negative arguments: halves rounded up.
int PercentOf(int AValue, int APercent) { return (AValue * APercent + 50) / 100; }

// AStep gets a component of 0-255 and must stay in that range: the mask drops higher bits instead
// of clamping, so 256 would become 0.
template <class TStep>
TColour PerComponent(TColour AColor, TStep AStep) {
  const TColour plain = ColorToRGB(AColor);
  TColour result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int c = static_cast<int>((plain >> shift) & 0xFF);
    result |= static_cast<TColour>(AStep(c) & 0xFF) << shift;
  }
  return result;
}

}  // namespace

// The cap at 100 keeps a component from going below 0 and wrapping. 165 darkened by 10 loses 17
// and gives 148.
TColour DarkenColor(TColour AColor, uint8_t APercent) {
  const int p = std::min<int>(APercent, 100);
  return PerComponent(AColor, [p](int c) { return c - PercentOf(c, p); });
}

// 165 lightened by 10 gains (90 * 10 + 50) / 100 = 9 and gives 174; at 100 each component reaches
// exactly 255.
TColour LightenColor(TColour AColor, uint8_t APercent) {
  const int p = std::min<int>(APercent, 100);
  return PerComponent(AColor, [p](int c) { return c + PercentOf(255 - c, p); });
}

// An odd component loses the larger half: 255 loses 128 and gives 127.
TColour DarkenHalf(TColour AColor) { return DarkenColor(AColor, 50); }

// The weights add up to 1, so the luminance runs from 0 to 255. Pure red gives about 76 and is
// dark; pure green gives about 150 and is not.
bool IsDarkColor(TColour AColor) {
  const TColour plain = ColorToRGB(AColor);
  const double luminance = 0.299 * static_cast<double>(plain & 0xFF) +
                           0.587 * static_cast<double>((plain >> 8) & 0xFF) +
                           0.114 * static_cast<double>((plain >> 16) & 0xFF);
  return luminance < 140.0;
}

// The position in the table is the index, so inserting or moving an entry recolours the items
// after it.
TColour IndexToColor(int AIndex) {
  static constexpr TColour kColors[] = {
      RGBColor(240, 128, 128), RGBColor(46, 139, 87), RGBColor(100, 149, 237), RGBColor(238, 130, 238),
      RGBColor(255, 99, 71),   RGBColor(50, 205, 50), RGBColor(135, 206, 250), RGBColor(255, 105, 180),
      RGBColor(0, 206, 209),   RGBColor(178, 34, 34), RGBColor(34, 139, 34),   RGBColor(0, 0, 128),
      RGBColor(255, 0, 255),   RGBColor(0, 255, 255)};
  if (AIndex < 0 || AIndex >= static_cast<int>(std::size(kColors))) return clBlack;
  return kColors[AIndex];
}

// Holds the colours of IndexToColor in the same order with four others in between, so one index
// can differ: 3 is (255, 248, 220) here and (238, 130, 238) there.
TColour IndexToSeriesColor(int AIndex) {
  static constexpr TColour kSeries[] = {
      RGBColor(240, 128, 128), RGBColor(46, 139, 87),  RGBColor(100, 149, 237), RGBColor(255, 248, 220), RGBColor(238, 130, 238),
      RGBColor(127, 255, 212), RGBColor(255, 99, 71),  RGBColor(50, 205, 50),   RGBColor(135, 206, 250), RGBColor(255, 215, 0),
      RGBColor(255, 105, 180), RGBColor(0, 206, 209),  RGBColor(178, 34, 34),   RGBColor(34, 139, 34),   RGBColor(0, 0, 128),
      RGBColor(255, 255, 0),   RGBColor(255, 0, 255),  RGBColor(0, 255, 255)};
  if (AIndex < 0 || AIndex >= static_cast<int>(std::size(kSeries))) return clSilver;
  return kSeries[AIndex];
}

TColour GetRowShadingColor(bool AOnScreen) {
  static constexpr TColour kLevels[] = {RGBColor(255, 255, 255), RGBColor(248, 248, 248), RGBColor(244, 244, 244),
                                        RGBColor(238, 238, 238)};
  const int32_t level = GetPersist().GetAsInt(AOnScreen ? "RowShading" : "PrintRowShading");
  // The 3 is the last index of kLevels and must change with the table.
  if (level < 0 || level > 3) return kLevels[2];
  return kLevels[level];
}
