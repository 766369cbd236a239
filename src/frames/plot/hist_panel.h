#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

#include "controls/base/custom_panel.h"
#include "frames/plot/hist_plot.h"

// The window control of one histogram plot, 160 pixels high: the panel face and the plot over the whole client
// area; every change of the plot repaints it. While it prints, its own paint draws the face alone.
class THistPanel : public TCustomPanel {
public:
  explicit THistPanel(QWidget* AParent = nullptr);
  ~THistPanel() override;

  THistPlot& Plot() { return *FHistPlot; }
  // The panel colour, also the plot's background.
  void SetColor(TColour AColor);

  // The plot painted into ACanvas in ARect, its margins scaled from the client rectangle; the panel repaints after,
  // also when painting fails.
  void Print(TQtCanvas& ACanvas, const TRect& ARect);
  // The plot as an image of that size on the panel colour, with the four axis lines drawn again.
  void FillBitmap(QImage& AImage, int AWidth, int AHeight);
  // Such an image compressed as JPEG at quality 80.
  void FillJPEG(QByteArray& AJpeg, int AWidth, int AHeight);

protected:
  void Paint(TQtCanvas& ACanvas) override;

private:
  void FillImage(QImage& AImage, int AWidth, int AHeight);

  std::unique_ptr<THistPlot> FHistPlot;
  bool FPrinting = false;
};
