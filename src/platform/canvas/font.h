#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

// A font as drawing code asks for it: a face name, a size in typographic points (turned into pixels by the canvas's
// own pixels per inch), the style, the text colour and the escapement (the angle of the text's baseline in tenths of
// a degree, counter-clockwise: 900 runs upwards).
struct TFont {
  std::string Name = "Tahoma";
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TColour Color = 0x000000;
  int Escapement = 0;  // tenths of a degree

  bool operator==(const TFont&) const = default;
};

// The pixel size of a font of ASize points at APixelsPerInch: MulDiv(ASize, APixelsPerInch, 72), halves up.
int FontPixelSize(int ASize, int APixelsPerInch);
// Points to pixels at APixelsPerInch, truncated: trunc(APoints × APixelsPerInch / 72).
int PointsToPixels(double APoints, int APixelsPerInch);
// Pixels per point at APixelsPerInch: APixelsPerInch / 72.
double PixelsPerPoint(int APixelsPerInch);
