/*
 * Draws a splitter bar and keeps its thickness matched to its alignment and edge lines. Each
 * setter stores its value and then calls UpdateThickness, which resizes the bar, has the parent's
 * layout recalculate and asks for a repaint; Paint then draws from the same flags and alignment.
 */
#include "frames/hosting/splitter.h"

#include <QLayout>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kLineColour = 0xCCCCCC;  // red, green and blue 204

}  // namespace

TSplitter::TSplitter(QWidget* AParent) : TSplitterControl(AParent) {
  OnPaint = [this](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) { Paint(ACanvas, ARect); };
  UpdateThickness();
}

void TSplitter::SetFrame1(bool AValue) {
  FFrame1 = AValue;
  UpdateThickness();
}

void TSplitter::SetFrame2(bool AValue) {
  FFrame2 = AValue;
  UpdateThickness();
}

void TSplitter::SetAlign(TAlign AAlign) {
  // The base class goes first, because UpdateThickness reads the new alignment back through
  // GetAlign.
  TSplitterControl::SetAlign(AAlign);
  UpdateThickness();
}

void TSplitter::UpdateThickness() {
  switch (GetAlign()) {
    case alTop:
    case alBottom:
      resize(width(), Thickness());
      break;
    case alLeft:
    case alRight:
      resize(Thickness(), height());
      break;
    // Other alignments have no direction to be thick in, so the size stays as it is.
    default:
      return;
  }
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
  update();
}

void TSplitter::Paint(TQtCanvas& ACanvas, const TRect& ARect) {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(clWhite);
  ACanvas.FillRect(ARect);
  ACanvas.SetPenColour(kLineColour);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(1);
  // Right and Bottom lie one past the last pixel. A horizontal bar with both lines is 6 high, so
  // from Top 0 its trailing line is drawn at row 5.
  const int right = ARect.Right - 1;
  const int bottom = ARect.Bottom - 1;
  switch (GetAlign()) {
    case alTop:
    case alBottom:
      if (FFrame1) {
        ACanvas.MoveTo(ARect.Left, ARect.Top);
        ACanvas.LineTo(ARect.Right, ARect.Top);
      }
      if (FFrame2) {
        ACanvas.MoveTo(ARect.Left, bottom);
        ACanvas.LineTo(ARect.Right, bottom);
      }
      break;
    case alLeft:
    case alRight:
      if (FFrame1) {
        ACanvas.MoveTo(ARect.Left, ARect.Top);
        ACanvas.LineTo(ARect.Left, ARect.Bottom);
      }
      if (FFrame2) {
        ACanvas.MoveTo(right, ARect.Top);
        ACanvas.LineTo(right, ARect.Bottom);
      }
      break;
    default:
      break;
  }
}
