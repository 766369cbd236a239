/*
 * Replays a list of segments either through a canvas pen that inverts pixels or as lines toggled
 * on an overlay.
 */
#include "controls/plot/xor_line.h"

#include "controls/base/rubber_line_overlay.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TXORLineSegment& TXORLine::Add() {
  FList.push_back(std::make_unique<TXORLineSegment>());
  return *FList.back();
}

void TXORLine::Draw(TQtCanvas& ACanvas) const {
  struct TPenModeGuard {
    TQtCanvas& Canvas;
    TPenMode Mode;
    ~TPenModeGuard() { Canvas.SetPenMode(Mode); }
  } guard{ACanvas, ACanvas.GetPenMode()};
  ACanvas.SetPenColour(clBlack);
  ACanvas.SetPenMode(TPenMode::pmNot);
  bool first = true;
  for (const auto& segment : FList) {
    // The stroke from the previous end point needs both flags; a segment with Any false just
    // carries the pen to its own end, where a later one may join.
    if (!first && segment->Any && segment->AnyPrev)
      ACanvas.LineTo(segment->X1, segment->Y1);
    else
      ACanvas.MoveTo(segment->X1, segment->Y1);
    if (segment->Any)
      ACanvas.LineTo(segment->X2, segment->Y2);
    else
      ACanvas.MoveTo(segment->X2, segment->Y2);
    first = false;
  }
}

// Each toggle carries both end points, so no pen position or mode is involved.
void TXORLine::Draw(TRubberLineOverlay& AOverlay) const {
  for (const auto& segment : FList)
    if (segment->Any) AOverlay.ToggleLine({segment->X1, segment->Y1}, {segment->X2, segment->Y2});
}
