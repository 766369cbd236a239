/*
 * Draws rectangles and lines pixel by pixel into the caller's bitmap. Rectangles go through Fill,
 * which clips once before its loops; lines go through Plot, which tests each pixel.
 */
#include "common/draw/bitmap_painter.h"

#include <algorithm>
#include <cstdlib>

void TBitmapPainter::Plot(int AX, int AY, TColour AColour) {
  if (AX >= 0 && AX < FBitmap.Width() && AY >= 0 && AY < FBitmap.Height()) FBitmap.SetPixel(AX, AY, AColour);
}

// ARight and ABottom are exclusive. A rectangle that is empty after clipping paints nothing.
void TBitmapPainter::Fill(int ALeft, int ATop, int ARight, int ABottom, TColour AColour) {
  const int left = std::max(ALeft, 0);
  const int top = std::max(ATop, 0);
  const int right = std::min(ARight, FBitmap.Width());
  const int bottom = std::min(ABottom, FBitmap.Height());
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) FBitmap.SetPixel(x, y, AColour);
}

void TBitmapPainter::FillRect(const TRect& ARect) {
  Fill(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, FBrushColour);
}

void TBitmapPainter::Rectangle(const TRect& ARect) {
  if (ARect.Right <= ARect.Left || ARect.Bottom <= ARect.Top) return;
  Fill(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, FPenColour);
  // Painting over the inside leaves a one-pixel frame; a rectangle at most two pixels wide or high
  // stays all pen colour.
  Fill(ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1, FBrushColour);
}

void TBitmapPainter::LineTo(int AX, int AY) {
  const int dx = AX - FPenPos.X;
  const int dy = AY - FPenPos.Y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // Each step lands on the nearest pixel of the ideal line; the last step (the end point) is left out.
  for (int i = 0; i < steps; ++i) {
    // Adding steps with the sign of the distance makes the truncating division round halves away
    // from zero: (0, 0) to (4, 2) plots (0, 0), (1, 1), (2, 1) and (3, 2).
    const int x = FPenPos.X + (2 * dx * i + (dx >= 0 ? steps : -steps)) / (2 * steps);
    const int y = FPenPos.Y + (2 * dy * i + (dy >= 0 ? steps : -steps)) / (2 * steps);
    Plot(x, y, FPenColour);
  }
  FPenPos = {AX, AY};
}
