/*
 * Turns a paint rectangle into a plot: measures the pixel scale, asks the axes how much room they
 * need, fixes the plot rectangle, fills it, paints the axes and hands over to OnPaint. The axes
 * call back into the frame through two hooks set in the constructor, one to report a change and
 * one to draw a grid line. The drawing primitives turn values into pixels with the bottom and left
 * axes, so they depend on the positions the last Paint gave those axes. Runs of bars and bands are
 * drawn piece by piece, with the caller carrying the previous piece's end pixel from call to call.
 * An image copy reuses the same Paint on a temporary canvas and then puts the earlier binding
 * back.
 */
#include "controls/plot/plot_frame.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "common/number_format.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "platform/clipboard/clipboard.h"

namespace {

// Puts the canvas's background colour and mode back when the hatch drawing leaves, also by an exception.
class TBackgroundGuard {
public:
  // Reads the colour and mode at construction, so it must be created before the first background
  // change it is to undo. It holds the canvas by reference, and the canvas must outlive it.
  explicit TBackgroundGuard(TQtCanvas& ACanvas)
      : FCanvas(ACanvas), FColour(ACanvas.GetBackgroundColour()), FMode(ACanvas.GetBackgroundMode()) {}
  ~TBackgroundGuard() {
    FCanvas.SetBackgroundColour(FColour);
    FCanvas.SetBackgroundMode(FMode);
  }
  // A copy would restore the background a second time, at the end of its own scope.
  TBackgroundGuard(const TBackgroundGuard&) = delete;
  TBackgroundGuard& operator=(const TBackgroundGuard&) = delete;

private:
  TQtCanvas& FCanvas;
  TColour FColour;
  TBackgroundMode FMode;
};

// The canvas font with another face and size, its colour and style kept.
void SetArial(TQtCanvas& ACanvas, int ASize, bool APlain = false) {
  // The whole font is read, changed and set again, so whatever is not touched here stays as the
  // canvas had it.
  TFont font = ACanvas.GetFont();
  font.Name = "Arial";
  font.Size = ASize;
  if (APlain) font.Bold = font.Italic = font.Underline = false;
  ACanvas.SetFont(font);
}

// Single pixels in a colour, straight onto the painter (a dotted grid line is hundreds of them).
void DrawPixels(TQtCanvas& ACanvas, const std::vector<QPoint>& APoints, TColour AColour) {
  if (APoints.empty()) return;
  QPainter& painter = ACanvas.Painter();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QPen pen(ToQColor(AColour));
  pen.setWidth(1);
  // A cosmetic pen ignores the painter's transform, so each dot stays one device pixel.
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.drawPoints(APoints.data(), static_cast<int>(APoints.size()));
}

}  // namespace

// The axes start with the frame's default colours, which come from the initialisers in the class.
TPlotFrame::TPlotFrame()
    : FPlotCol(clBtnFace),
      FAxisLeft(std::make_unique<TPlotAxis>()),
      FAxisRight(std::make_unique<TPlotAxis>()),
      FAxisTop(std::make_unique<TPlotAxis>()),
      FAxisBottom(std::make_unique<TPlotAxis>()) {
  const std::pair<TPlotAxis*, TAxisOrient> axes[] = {
      {FAxisBottom.get(), aoBottom}, {FAxisLeft.get(), aoLeft}, {FAxisRight.get(), aoRight}, {FAxisTop.get(), aoTop}};
  for (const auto& [axis, orient] : axes) {
    axis->SetAxisOrientation(orient);
    axis->SetShowGrid(false);
    axis->SetBackgroundColor(ProcessColor(FBackCol));
    axis->SetAxisColor(ProcessColor(FFrameCol));
    // Both hooks capture this, so they are valid only while the frame stays at its address; the
    // frame cannot be copied.
    axis->OnChange = [this](TPlotAxis&) { Changed(); };
    axis->OnDrawGrid = [this](TPlotAxis& AAxis, bool AVertical, int APos) { DrawGridLine(AAxis, AVertical, APos); };
  }
  // The top and right axes start without labels and tick marks.
  FAxisTop->SetShowLabels(false);
  FAxisTop->SetShowTickMarks(false);
  FAxisRight->SetShowLabels(false);
  FAxisRight->SetShowTickMarks(false);
  FAxisRight->SetShowCaptions(false);
}

TPlotFrame::~TPlotFrame() = default;

