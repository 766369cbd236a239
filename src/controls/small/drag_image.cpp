/*
 * Drags the enclosing window by an image and tells a drag from a click. The press records the
 * pointer and window positions, each move places the window relative to them, and the release
 * decides on the click before it resets the state.
 */
#include "controls/small/drag_image.h"

#include <QMouseEvent>

#include <cmath>

TDragImage::TDragImage(QWidget* AParent) : QLabel(AParent) {}

void TDragImage::mousePressEvent(QMouseEvent* AEvent) {
  FMoved = false;
  if (AEvent->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(AEvent);
    return;
  }
  FPressed = true;
  QWidget* form = window();
  if (form == this) return;
  FForm = form;
  FDragging = true;
  // Screen coordinates are needed because the image travels with the window. With the pointer
  // pressed at 500 and the window at 100, a pointer at 530 puts the window at 130.
  FStartX = AEvent->globalPosition().x();
  FStartY = AEvent->globalPosition().y();
  FStartW = form->x();
  FStartH = form->y();
}

void TDragImage::mouseMoveEvent(QMouseEvent* AEvent) {
  if (!FDragging) {
    QLabel::mouseMoveEvent(AEvent);
    return;
  }
  const int dx = static_cast<int>(std::lround(AEvent->globalPosition().x() - FStartX));
  const int dy = static_cast<int>(std::lround(AEvent->globalPosition().y() - FStartY));
  FMoved = dx != 0 || dy != 0;
  FForm->move(FStartW + dx, FStartH + dy);
}

void TDragImage::mouseReleaseEvent(QMouseEvent* AEvent) {
  // The click comes before the release clears the moved flag.
  const bool click =
      FPressed && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && !FMoved;
  FMoved = false;
  if (AEvent->button() == Qt::LeftButton) FPressed = false;
  if (FDragging) {
    FDragging = false;
    FForm = nullptr;
  } else {
    QLabel::mouseReleaseEvent(AEvent);
  }
  // Runs last, so the handler finds the drag already ended.
  if (click && OnClick) OnClick();
}
