#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

// A canvas that draws nothing and writes down what it is asked: every move, line, polygon and bitmap, in order, as
// texts such as "MoveTo 3,0", "LineTo 0,0-3,0" (from and to), "Polygon 0,0 0,5 5,5 5,0" and "Draw 2,3 4x4". Settings
// are kept so that they read back. With FailPolygon set, Polygon throws std::runtime_error instead.
class TRecordingCanvas : public TCanvas {
public:
  std::vector<std::string> Calls;
  std::vector<TBitmap> Bitmaps;  // every bitmap drawn, in order
  bool FailPolygon = false;

  // The lines drawn, "x0,y0-x1,y1" each.
  std::vector<std::string> Lines() const {
    std::vector<std::string> result;
    for (const auto& call : Calls)
      if (call.rfind("LineTo ", 0) == 0) result.push_back(call.substr(7));
    return result;
  }

  int GetPenWidth() const override { return FPenWidth; }
  void SetPenWidth(int AWidth) override { FPenWidth = AWidth; }
  TPenStyle GetPenStyle() const override { return FPenStyle; }
  void SetPenStyle(TPenStyle AStyle) override { FPenStyle = AStyle; }
  TColour GetPenColour() const override { return FPenColour; }
  void SetPenColour(TColour AColour) override { FPenColour = AColour; }
  TPoint GetPenPos() const override { return FPenPos; }
  void MoveTo(int AX, int AY) override {
    FPenPos = {AX, AY};
    Calls.push_back("MoveTo " + Point(FPenPos));
  }
  void LineTo(int AX, int AY) override {
    Calls.push_back("LineTo " + Point(FPenPos) + "-" + Point({AX, AY}));
    FPenPos = {AX, AY};
  }

  TColour GetBrushColour() const override { return FBrushColour; }
  void SetBrushColour(TColour AColour) override { FBrushColour = AColour; }
  TBrushStyle GetBrushStyle() const override { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle AStyle) override { FBrushStyle = AStyle; }

  TBackgroundMode GetBackgroundMode() const override { return FBackgroundMode; }
  void SetBackgroundMode(TBackgroundMode AMode) override { FBackgroundMode = AMode; }
  TColour GetBackgroundColour() const override { return FBackgroundColour; }
  void SetBackgroundColour(TColour AColour) override { FBackgroundColour = AColour; }

  void Polygon(const std::vector<TPoint>& APoints) override {
    if (FailPolygon) throw std::runtime_error("polygon failed");
    std::string call = "Polygon";
    for (const TPoint& p : APoints) {
      call += ' ';
      call += Point(p);
    }
    Calls.push_back(call);
  }
  void Draw(int AX, int AY, const TBitmap& ABitmap) override {
    Calls.push_back("Draw " + Point({AX, AY}) + " " + std::to_string(ABitmap.Width()) + "x" +
                    std::to_string(ABitmap.Height()));
    Bitmaps.push_back(ABitmap);
  }

private:
  static std::string Point(TPoint APoint) { return std::to_string(APoint.X) + "," + std::to_string(APoint.Y); }

  int FPenWidth = 1;
  TPenStyle FPenStyle = TPenStyle::psSolid;
  TColour FPenColour = 0;
  TPoint FPenPos;
  TColour FBrushColour = 0xFFFFFF;
  TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
  TBackgroundMode FBackgroundMode = TBackgroundMode::bmOpaque;
  TColour FBackgroundColour = 0xFFFFFF;
};
