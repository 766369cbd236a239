/*
 * Gives a histogram plot a window, and lends it a canvas for one drawing at a time: screen, print
 * or image. Each route sets canvas, paint rectangle and source rectangle before painting, and a
 * local guard takes the canvas back even when painting throws.
 */
#include "frames/plot/hist_panel.h"

#include <QPainter>

#include "controls/plot/plot_panel.h"
#include "platform/canvas/qt/qt_canvas.h"

THistPanel::THistPanel(QWidget* AParent) : TCustomPanel(AParent), FHistPlot(std::make_unique<THistPlot>()) {
  resize(width(), 160);
  FHistPlot->OnChange = [this](TPlotFrame&) { update(); };
  FHistPlot->SetColorBackground(GetColor());
  FHistPlot->SetBoundRect(true);
}

THistPanel::~THistPanel() { FHistPlot.reset(); }

void THistPanel::SetColor(TColour AColor) {
  if (AColor == GetColor()) return;
  TCustomPanel::SetColor(AColor);
  FHistPlot->SetColorBackground(AColor);
}

void THistPanel::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  // The plot holds one canvas at a time, so a screen paint during printing must not replace the
  // print canvas.
  if (!isVisible() || FPrinting) return;
  const TRect client{0, 0, width(), height()};
  FHistPlot->SetCanvas(&ACanvas);
  FHistPlot->SetPaintRect(client);
  FHistPlot->SetSourceRect(client);
  struct TUnbind {
    THistPlot& Plot;
    ~TUnbind() { Plot.SetCanvas(nullptr); }
  } unbind{*FHistPlot};
  FHistPlot->Paint();
}

void THistPanel::Print(TQtCanvas& ACanvas, const TRect& ARect) {
  FPrinting = true;
  struct TDone {
    THistPanel& Panel;
    ~TDone() {
      // Lowered before update(), so the repaint shows the plot again.
      Panel.FPrinting = false;
      Panel.FHistPlot->SetCanvas(nullptr);
      Panel.update();
    }
  } done{*this};
  FHistPlot->SetCanvas(&ACanvas);
  FHistPlot->SetPaintRect(ARect);
  FHistPlot->SetSourceRect({0, 0, width(), height()});
  FHistPlot->Paint();
}

void THistPanel::FillImage(QImage& AImage, int AWidth, int AHeight) {
  AImage.fill(ToQColor(GetColor()));
  {
    QPainter painter(&AImage);
    TQtCanvas canvas(painter);
    // Declared after painter and canvas, so it is destroyed first and the plot lets go before the
    // canvas dies.
    struct TUnbind {
      THistPlot& Plot;
      ~TUnbind() { Plot.SetCanvas(nullptr); }
    } unbind{*FHistPlot};
    // An image 400 pixels wide has its last column at 399.
    const TRect rect{0, 0, AWidth - 1, AHeight - 1};
    FHistPlot->SetCanvas(&canvas);
    FHistPlot->SetPaintRect(rect);
    FHistPlot->SetSourceRect(rect);
    FHistPlot->Paint();
    FHistPlot->RedrawFrame();
  }
  // The plot's rectangles are still at image size; the panel's next full paint sets them back to
  // the client area.
  update();
}

void THistPanel::FillBitmap(QImage& AImage, int AWidth, int AHeight) {
  FillPlotBitmap(AImage, AWidth, AHeight, [&](QImage& AInto) { FillImage(AInto, AWidth, AHeight); });
}

void THistPanel::FillJPEG(QByteArray& AJpeg, int AWidth, int AHeight) {
  FillPlotJPEG(AJpeg, AWidth, AHeight, [&](QImage& AInto) { FillImage(AInto, AWidth, AHeight); });
}
