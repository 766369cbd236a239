#pragma once

#include "platform/canvas/painter.h"

// Draws into a bitmap that the caller owns and keeps alive while the painter is used. Everything outside the
// bitmap is clipped. Lines are stepped along their longer axis, one pixel per step (exact for horizontal, vertical
// and 45° lines, which is all the model draws). The pen starts black at (0, 0), the brush white.
class TBitmapPainter : public TPainter {
public:
  explicit TBitmapPainter(TBitmap& ABitmap) : FBitmap(ABitmap) {}

  void SetPenColour(TColour AColour) override { FPenColour = AColour; }
  void SetBrushColour(TColour AColour) override { FBrushColour = AColour; }
  void Rectangle(const TRect& ARect) override;
  void FillRect(const TRect& ARect) override;
  void MoveTo(int AX, int AY) override { FPenPos = {AX, AY}; }
  void LineTo(int AX, int AY) override;
  TPoint GetPenPos() const { return FPenPos; }

private:
  void Plot(int AX, int AY, TColour AColour);
  void Fill(int ALeft, int ATop, int ARight, int ABottom, TColour AColour);

  TBitmap& FBitmap;
  TColour FPenColour = 0x000000;
  TColour FBrushColour = 0xFFFFFF;
  TPoint FPenPos;
};