std::array<TPlotAxis*, 4> TPlotFrame::Axes() const {
  return {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()};
}

// Goes through the setters, so OnChange can fire several times in one call, with the copy only
// partly done. The canvas, the rectangles, the pixel scale and the Faded, Printing, TrialRun and
// ScaledGrids flags are not copied.
void TPlotFrame::Assign(const TPlotFrame& ASource) {
  SetMargin(ASource.FMargin);
  SetColorPlot(ASource.FPlotCol);
  SetColorFrame(ASource.FFrameCol);
  SetColorGrid(ASource.FGridCol);
  SetColorBackground(ASource.FBackCol);
  SetAspectRatio(ASource.FAspectRatio);
  FAxisLeft->Assign(*ASource.FAxisLeft);
  FAxisRight->Assign(*ASource.FAxisRight);
  FAxisTop->Assign(*ASource.FAxisTop);
  FAxisBottom->Assign(*ASource.FAxisBottom);
  SetSolidGrids(ASource.FSolidGrids);
  SetBoundRect(ASource.FBoundRect);
}

void TPlotFrame::Changed() {
  // Calling an empty std::function throws, hence the test.
  if (OnChange) OnChange(*this);
}

// The value is stored before OnChange fires, so a handler already reads the new one. Setting an
// equal value fires nothing.
template <typename T>
void TPlotFrame::Set(T& AField, const T& AValue) {
  if (AField == AValue) return;
  AField = AValue;
  Changed();
}

void TPlotFrame::SetMargin(int AValue) { Set(FMargin, AValue); }
void TPlotFrame::SetColorPlot(TColour AColor) { Set(FPlotCol, AColor); }

// The axes get the processed colour while the field keeps the colour as given, so it can be
// processed afresh when Faded changes.
void TPlotFrame::SetColorFrame(TColour AColor) {
  if (FFrameCol == AColor) return;
  for (TPlotAxis* axis : Axes())
    axis->SetAxisColor(ProcessColor(AColor));
  FFrameCol = AColor;
  Changed();
}

void TPlotFrame::SetColorGrid(TColour AColor) { Set(FGridCol, AColor); }

void TPlotFrame::SetColorBackground(TColour AColor) {
  if (FBackCol == AColor) return;
  for (TPlotAxis* axis : Axes())
    axis->SetBackgroundColor(ProcessColor(AColor));
  FBackCol = AColor;
  Changed();
}

void TPlotFrame::SetAspectRatio(float AValue) { Set(FAspectRatio, AValue); }
void TPlotFrame::SetSolidGrids(bool AValue) { Set(FSolidGrids, AValue); }
void TPlotFrame::SetBoundRect(bool AValue) { Set(FBoundRect, AValue); }

// SetPixelScale stores the scale in the frame alone; it reaches an axis here, as does the current
// canvas, which may be null.
TPlotAxis& TPlotFrame::Bound(TPlotAxis& AAxis) {
  AAxis.SetCanvas(FCanvas);
  AAxis.SetPixelScale(FPixelScale);
  return AAxis;
}

TPlotAxis& TPlotFrame::AxisLeft() { return Bound(*FAxisLeft); }
TPlotAxis& TPlotFrame::AxisRight() { return Bound(*FAxisRight); }
TPlotAxis& TPlotFrame::AxisTop() { return Bound(*FAxisTop); }
TPlotAxis& TPlotFrame::AxisBottom() { return Bound(*FAxisBottom); }

// Null unbinds the frame; after that BoundCanvas throws.
void TPlotFrame::SetCanvas(TQtCanvas* ACanvas) {
  FCanvas = ACanvas;
  for (TPlotAxis* axis : Axes())
    axis->SetCanvas(ACanvas);
}

void TPlotFrame::SetTrialRun(bool AValue) {
  FTrialRun = AValue;
  for (TPlotAxis* axis : Axes())
    axis->SetTrialRun(AValue);
}

void TPlotFrame::SetPrinting(bool AValue) {
  FPrinting = AValue;
  for (TPlotAxis* axis : Axes())
    axis->SetPrinting(AValue);
}

TQtCanvas& TPlotFrame::BoundCanvas() const {
  if (!FCanvas) throw std::logic_error("The plot has no canvas: it draws only during or after a paint.");
  return *FCanvas;
}

TColour TPlotFrame::ProcessColor(TColour AColor) const { return FFaded ? FadeColor(AColor) : AColor; }

