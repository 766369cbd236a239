#pragma once

#include "platform/canvas/bitmap.h"

// Named Windows colour values (0x00BBGGRR) and the system colours. A value whose top byte is 0xFF names a system
// colour by the index in its low byte; it is resolved through ColorToRGB before any arithmetic or painting. The
// system colours come from a fixed table of the standard desktop values, never from the desktop theme, so layouts,
// fading and colour arithmetic do not change with the desktop.

// The colour value of red, green and blue (each 0-255).
constexpr TColour RGBColor(int ARed, int AGreen, int ABlue) {
  return static_cast<TColour>(ARed) | static_cast<TColour>(AGreen) << 8 | static_cast<TColour>(ABlue) << 16;
}

constexpr TColour clBlack = 0x000000;
constexpr TColour clWhite = 0xFFFFFF;
constexpr TColour clSilver = 0xC0C0C0;
constexpr TColour clGray = 0x808080;
constexpr TColour clRed = 0x0000FF;
constexpr TColour clSkyBlue = 0xF0CAA6;
constexpr TColour clMoneyGreen = 0xC0DCC0;
constexpr TColour clFuchsia = 0xFF00FF;
constexpr TColour clLime = 0x00FF00;
constexpr TColour clAqua = 0xFFFF00;
constexpr TColour clBlue = 0xFF0000;

constexpr TColour kSystemColorFlag = 0xFF000000;

constexpr TColour clInactiveCaption = kSystemColorFlag | 3;
constexpr TColour clWindow = kSystemColorFlag | 5;
constexpr TColour clWindowText = kSystemColorFlag | 8;
constexpr TColour clHighlight = kSystemColorFlag | 13;
constexpr TColour clHighlightText = kSystemColorFlag | 14;
constexpr TColour clBtnFace = kSystemColorFlag | 15;
constexpr TColour clBtnShadow = kSystemColorFlag | 16;
constexpr TColour clGrayText = kSystemColorFlag | 17;
constexpr TColour clBtnText = kSystemColorFlag | 18;
constexpr TColour clInactiveCaptionText = kSystemColorFlag | 19;
constexpr TColour clBtnHighlight = kSystemColorFlag | 20;
constexpr TColour cl3DDkShadow = kSystemColorFlag | 21;
constexpr TColour cl3DLight = kSystemColorFlag | 22;

// True for a system colour (top byte 0xFF).
constexpr bool IsSystemColor(TColour AColor) { return (AColor & 0xFF000000) == kSystemColorFlag; }

// The plain colour of a system colour (black for an index the table does not name); any other value with its top
// byte cleared.
TColour ColorToRGB(TColour AColor);
