#pragma once

#include "platform/canvas/canvas.h"

class QPainter;

// The canvas over a QPainter, which the caller owns and keeps active while the canvas is used. The canvas keeps the
// pen position and the pen, brush and background settings, and hands them to the painter for each drawing call.
class TQtCanvas : public TCanvas {
public:
  explicit TQtCanvas(QPainter& APainter);

  int GetPenWidth() const override { return FPenWidth; }
  void SetPenWidth(int AWidth) override { FPenWidth = AWidth; }
  TPenStyle GetPenStyle() const override { return FPenStyle; }
  void SetPenStyle(TPenStyle AStyle) override { FPenStyle = AStyle; }
  TColour GetPenColour() const override { return FPenColour; }
  void SetPenColour(TColour AColour) override { FPenColour = AColour; }
  TPoint GetPenPos() const override { return FPenPos; }
  void MoveTo(int AX, int AY) override { FPenPos = {AX, AY}; }
  void LineTo(int AX, int AY) override;

  TColour GetBrushColour() const override { return FBrushColour; }
  void SetBrushColour(TColour AColour) override { FBrushColour = AColour; }
  TBrushStyle GetBrushStyle() const override { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle AStyle) override { FBrushStyle = AStyle; }

  TBackgroundMode GetBackgroundMode() const override { return FBackgroundMode; }
  void SetBackgroundMode(TBackgroundMode AMode) override { FBackgroundMode = AMode; }
  TColour GetBackgroundColour() const override { return FBackgroundColour; }
  void SetBackgroundColour(TColour AColour) override { FBackgroundColour = AColour; }

  void Polygon(const std::vector<TPoint>& APoints) override;
  void Draw(int AX, int AY, const TBitmap& ABitmap) override;

private:
  void Prepare();

  QPainter& FPainter;
  int FPenWidth = 1;  // pixels
  TPenStyle FPenStyle = TPenStyle::psSolid;
  TColour FPenColour = 0x000000;
  TPoint FPenPos;
  TColour FBrushColour = 0xFFFFFF;
  TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
  TBackgroundMode FBackgroundMode = TBackgroundMode::bmOpaque;
  TColour FBackgroundColour = 0xFFFFFF;
};
