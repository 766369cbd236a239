/*
 * Draws a small fixed-size header picture in plain painter strokes and turns a left click on it
 * into a call of OnMouseUp.
 */
#include "frames/base/header_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/base/event_guard.h"

THeaderImage::THeaderImage(TPicture APicture, QWidget* AParent) : QWidget(AParent), FPicture(APicture) {
  setAttribute(Qt::WA_TranslucentBackground);
  resize(kSize, kSize);
  setCursor(Qt::PointingHandCursor);
}

void THeaderImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor ink(64, 64, 64);
  if (FPicture == hiClose) {
    // A cross in a light square.
    painter.fillRect(QRect(3, 3, 11, 11), QColor(240, 240, 240));
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel pen outlines one pixel more than the rectangle's size, so 10 here borders
    // exactly the 11 × 11 fill, pixels 3 to 13.
    painter.drawRect(QRect(3, 3, 10, 10));
    painter.setPen(QPen(ink, 2));
    painter.drawLine(6, 6, 11, 11);
    painter.drawLine(11, 6, 6, 11);
    return;
  }
  // A small window with an arrow leaving it at the top right.
  painter.fillRect(QRect(2, 6, 9, 9), QColor(240, 240, 240));
  painter.setPen(ink);
  painter.drawRect(QRect(2, 6, 8, 8));
  painter.drawLine(2, 7, 10, 7);
  painter.setPen(QPen(ink, 2));
  painter.drawLine(8, 9, 14, 3);
  painter.setPen(ink);
  painter.setBrush(ink);
  painter.drawPolygon(QPolygon({QPoint(10, 2), QPoint(15, 2), QPoint(15, 7)}));
}

void THeaderImage::mouseReleaseEvent(QMouseEvent* AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  // Qt sends the release to the widget that was pressed, even outside it; with a width of 17, x =
  // 16 counts and x = 17 cancels the click.
  if (AEvent->button() != Qt::LeftButton || !rect().contains(AEvent->position().toPoint())) return;
  const bool ctrl = AEvent->modifiers().testFlag(Qt::ControlModifier);
  GuardEvent([&] {
    if (OnMouseUp) OnMouseUp(ctrl);
  });
}
