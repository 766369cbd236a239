#pragma once

#include <QFont>

#include <cstdint>
#include <string>

#include "platform/canvas/font.h"
#include "platform/canvas/text_measurer.h"

// The Qt font of a TFont at a canvas's pixels per inch: the face, the pixel size FontPixelSize(Size, ppi) (never the
// screen's DPI), the style; kerning and hinting off so widths add up the same on every device.
QFont MakeQFont(const TFont& AFont, int APixelsPerInch);

// Text widths and heights in a TFont at a pixels-per-inch value, measured once per font, ppi and text and then kept
// (shared by every canvas and measurer; main thread only).
int CachedTextWidth(const TFont& AFont, int APixelsPerInch, const std::string& AText);
int CachedTextHeight(const TFont& AFont, int APixelsPerInch);
// How many measurements the cache has taken from Qt so far (for tests of the cache).
uint64_t TextMeasureCount();

// Text widths in a font at a pixels-per-inch value, through the shared cache.
class TQtTextMeasurer : public TTextMeasurer {
public:
  TQtTextMeasurer(const TFont& AFont, int APixelsPerInch) : FFont(AFont), FPixelsPerInch(APixelsPerInch) {}
  int TextWidth(const std::string& AText) const override;
  int TextHeight() const { return CachedTextHeight(FFont, FPixelsPerInch); }

private:
  TFont FFont;
  int FPixelsPerInch;
};
