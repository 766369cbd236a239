#pragma once

#include <string>

class TCanvas;
class TTextBoxCanvas;

// One horizontal span of device pixels, X1 to X2 inclusive, over which a label may be written; (−1, −1) until a
// point is offered.
class TLabelRect {
public:
  int GetX1() const { return FX1; }
  void SetX1(int AValue) { FX1 = AValue; }
  int GetX2() const { return FX2; }
  void SetX2(int AValue) { FX2 = AValue; }
  // Integer division truncating toward zero.
  int Center() const { return (FX1 + FX2) / 2; }
  int Width() const { return FX2 - FX1 + 1; }

  // Writes the caption at 8 points, centred between X1 and X2 and between AY1 and AY2 (integer division), with the
  // canvas's background mode transparent meanwhile and restored after. The font size stays at 8.
  void DrawLabel(TCanvas& ACanvas, TTextBoxCanvas& AText, int AY1, int AY2, const std::string& ACaption) const;

private:
  int FX1 = -1;  // pixels
  int FX2 = -1;  // pixels
};
