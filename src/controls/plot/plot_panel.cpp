/*
 * Shows a plot in a window through a backing image and renders the same plot into other canvases
 * and images. A paint event redraws the backing image only when it is marked dirty or no longer
 * fits, then copies it to the screen. Each output binds the plot to its canvas and rectangles and
 * runs PaintPlot, so the plot's binding is shared state that has to return to the panel
 * afterwards. Input events are translated and passed to the handlers under a guard.
 */
#include "controls/plot/plot_panel.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "controls/base/event_guard.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

// Any button other than right and middle counts as left.
TShiftFlag ButtonOf(Qt::MouseButton AButton) {
  switch (AButton) {
    case Qt::RightButton:
      return ssRight;
    case Qt::MiddleButton:
      return ssMiddle;
    default:
      return ssLeft;
  }
}

}  // namespace

TPlotPanel::TPlotPanel(QWidget* AParent) : TCustomPanel(AParent), FPlot(std::make_unique<TPlotFrame>()) {
  resize(width(), 160);
  // Lets the panel take the focus by click and by Tab; without focus no key events arrive.
  setFocusPolicy(Qt::StrongFocus);
  // A plot change repaints nothing by itself: the builder that changed it invalidates the panel.
  FPlot->OnChange = [](TPlotFrame&) {};
  FPlot->SetColorBackground(GetColor());
  FPlot->SetBoundRect(true);
  FPlot->SetPlotPanel(this);
}

// Members are destroyed in reverse order of declaration, which would leave FPlot until after the
// canvas, hence the explicit reset.
TPlotPanel::~TPlotPanel() {
  // The plot may still be bound to the backing canvas; it goes first.
  FPlot.reset();
}

void TPlotPanel::SetColor(TColour AColor) {
  TCustomPanel::SetColor(AColor);
  FPlot->SetColorBackground(AColor);
  Invalidate();
}

void TPlotPanel::SetFaded(bool AFaded) {
  FFaded = AFaded;
  FPlot->SetFaded(AFaded);
  // SetColor also invalidates the panel. Turning fading off sets the button face, not a colour
  // chosen earlier.
  SetColor(AFaded ? FPlot->ProcessColor(clBtnFace) : clBtnFace);
  for (TPlotAxis* axis : {&FPlot->AxisLeft(), &FPlot->AxisRight(), &FPlot->AxisTop(), &FPlot->AxisBottom()})
    axis->FadeFonts(AFaded);
}

void TPlotPanel::EnsureBacking() {
  const qreal ratio = FRatio > 0 ? FRatio : devicePixelRatioF();
  // Rounded up so that a fraction of a device pixel is still covered: 201 logical pixels at ratio
  // 1.5 give 301.5, so 302. The lower limit of 1 avoids a null image.
  const int w = static_cast<int>(std::ceil(std::max(width(), 1) * ratio));
  const int h = static_cast<int>(std::ceil(std::max(height(), 1) * ratio));
  if (FCanvas && FBacking.width() == w && FBacking.height() == h && FBacking.devicePixelRatio() == ratio) return;
  const TQtCanvas* old = FCanvas.get();
  // The canvas refers to the painter and the painter to the image, so they go in that order before
  // the image is replaced.
  FCanvas.reset();
  FBackingPainter.reset();
  FBacking = QImage(w, h, QImage::Format_RGB32);
  // Painted in logical pixels, stored in device pixels.
  FBacking.setDevicePixelRatio(ratio);
  FBacking.fill(ToQColor(GetColor()));
  FBackingPainter = std::make_unique<QPainter>(&FBacking);
  FCanvas = std::make_unique<TQtCanvas>(*FBackingPainter);
  // Only a plot that was bound to the old backing canvas is moved to the new one; a binding to
  // another canvas stays.
  if (old && FPlot->GetCanvas() == old) FPlot->SetCanvas(FCanvas.get());
  FDirty = true;
}

TQtCanvas& TPlotPanel::Canvas() {
  // When this has to build a new image, the panel becomes dirty, and the next paint event runs a
  // full paint over whatever the caller drew.
  EnsureBacking();
  update();
  return *FCanvas;
}

