#pragma once

#include <QImage>
#include <QPainter>

#include "platform/canvas/qt/qt_canvas.h"

// A 16 × 16 picture of an image list, drawn by the program on the transparent colour (magenta) without
// antialiasing: ADraw paints it with the QPainter it is given.
template <class TDraw>
TBitmap DrawnPicture(TDraw ADraw) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    ADraw(painter);
  }
  return ToBitmap(image);
}
