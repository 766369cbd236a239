#pragma once

#include "controls/grid/grid_types.h"
#include "platform/canvas/canvas.h"

class TPrinter;
class TQtCanvas;

// Where a report is being drawn and how far the drawing has got: the canvas (not owned), the kind of destination, the
// printable rectangle in device pixels, the page number and count, the y of the next band row, whether the pass only
// counts pages, and the destination's pixels per typographic point, through which every size given in points
// becomes pixels.
class TPrintInfo {
public:
  TQtCanvas* Canvas() const { return FCanvas; }
  void SetCanvas(TQtCanvas* ACanvas) { FCanvas = ACanvas; }
  // The printer whose job this destination draws (not owned); null for other destinations.
  TPrinter* Printer() const { return FPrinter; }
  void SetPrinter(TPrinter* APrinter) { FPrinter = APrinter; }
  TPrintDestType DestType() const { return FDestType; }
  void SetDestType(TPrintDestType AType) { FDestType = AType; }
  bool DryRun() const { return FDryRun; }
  void SetDryRun(bool ADryRun) { FDryRun = ADryRun; }
  int PageCount() const { return FPageCount; }
  void SetPageCount(int ACount) { FPageCount = ACount; }
  int PageNum() const { return FPageNum; }
  void SetPageNum(int APageNum) { FPageNum = APageNum; }
  const TRect& PageRect() const { return FPageRect; }
  void SetPageRect(const TRect& ARect) { FPageRect = ARect; }
  int YPos() const { return FYPos; }
  void SetYPos(int AYPos) { FYPos = AYPos; }

  int Left() const { return FPageRect.Left; }
  void SetLeft(int ALeft) { FPageRect.Left = ALeft; }
  int Top() const { return FPageRect.Top; }
  void SetTop(int ATop) { FPageRect.Top = ATop; }
  int Right() const { return FPageRect.Right; }
  void SetRight(int ARight) { FPageRect.Right = ARight; }
  int Bottom() const { return FPageRect.Bottom; }
  void SetBottom(int ABottom) { FPageRect.Bottom = ABottom; }
  int Width() const { return FPageRect.Width(); }
  int Height() const { return FPageRect.Height(); }

  // The canvas's pixels per inch / 72, taken from the first canvas it is read with and kept from then on; 0 while no
  // canvas was set.
  double PixelsPerPoint() const;
  // For a destination measured before it has a canvas (a page count reads the printer's resolution alone).
  void SetPixelsPerPoint(double APixelsPerPoint) { FPixelsPerPoint = APixelsPerPoint; }
  // The tallest a plot row may be: 250 points in pixels, rounded halves to even.
  int MaxPlotHeight() const;

private:
  TQtCanvas* FCanvas = nullptr;  // not owned
  TPrintDestType FDestType = dtScreen;
  TPrinter* FPrinter = nullptr;  // not owned
  bool FDryRun = false;
  int FPageCount = 0;
  int FPageNum = 1;
  TRect FPageRect{0, 0, 1, 1};  // device pixels
  mutable double FPixelsPerPoint = 0;
  int FYPos = 0;  // device pixels
};
