#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

// The drawing that the model's small pictures and allocation strips need, with the rules of the Windows GDI: a solid
// pen 1 pixel wide and a solid brush; rectangles exclude their right and bottom edges; a line runs from the pen's
// position to the given point and leaves that end point undrawn. Coordinates are pixels, y downwards. The views
// implement it over their canvas; TBitmapPainter draws into a TBitmap.
class TPainter {
public:
  virtual ~TPainter() = default;

  virtual void SetPenColour(TColour AColour) = 0;
  virtual void SetBrushColour(TColour AColour) = 0;
  // Filled with the brush, outlined with the pen along its outermost pixels.
  virtual void Rectangle(const TRect& ARect) = 0;
  // Filled with the brush; no outline.
  virtual void FillRect(const TRect& ARect) = 0;
  virtual void MoveTo(int AX, int AY) = 0;
  // A line with the pen from its position to (AX, AY), the end point not drawn; the pen is left there.
  virtual void LineTo(int AX, int AY) = 0;
};
