#pragma once

// A point of a plotted series that may stand for a range: its horizontal extent X1..X2 and vertical extent Y1..Y2.
// It is drawn at the middles (X, Y); value ranges count the ends.
class TPlotPoint {
public:
  float X1 = 0;
  float X2 = 0;
  float Y1 = 0;
  float Y2 = 0;

  float X() const { return (X1 + X2) / 2; }
  void SetX(float AValue) { X1 = X2 = AValue; }
  float Y() const { return (Y1 + Y2) / 2; }
  void SetY(float AValue) { Y1 = Y2 = AValue; }
  void Assign(const TPlotPoint& ASource) { *this = ASource; }
};