void TPlotPanel::Invalidate() {
  FDirty = true;
  update();
}

// Expects the plot to be bound to ACanvas already, with its rectangles set, because the plot's own
// Paint is given neither.
void TPlotPanel::PaintPlot(TQtCanvas& ACanvas) {
  FPlot->Paint();
  {
    FPlot->SetClippingRegion(ACanvas);
    // The clip goes also when the handler fails, so the canvas is whole for whatever draws next.
    struct TClipGuard {
      TPlotFrame& Plot;
      TQtCanvas& Canvas;
      ~TClipGuard() { Plot.ClearClippingRegion(Canvas); }
    } guard{*FPlot, ACanvas};
    if (OnPaint) OnPaint(this, ACanvas, FPlot->PlotRect());
  }
  if (OnDrawlabels) OnDrawlabels(this, ACanvas, FPlot->PlotRect());
  FPlot->RedrawFrame();
}

void TPlotPanel::FullPaint() {
  EnsureBacking();
  // Cleared after EnsureBacking, which may set it, and before the handlers, so an Invalidate from
  // within a handler still leads to another full paint.
  FDirty = false;
  FCanvas->ClearClipRect();
  Paint(*FCanvas);
  // Needed on each full paint, since DrawToExternalCanvas leaves the plot bound to the caller's
  // canvas.
  FPlot->SetCanvas(FCanvas.get());
  const TRect client{0, 0, width(), height()};
  FPlot->SetPaintRect(client);
  FPlot->SetSourceRect(client);
  PaintPlot(*FCanvas);
}

void TPlotPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A move to a screen of another scale, or a grab at another ratio, paints the plot again at that ratio.
  const qreal ratio = PaintDeviceRatio(painter);
  // FRatio starts at 0, so the first paint event always takes this branch. It must be set before
  // the full paint, because EnsureBacking sizes the image by it.
  if (ratio != FRatio) {
    FRatio = ratio;
    FDirty = true;
  }
  const QSize logical = FBacking.deviceIndependentSize().toSize();
  if (FDirty || logical.width() != std::max(width(), 1) || logical.height() != std::max(height(), 1))
    GuardEvent([this] { FullPaint(); });
  // Runs after a failed full paint too and then shows as much as was drawn.
  painter.drawImage(0, 0, FBacking);
}

void TPlotPanel::resizeEvent(QResizeEvent* AEvent) {
  TCustomPanel::resizeEvent(AEvent);
  FDirty = true;
}

void TPlotPanel::DrawToExternalCanvas(TQtCanvas& ACanvas, const TRect& ARect, bool ATrialRun) {
  FPlot->SetCanvas(&ACanvas);
  FPlot->SetPaintRect(ARect);
  FPlot->SetSourceRect(ARect);
  FPlot->SetTrialRun(ATrialRun);
  PaintPlot(ACanvas);
  // Forces the full paint that binds the plot back to the backing canvas; a plain repaint would
  // only copy the image.
  Invalidate();
}

void TPlotPanel::FillImage(QImage& AImage, int AWidth, int AHeight) {
  AImage.fill(ToQColor(GetColor()));
  // Stands outside the inner block, so the binding is restored after the local painter and canvas
  // have ended, and also when painting throws.
  struct TBindingGuard {
    TPlotFrame& Plot;
    TQtCanvas* Canvas;
    TRect Paint;
    TRect Source;
    ~TBindingGuard() {
      Plot.SetCanvas(Canvas);
      Plot.SetPaintRect(Paint);
      Plot.SetSourceRect(Source);
    }
  } guard{*FPlot, FPlot->GetCanvas(), FPlot->GetPaintRect(), FPlot->GetSourceRect()};
  {
    QPainter painter(&AImage);
    TQtCanvas canvas(painter);
    // An image of 400 × 300 gives the rectangle (0, 0, 399, 299).
    const TRect rect{0, 0, AWidth - 1, AHeight - 1};
    FPlot->SetCanvas(&canvas);
    FPlot->SetPaintRect(rect);
    FPlot->SetSourceRect(rect);
    PaintPlot(canvas);
  }
  Invalidate();
}

