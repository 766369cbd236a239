/*
 * Turns a widget's events into calls of handlers that may each be left unset. Presses, releases
 * and double-clicks pass through FClicks first, which tells on release whether a click took place.
 * Handlers run inside the Qt event itself, with OnMouseUp before OnClick.
 */
#include "controls/grid/paint_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TPaintPanel::TPaintPanel(QWidget* AParent) : QWidget(AParent), FColor(clBtnFace) {
  // Tells Qt that each paint covers the whole widget, so it clears nothing beforehand; the full
  // fill in paintEvent keeps that promise.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintPanel::SetColor(TColour AColor) {
  if (FColor == AColor) return;
  FColor = AColor;
  update();
}

void TPaintPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter, 96);
  canvas.SetBrushColour(FColor);
  canvas.FillRect(TRect{0, 0, width(), height()});
  if (OnPaint) OnPaint(canvas);
}

void TPaintPanel::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  if (OnResize) OnResize();
}

void TPaintPanel::mousePressEvent(QMouseEvent* AEvent) {
  FClicks.Press(*AEvent);
  if (OnMouseDown) OnMouseDown(*AEvent);
}

void TPaintPanel::mouseMoveEvent(QMouseEvent* AEvent) {
  if (OnMouseMove) OnMouseMove(*AEvent);
}

void TPaintPanel::mouseReleaseEvent(QMouseEvent* AEvent) {
  // Settled before OnMouseUp runs, so that handler cannot change the result.
  const bool click = FClicks.Release(*AEvent, *this);
  if (OnMouseUp) OnMouseUp(*AEvent);
  if (click && OnClick) OnClick();
}

void TPaintPanel::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  FClicks.DoubleClick();
  if (OnMouseDown) OnMouseDown(*AEvent);
  if (OnDblClick && AEvent->button() == Qt::LeftButton) OnDblClick();
}

void TPaintPanel::wheelEvent(QWheelEvent* AEvent) {
  // Events arrive marked as accepted, so without this a wheel turn that no handler wants would
  // stop here.
  AEvent->ignore();
  if (OnMouseWheel) OnMouseWheel(*AEvent);
}
