#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>

#include "controls/base/click_tracker.h"
#include "controls/base/control_events.h"
#include "controls/base/custom_panel.h"
#include "controls/base/key_codes.h"
#include "controls/plot/plot_frame.h"

class QPainter;

// The image copies of a plot control: AFill paints the plot into an image of that size (at least 1 × 1), 32-bit for
// the bitmap and 16-bit for the JPEG, which is then compressed at quality 80.
void FillPlotBitmap(QImage& AImage, int AWidth, int AHeight, const std::function<void(QImage&)>& AFill);
void FillPlotJPEG(QByteArray& AJpeg, int AWidth, int AHeight, const std::function<void(QImage&)>& AFill);

// The window control of a plot: it owns one TPlotFrame, paints it on screen, draws it into another canvas (report
// cells, print blocks) or into images, and passes mouse and key events to the frames that edit plots by dragging.
// Arrow keys and typed characters reach OnKeyDown and OnKeyPress; Tab still moves the focus.
//
// The panel paints through a backing image of its size, at the device-pixel ratio it was last painted at (its
// screen's, or a grab's), so plots stay sharp on scaled displays. A full paint (first show, resize, Invalidate) paints the
// panel face, the plot, OnPaint clipped to the plot rectangle, OnDrawlabels unclipped and the axis lines over the
// data into it; a paint event only shows it. Canvas, used outside a paint, draws into that image and shows it at the
// next repaint without rerunning the handlers. A change of a plot property repaints nothing until Invalidate.
class TPlotPanel : public TCustomPanel {
public:
  explicit TPlotPanel(QWidget* AParent = nullptr);
  ~TPlotPanel() override;

  TPlotFrame& Plot() { return *FPlot; }
  // The panel colour, also the plot's background behind axis texts; repaints.
  void SetColor(TColour AColor);
  bool GetFaded() const { return FFaded; }
  // Fades the plot's colours, the panel (the faded button face) and the axis texts (silver); repaints.
  void SetFaded(bool AFaded);

  // The surface of the backing image, bound to the plot between paints.
  TQtCanvas& Canvas();
  // A full paint at the next paint event.
  void Invalidate();

  // The plot, OnPaint (clipped), OnDrawlabels and the axis lines drawn into ACanvas in ARect, which also serves as
  // the source rectangle; ATrialRun lays out without captions. The target is not filled first. The plot stays bound
  // to ACanvas until the next paint; the panel repaints.
  void DrawToExternalCanvas(TQtCanvas& ACanvas, const TRect& ARect, bool ATrialRun);
  // The same into a 32-bit image of that size filled with the panel colour; the plot's binding is restored.
  void FillBitmap(QImage& AImage, int AWidth, int AHeight);
  // The same into a 16-bit image, compressed as JPEG at quality 80.
  void FillJPEG(QByteArray& AJpeg, int AWidth, int AHeight);

  TPlotPaintEvent OnPaint;
  TPlotPaintEvent OnDrawlabels;
  // The handlers run guarded: a failure is shown through the error display and the window goes on.
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  // A typed character of the ASCII range.
  TKeyPressEvent OnKeyPress;
  // AButton is ssLeft, ssRight or ssMiddle; X and Y are client pixels.
  std::function<void(QWidget& ASender, TShiftFlag AButton, TShiftState AShift, int AX, int AY)> OnMouseDown;
  std::function<void(QWidget& ASender, TShiftFlag AButton, TShiftState AShift, int AX, int AY)> OnMouseUp;
  std::function<void(QWidget& ASender, TShiftState AShift, int AX, int AY)> OnMouseMove;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

private:
  void EnsureBacking();
  void FullPaint();
  // Steps shared by the screen paint and the external ones: plot, clipped OnPaint, OnDrawlabels, axis lines.
  void PaintPlot(TQtCanvas& ACanvas);
  void FillImage(QImage& AImage, int AWidth, int AHeight);

  std::unique_ptr<TPlotFrame> FPlot;
  TClickTracker FClicks;
  bool FFaded = false;
  bool FDirty = true;  // the backing image needs a full paint
  QImage FBacking;    // carries FRatio: its size is in device pixels
  qreal FRatio = 0;   // device pixels per logical pixel of the last paint event; 0: none yet
  std::unique_ptr<QPainter> FBackingPainter;
  std::unique_ptr<TQtCanvas> FCanvas;
};
