/*
 * Draws one legend row: first the symbol for the row's shape, then the caption beside it.
 * Positions and the font size come from the parent's last layout, so the parent must have
 * calculated its sizes on this canvas before a row is drawn. Square, dash and line symbols are
 * filled rectangles, while the round ones are pen strokes.
 */
#include "controls/plot/plot_legend_item.h"

#include "controls/plot/plot_legend.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

// A disc: a line of length zero with a round pen as wide as the disc.
void DrawLegendDisc(TQtCanvas& ACanvas, const TLegendDisc& ADisc, TColour AColour) {
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenColour(AColour);
  ACanvas.SetPenWidth(ADisc.Diameter);
  ACanvas.MoveTo(ADisc.Centre.X, ADisc.Centre.Y);
  ACanvas.LineTo(ADisc.Centre.X, ADisc.Centre.Y);
}

}  // namespace

void TPlotLegendItem::Draw(TQtCanvas& ACanvas, const TRect& ARect) const {
  // Restores the brush style alone. The brush colour, pen and font size stay as the row last set
  // them, so the legend sets its own brush again before it frames the box.
  struct TBrushStyleGuard {
    TQtCanvas& Canvas;
    TBrushStyle Style;
    ~TBrushStyleGuard() { Canvas.SetBrushStyle(Style); }
  } guard{ACanvas, ACanvas.GetBrushStyle()};
  const TLegendLayout& layout = FParent.Layout();
  const auto fill = [&](const TRect& APiece) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(FColor);
    ACanvas.FillRect(APiece);
  };
  switch (FShape) {
    case lsSquare: {
      const TRect square = layout.Square(ARect);
      fill(square);
      // The hatch goes over the colour fill and under the black frame, so the frame stays
      // unbroken. HatchRect leaves its grey as the brush colour, which is why black is set
      // afterwards.
      if (FStyle != TBrushStyle::bsSolid) HatchRect(ACanvas, square);
      ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
      ACanvas.SetBrushColour(clBlack);
      ACanvas.FrameRect(square);
      break;
    }
    case lsDashed:
      for (const TRect& dash : layout.Dashes(ARect)) fill(dash);
      break;
    case lsLine:
      fill(layout.Bar(ARect));
      break;
    case lsCircle:
    case lsDot: {
      const auto discs = FShape == lsCircle ? layout.Circle(ARect) : layout.Dot(ARect);
      // Black first, the series colour on top: whatever the second disc leaves uncovered shows as
      // a black rim.
      DrawLegendDisc(ACanvas, discs[0], clBlack);
      DrawLegendDisc(ACanvas, discs[1], FColor);
      break;
    }
  }
  // The caption over the legend's background, whatever the canvas's background settings were.
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(FParent.GetColorBackground());
  TFont font = ACanvas.GetFont();
  font.Size = layout.DrawFontSize;
  ACanvas.SetFont(font);
  // The guard above covers only the brush, so the background mode and colour are saved here and
  // put back after the text.
  const TBackgroundMode mode = ACanvas.GetBackgroundMode();
  const TColour background = ACanvas.GetBackgroundColour();
  ACanvas.SetBackgroundMode(TBackgroundMode::bmOpaque);
  ACanvas.SetBackgroundColour(FParent.GetColorBackground());
  const TPoint at = layout.Caption(ARect);
  ACanvas.TextOut(at.X, at.Y, FCaption);
  ACanvas.SetBackgroundMode(mode);
  ACanvas.SetBackgroundColour(background);
}

void TPlotLegendItem::HatchRect(TQtCanvas& ACanvas, const TRect& ARect) const {
  struct THatchGuard {
    TQtCanvas& Canvas;
    TBrushStyle Style;
    TColour Background;
    TBackgroundMode Mode;
    TPenStyle Pen;
    ~THatchGuard() {
      Canvas.SetBrushStyle(Style);
      Canvas.SetBackgroundColour(Background);
      Canvas.SetBackgroundMode(Mode);
      Canvas.SetPenStyle(Pen);
    }
  } guard{ACanvas, ACanvas.GetBrushStyle(), ACanvas.GetBackgroundColour(), ACanvas.GetBackgroundMode(),
          ACanvas.GetPenStyle()};
  ACanvas.SetBrushColour(RGBColor(128, 128, 128));
  ACanvas.SetBrushStyle(FStyle);
  // Without a pen the polygon gets no outline of its own, and the transparent mode keeps the
  // series colour visible between the hatch lines.
  ACanvas.SetPenStyle(TPenStyle::psClear);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  ACanvas.SetBackgroundColour(FColor);
  ACanvas.Polygon({{ARect.Left, ARect.Top}, {ARect.Right, ARect.Top}, {ARect.Right, ARect.Bottom},
                   {ARect.Left, ARect.Bottom}});
}
