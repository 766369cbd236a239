/*
 * Sizes and draws the key of a plot. Paint is the one drawing path: it measures, places and fills
 * the box, then has the rows draw themselves from the layout just calculated. The image and print
 * calls bind a canvas and rectangles and then run Paint, so that binding and the layout are shared
 * state.
 */
#include "controls/plot/plot_legend.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/clipboard/clipboard.h"

TPlotLegend::~TPlotLegend() { Clear(); }

// Rows are held by pointer, so the returned reference stays valid while more rows are added, until
// Clear.
TPlotLegendItem& TPlotLegend::Add(const std::string& ACaption, TColour AColor) {
  FList.push_back(std::make_unique<TPlotLegendItem>(*this));
  TPlotLegendItem& item = *FList.back();
  item.SetCaption(ACaption);
  item.SetColor(AColor);
  return item;
}

void TPlotLegend::Clear() {
  while (!FList.empty()) FList.pop_back();
}

void TPlotLegend::Changed() {
  if (OnChange) OnChange(*this);
}

// Setting the present value fires nothing, so a handler that writes the same value back does not
// recurse.
void TPlotLegend::SetMargin(int AValue) {
  if (FMargin == AValue) return;
  FMargin = AValue;
  Changed();
}

void TPlotLegend::SetColorFrame(TColour AColor) {
  if (FFrameCol == AColor) return;
  FFrameCol = AColor;
  Changed();
}

void TPlotLegend::SetColorBackground(TColour AColor) {
  if (FBackCol == AColor) return;
  FBackCol = AColor;
  Changed();
}

void TPlotLegend::CalculateSizes(TQtCanvas* ACanvas, const TRect& ARect) {
  FLayout.DrawFontSize = FMaxFontSize;
  if (!ACanvas || !Any()) return;
  TFont font = ACanvas->GetFont();
  font.Name = "Arial";
  font.Bold = font.Italic = font.Underline = false;
  font.Escapement = 0;
  // Leaves the canvas at the last size measured; a row later sets DrawFontSize itself but takes
  // the Arial face from here.
  const auto measure = [&](int ASize) {
    font.Size = ASize;
    ACanvas->SetFont(font);
    TLegendMeasure result;
    result.Height = ACanvas->TextHeight(FList.front()->GetCaption());
    for (const auto& item : FList) result.Widest = std::max(result.Widest, ACanvas->TextWidth(item->GetCaption()));
    return result;
  };
  FLayout.Calculate(FMaxFontSize, Count(), ARect.Width(), ARect.Height(), measure);
}

void TPlotLegend::Paint() {
  if (!Any() || !FCanvas) return;
  TQtCanvas& canvas = *FCanvas;
  CalculateSizes(FCanvas, FPaintRect);
  const TPoint origin = FLayout.Origin(FAlignment, FPaintRect);
  const TRect box = FLayout.Box(origin);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(FBackCol);
  canvas.FillRect(box);
  if (FFaded) return;
  for (int i = 0; i < Count(); ++i) FList[static_cast<size_t>(i)]->Draw(canvas, FLayout.Row(origin, i));
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(FFrameCol);
  canvas.FrameRect(box);
}

void TPlotLegend::PrintToCanvas(TQtCanvas& ACanvas, const TRect& ARect) {
  FCanvas = &ACanvas;
  FPaintRect = FSourceRect = ARect;
  Paint();
}

void TPlotLegend::PaintInto(QImage& AImage, int AWidth, int AHeight) {
  // Declared before the painter and canvas, so it runs after both are gone, and also when Paint
  // throws; otherwise FCanvas would keep pointing at the local canvas.
  struct TLegendBindingGuard {
    TPlotLegend& Legend;
    TQtCanvas* Canvas;
    TRect Paint;
    TRect Source;
    ~TLegendBindingGuard() {
      Legend.FCanvas = Canvas;
      Legend.FPaintRect = Paint;
      Legend.FSourceRect = Source;
    }
  } guard{*this, FCanvas, FPaintRect, FSourceRect};
  QPainter painter(&AImage);
  TQtCanvas canvas(painter);
  FCanvas = &canvas;
  FPaintRect = FSourceRect = TRect{0, 0, AWidth - 1, AHeight - 1};
  Paint();
}

void TPlotLegend::FillBitmap(QImage& AImage, int AWidth, int AHeight) {
  // A QImage with a zero side is null and cannot be painted on; a new one has undefined pixels
  // until filled.
  AImage = QImage(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB32);
  AImage.fill(Qt::white);
  PaintInto(AImage, AWidth, AHeight);
}

void TPlotLegend::CopyToClipboard(int AWidth, int AHeight) {
  QImage image;
  FillBitmap(image, AWidth, AHeight);
  GetClipboard().SetImage(ToBitmap(image));
}
