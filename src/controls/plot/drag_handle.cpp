/*
 * Tests whether the mouse is near a handle, tells where a drag has taken it and paints it. The
 * handle's own X and Y stay put during a drag; the movement comes from the mouse positions kept by
 * the parent list. Draw also goes through that list to reach the plot whose axes bound the line
 * handles.
 */
#include "controls/plot/drag_handle.h"

#include <cstdlib>

#include "common/number_format.h"
#include "controls/plot/drag_handle_list.h"
#include "controls/plot/plot_frame.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

// Adding the distance moved keeps the offset at which the handle was grabbed: X 100, pressed at
// 103 and now at 110, gives 107, not 110.
int TDragHandle::NewX() const { return X + FParent.MouseX() - FParent.MouseDownX(); }
int TDragHandle::NewY() const { return Y + FParent.MouseY() - FParent.MouseDownY(); }

bool TDragHandle::IsNearTo(int AX, int AY) const {
  // Line handles compare one coordinate only, so they can be hit anywhere along their length and
  // even beyond the drawn ends.
  switch (Target) {
    case TDragTarget::dtPoint:
      return std::abs(X - AX) < 12 && std::abs(Y - AY) < 12;
    case TDragTarget::dtVLine:
      return std::abs(X - AX) < 4;
    case TDragTarget::dtHLine:
      return std::abs(Y - AY) < 4;
  }
  return false;
}

void TDragHandle::Draw(TQtCanvas& ACanvas) const {
  if (X < 0 || Y < 0) return;
  TFont font = ACanvas.GetFont();
  font.Name = "Arial";
  font.Size = 9;
  ACanvas.SetFont(font);
  // Pixels per screen pixel: about 1 on a screen, more on a printer.
  const double q = ACanvas.TextHeight("A") / 15.0;
  // Restores the pen width on every way out, including the early returns of the line handles. Pen
  // style and colour are left as last set.
  struct THandlePenGuard {
    TQtCanvas& Canvas;
    int Width;
    ~THandlePenGuard() { Canvas.SetPenWidth(Width); }
  } guard{ACanvas, ACanvas.GetPenWidth()};
  const auto line = [&](int AX1, int AY1, int AX2, int AY2) {
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenColour(clBlack);
    ACanvas.SetPenWidth(RoundToInt32(q));
    ACanvas.MoveTo(AX1, AY1);
    ACanvas.LineTo(AX2, AY2);
  };
  // The line has no length, so the pen width alone sets the size of the dot.
  const auto dot = [&](double ADiameter, TColour AColour) {
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenColour(AColour);
    ACanvas.SetPenWidth(RoundToInt32(ADiameter));
    ACanvas.MoveTo(X, Y);
    ACanvas.LineTo(X, Y);
  };
  // Lines return from here, so Style affects point handles only.
  switch (Target) {
    case TDragTarget::dtVLine: {
      const TPlotAxis& axis = FParent.Plot().AxisLeft();
      line(X, axis.GetMinPosition(), X, axis.GetMaxPosition());
      return;
    }
    case TDragTarget::dtHLine: {
      const TPlotAxis& axis = FParent.Plot().AxisBottom();
      line(axis.GetMinPosition(), Y, axis.GetMaxPosition(), Y);
      return;
    }
    case TDragTarget::dtPoint:
      break;
  }
  switch (Style) {
    case TDragHandleStyle::dsDefault:
      if (Selected) {
        // The smaller red dot goes on top of the black one and leaves a black rim about q wide.
        dot(8 * q, clBlack);
        dot(6 * q, clRed);
      } else {
        dot(8 * q, clGray);
      }
      break;
    case TDragHandleStyle::dsDiamond: {
      // Rings of white and black, so the handle shows on any background.
      const TColour rings[] = {clWhite, clBlack, clBlack, clWhite, clWhite, clBlack};
      ACanvas.SetPenStyle(TPenStyle::psSolid);
      ACanvas.SetPenWidth(1);
      // Ring 0 is just the centre point; with q 2 the others lie at radii 2, 4, 6, 8 and 10.
      for (int k = 0; k <= 5; ++k) {
        const int r = RoundToInt32(k * q);
        ACanvas.SetPenColour(rings[k]);
        ACanvas.MoveTo(X, Y - r);
        ACanvas.LineTo(X + r, Y);
        ACanvas.LineTo(X, Y + r);
        ACanvas.LineTo(X - r, Y);
        ACanvas.LineTo(X, Y - r);
      }
      break;
    }
    case TDragHandleStyle::dsInvisible:
      break;
  }
}
