// The painting half of the cell border, kept apart so the border's model needs no Qt.
#include "controls/grid/cell_frame.h"
#include "controls/grid/grid_painting.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

void TFrameSide::Draw(TQtCanvas& ACanvas, const TRect& AOuter, const TRect& AInner, bool ABevel,
                      bool APreview) const {
  if (!FVisible) return;
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  // The bevel line is one pixel wide whatever FWidth says; the side's own width is applied only
  // after it.
  ACanvas.SetPenWidth(1);
  const auto line = [&](int AX1, int AY1, int AX2, int AY2) {
    ACanvas.MoveTo(AX1, AY1);
    ACanvas.LineTo(AX2, AY2);
  };
  if (ABevel) {
    const TRect& i = AInner;
    // Highlight on the left and top with shadow on the right and bottom makes the cell look
    // raised. The corner has no bevel line.
    switch (FCode) {
      case 'B':
        ACanvas.SetPenColour(ProcessColor(FReport, clBtnShadow));
        // A line leaves out its end point, so the end lies one pixel further: with Left 10 and
        // Right 50 this paints x from 50 down to 10.
        line(i.Right, i.Bottom - 1, i.Left - 1, i.Bottom - 1);
        break;
      case 'L':
        ACanvas.SetPenColour(ProcessColor(FReport, clBtnHighlight));
        line(i.Left + 1, i.Bottom, i.Left + 1, i.Top - 1);
        break;
      case 'R':
        ACanvas.SetPenColour(ProcessColor(FReport, clBtnShadow));
        line(i.Right - 1, i.Top, i.Right - 1, i.Bottom + 1);
        break;
      case 'T':
        ACanvas.SetPenColour(ProcessColor(FReport, clBtnHighlight));
        line(i.Left, i.Top + 1, i.Right + 1, i.Top + 1);
        break;
      default:
        break;
    }
  }
  // The side's own line comes after the bevel, so its colour wins where the two overlap.
  ACanvas.SetPenColour(ProcessColor(FReport, FColor));
  if (APreview) ACanvas.SetPenWidth(FWidth);  // on paper every line stays one pixel wide
  const TRect& o = AOuter;
  // The four edges run around the cell, each stopping short of the corner where the next begins.
  // At one pixel wide each corner is therefore painted once: bottom-left by L, top-left by T,
  // top-right by R and bottom-right by B.
  switch (FCode) {
    case 'L':
      line(o.Left, o.Bottom, o.Left, o.Top);
      break;
    case 'T':
      line(o.Left, o.Top, o.Right, o.Top);
      break;
    case 'R':
      line(o.Right, o.Top, o.Right, o.Bottom);
      break;
    case 'B':
      line(o.Right, o.Bottom, o.Left, o.Bottom);
      break;
    case 'X':
      line(o.Right - 1, o.Bottom - 1, o.Right, o.Bottom);
      break;
    default:
      break;
  }
}

void TCellFrame::Draw(TQtCanvas& ACanvas, const TRect& AOuter, const TRect& AInner, bool ABevel,
                      bool APreview) const {
  for (const auto& side : FSides) side->Draw(ACanvas, AOuter, AInner, ABevel, APreview);
}