void TPlotFrame::Paint() {
  TQtCanvas& canvas = BoundCanvas();
  SetArial(canvas, 9);
  // Pixels per screen pixel: 1 on the screen, more on a printer. The letter is 15 pixels high in the screen face the
  // scale was made for; measured against the same face at the screen's 96 pixels per inch, a face of other metrics
  // (Liberation Sans: 14) still gives exactly 1 on the screen.
  const TFont arial = canvas.GetFont();
  // Both heights become floats before the division, so a fractional scale survives: 35 pixels
  // against 14 gives 2.5.
  FPixelScale = static_cast<float>(canvas.TextHeight("A")) / static_cast<float>(CachedTextHeight(arial, 96));
  // The axes need the canvas and the new scale before they are asked for their space below.
  for (TPlotAxis* axis : Axes()) Bound(*axis);
  // With BoundRect off, no room is set aside for margin or axes: the plot starts from the full
  // paint rectangle.
  if (FBoundRect) {
    const TAxisSpaces spaces{FAxisLeft->AxisSpace(), FAxisTop->AxisSpace(), FAxisRight->AxisSpace(),
                             FAxisBottom->AxisSpace()};
    FPlotRect = BoundPlotRect(FPaintRect, FSourceRect, FMargin, spaces);
  } else {
    FPlotRect = FPaintRect;
  }
  // Applied last, so the ratio is fitted within what the margin and axes have left over.
  if (FAspectRatio != 0) FPlotRect = FitAspectRatio(FPlotRect, FAspectRatio);

  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(ProcessColor(FPlotCol));
  // The fill must come before the axes paint, or it would cover their grid lines.
  canvas.FillRect(FPlotRect);

  const struct {
    TPlotAxis* Axis;
    int Location;
  } places[] = {{FAxisBottom.get(), FPlotRect.Bottom},
                {FAxisTop.get(), FPlotRect.Top},
                {FAxisLeft.get(), FPlotRect.Left},
                {FAxisRight.get(), FPlotRect.Right}};
  for (const auto& place : places) {
    TPlotAxis& axis = *place.Axis;
    // SetFaded only stores its flag, so the frame colour is processed again at each paint to
    // follow it.
    axis.SetAxisColor(ProcessColor(FFrameCol));
    const bool horizontal = IsHorizontalAxis(axis.GetAxisOrientation());
    // Horizontal axes run from left to right edge and vertical ones from top to bottom, in pixels.
    // DrawGridLine reads the same FPlotRect, which therefore has to be final before an axis
    // paints.
    axis.SetMinPosition(horizontal ? FPlotRect.Left : FPlotRect.Top);
    axis.SetMaxPosition(horizontal ? FPlotRect.Right : FPlotRect.Bottom);
    axis.SetLocation(place.Location);
    // Captions are bounded by the paint rectangle, not by the smaller plot rectangle.
    axis.SetCaptionBounds(horizontal ? FPaintRect.Left : FPaintRect.Top,
                          horizontal ? FPaintRect.Right : FPaintRect.Bottom);
    axis.Paint();
  }
  // Runs last, so the owner's data lie over the fill, the grid and the axes.
  if (OnPaint) OnPaint(this, canvas, FPaintRect);
}

// Reached through an axis's OnDrawGrid; APos is the pixel x of a vertical line or the pixel y of a
// horizontal one, and the line spans the plot rectangle.
void TPlotFrame::DrawGridLine(TPlotAxis& AAxis, bool AVertical, int APos) {
  TQtCanvas* canvas = AAxis.GetCanvas();
  if (!canvas) return;
  const TColour colour = ProcessColor(FGridCol);
  const int from = AVertical ? FPlotRect.Top : FPlotRect.Left;
  const int to = AVertical ? FPlotRect.Bottom : FPlotRect.Right;
  if (FSolidGrids) {
    canvas->SetPenColour(colour);
    // With ScaledGrids a scale of 4 gives a pen 4 pixels wide; a scale that rounds to 0 still
    // gives 1.
    canvas->SetPenWidth(FScaledGrids ? std::max(1, RoundToInt32(FPixelScale)) : 1);
    canvas->SetPenStyle(TPenStyle::psSolid);
    if (AVertical) {
      canvas->MoveTo(APos, from);
      canvas->LineTo(APos, to);
    } else {
      canvas->MoveTo(from, APos);
      canvas->LineTo(to, APos);
    }
    return;
  }
  // Dotted: the odd pixels along the line, both ends included.
  std::vector<QPoint> dots;
  // From 10 to 15 this takes 11, 13 and 15. Parity goes by the canvas coordinate, not by the
  // distance from the line's start, so the dots of parallel lines align. Comparing with 0 also
  // catches negative odd coordinates, whose remainder is -1.
  for (int c = std::min(from, to); c <= std::max(from, to); ++c)
    if (c % 2 != 0) dots.push_back(AVertical ? QPoint(APos, c) : QPoint(c, APos));
  DrawPixels(*canvas, dots, colour);
}

