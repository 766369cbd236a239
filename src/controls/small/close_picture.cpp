/*
 * Draws a small cross on a see-through widget and turns a left-button release into a callback.
 */
#include "controls/small/close_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "controls/base/event_guard.h"
#include "platform/canvas/qt/qt_canvas.h"

TClosePicture::TClosePicture(TColour AInk, QWidget* AParent, std::function<void()> AOnClick)
    : QWidget(AParent), FInk(AInk), FOnClick(std::move(AOnClick)) {
  setAttribute(Qt::WA_TranslucentBackground);
  resize(kSize, kSize);
  setCursor(Qt::PointingHandCursor);
}

void TClosePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(ToQColor(FInk), 2));
  painter.drawLine(5, 5, 12, 12);
  painter.drawLine(12, 5, 5, 12);
}

void TClosePicture::mouseReleaseEvent(QMouseEvent* AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  // Qt keeps sending mouse events to the widget that was pressed, so a release can arrive from
  // outside it; dragging off the cross before letting go cancels the click.
  if (AEvent->button() != Qt::LeftButton || !rect().contains(AEvent->position().toPoint())) return;
  GuardEvent([this] { FOnClick(); });
}
