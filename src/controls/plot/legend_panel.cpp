/*
 * Shows a plot legend on a panel and draws the same legend into a caller's canvas, an image or
 * JPEG bytes. On screen, a notice from the legend schedules a repaint, which binds the canvas,
 * sets both rectangles and only then paints. JPEG output goes through the bitmap path.
 */
#include "controls/plot/legend_panel.h"

#include <QBuffer>

#include <algorithm>

#include "platform/canvas/qt/qt_canvas.h"

TLegendPanel::TLegendPanel(QWidget* AParent) : TCustomPanel(AParent), FLegend(std::make_unique<TPlotLegend>()) {
  resize(width(), 32);
  // Set before OnChange is connected, so this first colour asks for no repaint.
  FLegend->SetColorBackground(GetColor());
  FLegend->OnChange = [this](TPlotLegend&) { update(); };
}

TLegendPanel::~TLegendPanel() = default;

void TLegendPanel::SetColor(TColour AColor) {
  if (AColor == GetColor()) return;
  TCustomPanel::SetColor(AColor);
  FLegend->SetColorBackground(AColor);
}

void TLegendPanel::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  if (!isVisible()) return;
  // The paint's canvas lives only as long as the paint: the legend is not left bound to it.
  struct TPanelCanvasGuard {
    TPlotLegend& Legend;
    ~TPanelCanvasGuard() { Legend.SetCanvas(nullptr); }
  } guard{*FLegend};
  const TRect client{0, 0, width(), height()};
  FLegend->SetCanvas(&ACanvas);
  FLegend->SetPaintRect(client);
  FLegend->SetSourceRect(client);
  FLegend->Paint();
}

void TLegendPanel::Print(TQtCanvas& ACanvas, const TRect& ARect) {
  FLegend->SetCanvas(&ACanvas);
  FLegend->SetPaintRect(ARect);
  FLegend->SetSourceRect(TRect{0, 0, width(), height()});
  FLegend->Paint();
}

void TLegendPanel::FillBitmap(QImage& AImage, int AWidth, int AHeight) {
  // A QImage with a zero side is null, so each side is at least 1: 0 × 50 gives 1 × 50.
  AImage = QImage(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB32);
  AImage.fill(ToQColor(GetColor()));
  FLegend->PaintInto(AImage, AWidth, AHeight);
}

void TLegendPanel::FillJPEG(QByteArray& AJpeg, int AWidth, int AHeight) {
  QImage image;
  FillBitmap(image, AWidth, AHeight);
  AJpeg.clear();
  QBuffer buffer(&AJpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 80);
}