void FillPlotBitmap(QImage& AImage, int AWidth, int AHeight, const std::function<void(QImage&)>& AFill) {
  AImage = QImage(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB32);
  AFill(AImage);
}

void FillPlotJPEG(QByteArray& AJpeg, int AWidth, int AHeight, const std::function<void(QImage&)>& AFill) {
  QImage image(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB16);
  AFill(image);
  // Emptied only after AFill, so a failure while painting leaves the caller's old bytes in place.
  AJpeg.clear();
  QBuffer buffer(&AJpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 80);
}

void TPlotPanel::FillBitmap(QImage& AImage, int AWidth, int AHeight) {
  FillPlotBitmap(AImage, AWidth, AHeight, [&](QImage& AInto) { FillImage(AInto, AWidth, AHeight); });
}

void TPlotPanel::FillJPEG(QByteArray& AJpeg, int AWidth, int AHeight) {
  FillPlotJPEG(AJpeg, AWidth, AHeight, [&](QImage& AInto) { FillImage(AInto, AWidth, AHeight); });
}

void TPlotPanel::keyPressEvent(QKeyEvent* AEvent) {
  GuardEvent([&] {
    int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
    if (OnKeyDown) OnKeyDown(*this, key, ShiftStateOf(AEvent->modifiers()));
    const QString text = AEvent->text();
    // Only single characters below 128 pass: "a" (97) does, "é" (233) does not.
    if (OnKeyPress && text.size() == 1 && text.at(0).unicode() < 128) {
      char c = static_cast<char>(text.at(0).unicode());
      OnKeyPress(*this, c);
    }
  });
  // Accepted with or without a handler, so the key does not travel on to the parent widget.
  AEvent->accept();
}

void TPlotPanel::keyReleaseEvent(QKeyEvent* AEvent) {
  GuardEvent([&] {
    int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
    if (OnKeyUp) OnKeyUp(*this, key, ShiftStateOf(AEvent->modifiers()));
  });
  AEvent->accept();
}

void TPlotPanel::mousePressEvent(QMouseEvent* AEvent) {
  FClicks.Press(*AEvent);
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] {
    if (OnMouseDown)
      OnMouseDown(*this, ButtonOf(AEvent->button()), ShiftStateOf(AEvent->modifiers(), AEvent->buttons()), at.x(),
                  at.y());
  });
}

void TPlotPanel::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  // The tracker decides before OnMouseUp runs, so nothing that handler does can change the
  // outcome; OnClick then follows OnMouseUp.
  const bool click = FClicks.Release(*AEvent, *this);
  GuardEvent([&] {
    if (OnMouseUp)
      OnMouseUp(*this, ButtonOf(AEvent->button()), ShiftStateOf(AEvent->modifiers(), AEvent->buttons()), at.x(),
                at.y());
    if (click && OnClick) OnClick(*this);
  });
}

// Qt sends this event in place of the second press, so OnMouseDown is raised here as well, with
// the extra flag set in the shift state, before OnDblClick.
void TPlotPanel::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  FClicks.DoubleClick();
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] {
    if (OnMouseDown)
      OnMouseDown(*this, ButtonOf(AEvent->button()), ShiftStateOf(AEvent->modifiers(), AEvent->buttons(), true),
                  at.x(), at.y());
    if (AEvent->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
  });
}

void TPlotPanel::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] {
    if (OnMouseMove) OnMouseMove(*this, ShiftStateOf(AEvent->modifiers(), AEvent->buttons()), at.x(), at.y());
  });
}

void TPlotPanel::focusInEvent(QFocusEvent* AEvent) {
  TCustomPanel::focusInEvent(AEvent);
  GuardEvent([this] {
    if (OnEnter) OnEnter(*this);
  });
}

void TPlotPanel::focusOutEvent(QFocusEvent* AEvent) {
  TCustomPanel::focusOutEvent(AEvent);
  GuardEvent([this] {
    if (OnExit) OnExit(*this);
  });
}