// Takes its rectangle from FPlotRect, so a Paint must have laid out the plot first.
void TPlotFrame::SetClippingRegion(TQtCanvas& ACanvas) {
  FClipRect = TRect{FPlotRect.Left + 1, FPlotRect.Top + 1, FPlotRect.Right, FPlotRect.Bottom};
  ACanvas.SetClipRect(*FClipRect);
}

void TPlotFrame::ClearClippingRegion(TQtCanvas& ACanvas) {
  ACanvas.ClearClipRect();
  FClipRect.reset();
}

void TPlotFrame::RedrawFrame() {
  for (TPlotAxis* axis : {FAxisBottom.get(), FAxisLeft.get(), FAxisTop.get(), FAxisRight.get()}) axis->RedrawFrame();
}

void TPlotFrame::RedrawGrid() {
  for (TPlotAxis* axis : {FAxisBottom.get(), FAxisLeft.get(), FAxisTop.get(), FAxisRight.get()}) axis->RedrawGrid();
}

float TPlotFrame::PixelsPerMm() {
  TQtCanvas& canvas = BoundCanvas();
  // Plain style, so that bold or italic left by earlier drawing has no influence on the measured
  // height.
  SetArial(canvas, 100, true);
  return static_cast<float>(canvas.TextHeight("0")) / 37.0f;
}

void TPlotFrame::ScaleFonts(int ADelta) {
  for (TPlotAxis* axis : Axes())
    axis->ScaleFonts(ADelta);
}

void TPlotFrame::DrawMarker(float AX, float AY, TMarkerStyle AStyle, TColour AColor) {
  TQtCanvas& canvas = BoundCanvas();
  const int x = FAxisBottom->Position(AX);
  const int y = FAxisLeft->Position(AY);
  SetArial(canvas, 9);
  // Half the letter height is the unit for the dots: a height of 14 gives 7, and so a bull's eye
  // of 10.5, 8.75 and 3.5 before rounding.
  const float f = static_cast<float>(canvas.TextHeight("A")) / 2.0f;
  // Puts back the pen width alone; the pen's style, colour and position stay as the last dot left
  // them.
  struct TPenWidthGuard {
    TQtCanvas& Canvas;
    int Width;
    ~TPenWidthGuard() { Canvas.SetPenWidth(Width); }
  } guard{canvas, canvas.GetPenWidth()};
  // A dot is a line of length zero with a round pen as wide as the dot.
  const auto dot = [&](float ADiameter, TColour AColour) {
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetPenWidth(RoundToInt32(ADiameter));
    canvas.SetPenColour(ProcessColor(AColour));
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y);
  };
  switch (AStyle) {
    case msBullsEye:
      // Largest first, since each smaller dot is painted over the one before and leaves a ring of
      // it visible.
      dot(1.5f * f, clBlack);
      dot(1.25f * f, AColor);
      dot(0.5f * f, clBlack);
      break;
    case msDot:
      dot(f, clBlack);
      dot(0.75f * f, AColor);
      break;
    case msBlob:
      dot(f, AColor);
      dot(0.75f * f, AColor);
      break;
  }
}

