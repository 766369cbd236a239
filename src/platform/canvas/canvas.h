#pragma once

#include <vector>

#include "platform/canvas/bitmap.h"

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// A rectangle by its edges in pixels; Right and Bottom lie just outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

enum class TPenStyle { psSolid, psClear, psDot, psDash };
// The hatches: bsHorizontal "----", bsVertical "||||", bsFDiagonal "\\\\", bsBDiagonal "////", bsCross "++++",
// bsDiagCross "xxxx".
enum class TBrushStyle { bsSolid, bsClear, bsBDiagonal, bsHorizontal, bsVertical, bsFDiagonal, bsCross, bsDiagCross };
enum class TBackgroundMode { bmTransparent, bmOpaque };    // whether the gaps of a hatch show the background colour

// The drawing surface the drawing routines use: a pen (width, style, colour) with a current position, a brush for
// filling, the background colour and mode behind hatches, and bitmap drawing. Coordinates are pixels, y downwards.
class TCanvas {
public:
  virtual ~TCanvas() = default;

  virtual int GetPenWidth() const = 0;  // pixels
  virtual void SetPenWidth(int AWidth) = 0;
  virtual TPenStyle GetPenStyle() const = 0;
  virtual void SetPenStyle(TPenStyle AStyle) = 0;
  virtual TColour GetPenColour() const = 0;
  virtual void SetPenColour(TColour AColour) = 0;
  virtual TPoint GetPenPos() const = 0;
  virtual void MoveTo(int AX, int AY) = 0;
  // A line with the pen from its position to (AX, AY); the pen is left there.
  virtual void LineTo(int AX, int AY) = 0;

  virtual TColour GetBrushColour() const = 0;
  virtual void SetBrushColour(TColour AColour) = 0;
  virtual TBrushStyle GetBrushStyle() const = 0;
  virtual void SetBrushStyle(TBrushStyle AStyle) = 0;

  virtual TBackgroundMode GetBackgroundMode() const = 0;
  virtual void SetBackgroundMode(TBackgroundMode AMode) = 0;
  virtual TColour GetBackgroundColour() const = 0;
  virtual void SetBackgroundColour(TColour AColour) = 0;

  // Filled with the brush and outlined with the pen.
  virtual void Polygon(const std::vector<TPoint>& APoints) = 0;
  // The bitmap with its top-left corner at (AX, AY), unscaled.
  virtual void Draw(int AX, int AY, const TBitmap& ABitmap) = 0;
};
