#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

#include "controls/base/custom_panel.h"
#include "controls/plot/plot_legend.h"

// The window control that shows one legend on a form, 32 pixels high. The legend's background is the panel colour,
// and every change notice of the legend repaints the panel.
class TLegendPanel : public TCustomPanel {
public:
  explicit TLegendPanel(QWidget* AParent = nullptr);
  ~TLegendPanel() override;

  TPlotLegend& Legend() { return *FLegend; }
  // The panel colour and the legend's background; repaints when changed.
  void SetColor(TColour AColor);

  // The legend in a 32-bit image of that size filled with the panel colour.
  void FillBitmap(QImage& AImage, int AWidth, int AHeight);
  // The same compressed as JPEG at quality 80.
  void FillJPEG(QByteArray& AJpeg, int AWidth, int AHeight);
  // The legend on ACanvas within ARect, with the client rectangle as source rectangle; the legend stays bound to
  // ACanvas.
  void Print(TQtCanvas& ACanvas, const TRect& ARect);

protected:
  void Paint(TQtCanvas& ACanvas) override;

private:
  std::unique_ptr<TPlotLegend> FLegend;
};