void TPlotFrame::DrawBar1(float AX1, float AX2, float AY, TColour AColor, TColour ALineColor, TBrushStyle AStyle,
                          bool AFirst, bool ALast, int& AYPrev) {
  TQtCanvas& canvas = BoundCanvas();
  const int x1 = FAxisBottom->Position(AX1);
  const int x2 = FAxisBottom->Position(AX2);
  const int y0 = FAxisLeft->Position(0);
  const int y = FAxisLeft->Position(AY);
  // Sorted, because AX1 may lie right of AX2 and a bar may hang below the zero line. With zero at
  // pixel 200, a top at 80 gives 80 to 200, and a negative value at 230 gives 200 to 230.
  const TRect box{std::min(x1, x2), std::min(y0, y), std::max(x1, x2), std::max(y0, y)};
  {
    // The inner block ends the guard's life after the fill, so the outline is drawn with the
    // background already restored.
    TBackgroundGuard guard(canvas);
    if (AStyle == TBrushStyle::bsClear) {
      canvas.SetBrushStyle(TBrushStyle::bsSolid);
      canvas.SetBrushColour(ProcessColor(AColor));
    } else {
      canvas.SetBrushStyle(AStyle);
      canvas.SetBrushColour(ProcessColor(ALineColor));
      canvas.SetBackgroundColour(ProcessColor(AColor));
      canvas.SetBackgroundMode(TBackgroundMode::bmOpaque);
    }
    canvas.FillRect(box);
  }
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetPenStyle(TPenStyle::psSolid);
  canvas.SetPenColour(ProcessColor(ALineColor));
  canvas.SetPenWidth(1);
  // A later bar starts its left side at the previous top, so only the step is drawn: from 120 to
  // 80 if the previous bar ended at 120. AYPrev is not read on the first bar.
  canvas.MoveTo(x1, AFirst ? y0 : AYPrev);
  canvas.LineTo(x1, y);
  canvas.LineTo(x2, y);
  if (ALast) canvas.LineTo(x2, y0);
  // A pixel position, valid only within one layout; the caller passes the same variable to each
  // bar of the run, in order.
  AYPrev = y;
}

void TPlotFrame::DrawBar(float AX1, float AX2, float AY, TColour AColor, TBrushStyle AStyle, bool AFirst, bool ALast,
                         int& AYPrev) {
  // Black serves as outline and as hatch colour, so AColor is the fill only with bsClear or behind
  // a hatch.
  DrawBar1(AX1, AX2, AY, AColor, clBlack, AStyle, AFirst, ALast, AYPrev);
}

void TPlotFrame::FillArea(const std::vector<TPoint>& APoints, TColour ALineColor, TColour ABackColor,
                          TBrushStyle AStyle) {
  TQtCanvas& canvas = BoundCanvas();
  TBackgroundGuard guard(canvas);
  // No border around the polygon. The pen is still clear on return, and callers that want an
  // outline must set it again.
  canvas.SetPenStyle(TPenStyle::psClear);
  if (AStyle == TBrushStyle::bsClear) {
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetBrushColour(ProcessColor(ABackColor));
  } else {
    canvas.SetBrushStyle(AStyle);
    canvas.SetBrushColour(ProcessColor(ALineColor));
    // The back colour with all 24 colour bits set: hatches lie over white.
    canvas.SetBackgroundColour(ProcessColor(ABackColor) | 0xFFFFFF);
    canvas.SetBackgroundMode(TBackgroundMode::bmOpaque);
  }
  canvas.Polygon(APoints);
}

void TPlotFrame::DrawPolyBar1(float AX1, float AY1, float AX2, float AY2, TColour ALineColor, TColour ABackColor,
                              TBrushStyle AStyle, bool AFirst, bool ALast, bool ALines, int& AYPrev) {
  TQtCanvas& canvas = BoundCanvas();
  const int x1 = FAxisBottom->Position(AX1);
  const int x2 = FAxisBottom->Position(AX2);
  const int y0 = FAxisLeft->Position(0);
  const int y1 = FAxisLeft->Position(AY1);
  const int y2 = FAxisLeft->Position(AY2);
  // The corners go round in order: baseline, left value, right value, baseline.
  FillArea({{x1, y0}, {x1, y1}, {x2, y2}, {x2, y0}}, ALineColor, ABackColor, AStyle);
  // Without ALines the pen stays clear from FillArea, so the strokes below leave no mark, yet they
  // still move the pen for the next piece.
  if (ALines) {
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetPenColour(ProcessColor(clBlack));
    canvas.SetPenWidth(1);
  }
  // The first piece rises from the baseline. Later ones continue the line, so nothing else may
  // move the pen between the pieces of a run.
  if (AFirst)
    canvas.MoveTo(x1, y0);
  else
    canvas.LineTo(x1, AYPrev);  // from wherever the previous piece left the pen
  // Has zero length when this piece starts where the previous one ended; otherwise it draws the
  // vertical step between them.
  canvas.LineTo(x1, y1);
  canvas.LineTo(x2, y2);
  if (ALast) canvas.LineTo(x2, y0);
  AYPrev = y2;
}

void TPlotFrame::DrawPolyBar(float AX1, float AY1, float AX2, float AY2, TColour AColor, TBrushStyle AStyle,
                             bool AFirst, bool ALast, int& AYPrev) {
  DrawPolyBar1(AX1, AY1, AX2, AY2, clBlack, AColor, AStyle, AFirst, ALast, true, AYPrev);
}

void TPlotFrame::DrawPolyShape1(float AX1, float AY1Hi, float AY1Lo, float AX2, float AY2Hi, float AY2Lo,
                                TColour ALineColor, TColour ABackColor, TBrushStyle AStyle, bool AFirst, bool ALast,
                                bool ALines, int& AYPrev1, int& AYPrev2) {
  TQtCanvas& canvas = BoundCanvas();
  const int x1 = FAxisBottom->Position(AX1);
  const int x2 = FAxisBottom->Position(AX2);
  const int y1Hi = FAxisLeft->Position(AY1Hi);
  const int y1Lo = FAxisLeft->Position(AY1Lo);
  const int y2Hi = FAxisLeft->Position(AY2Hi);
  const int y2Lo = FAxisLeft->Position(AY2Lo);
  FillArea({{x1, y1Lo}, {x1, y1Hi}, {x2, y2Hi}, {x2, y2Lo}}, ALineColor, ABackColor, AStyle);
  if (ALines) {
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetPenColour(ProcessColor(clBlack));
    canvas.SetPenWidth(1);
    // Each edge begins with its own MoveTo, so unlike the sloped bars a band does not depend on
    // where the pen was left.
    canvas.MoveTo(x1, AFirst ? y1Hi : AYPrev1);
    canvas.LineTo(x1, y1Hi);
    canvas.LineTo(x2, y2Hi);
    if (ALast) canvas.LineTo(x2, y2Lo);
    canvas.MoveTo(x1, AFirst ? y1Lo : AYPrev2);
    canvas.LineTo(x1, y1Lo);
    canvas.LineTo(x2, y2Lo);
  }
  // Stored even without ALines, so a later piece drawn with lines still joins at the right height.
  AYPrev1 = y2Hi;
  AYPrev2 = y2Lo;
}

void TPlotFrame::DrawPolyShape(float AX1, float AY1Hi, float AY1Lo, float AX2, float AY2Hi, float AY2Lo,
                               TColour AColor, TBrushStyle AStyle, bool AFirst, bool ALast, int& AYPrev1,
                               int& AYPrev2) {
  DrawPolyShape1(AX1, AY1Hi, AY1Lo, AX2, AY2Hi, AY2Lo, clBlack, AColor, AStyle, AFirst, ALast, true, AYPrev1, AYPrev2);
}

void TPlotFrame::FillBitmap(QImage& AImage, int AWidth, int AHeight) {
  // At least one pixel each way, because a QImage of zero width or height is null and cannot be
  // painted on.
  AImage = QImage(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB32);
  AImage.fill(Qt::white);
  // Declared before the painter and the canvas, so it is destroyed after them, also when a handler
  // throws. Without it the frame and its axes would keep a pointer to the dead local canvas.
  struct TBindingGuard {
    TPlotFrame& Frame;
    TQtCanvas* Canvas;
    TRect Paint;
    TRect Source;
    ~TBindingGuard() {
      Frame.SetCanvas(Canvas);
      Frame.FPaintRect = Paint;
      Frame.FSourceRect = Source;
    }
  } guard{*this, FCanvas, FPaintRect, FSourceRect};
  QPainter painter(&AImage);
  TQtCanvas canvas(painter);
  SetCanvas(&canvas);
  // Right and bottom are the last pixels, not the size: 400 by 300 gives 0 to 399 and 0 to 299.
  FPaintRect = FSourceRect = TRect{0, 0, AWidth - 1, AHeight - 1};
  Paint();
  // A second pass inside the plot rectangle only, then the axis lines over it.
  SetClippingRegion(canvas);
  // OnPaint runs again here, so a handler is called twice for one image and must give the same
  // drawing both times. The clip rectangle comes from the layout of the first pass.
  Paint();
  ClearClippingRegion(canvas);
  // Only after the clip is cleared, since the left and top axis lines lie outside it.
  RedrawFrame();
}

void TPlotFrame::CopyToClipboard(int AWidth, int AHeight) {
  QImage image;
  FillBitmap(image, AWidth, AHeight);
  GetClipboard().SetImage(ToBitmap(image));
}
