#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "platform/canvas/qt/qt_canvas.h"

// A canvas over an image of a fixed size, filled with one colour first, for drawing tests that probe pixels.
class TImageCanvas {
public:
  TImageCanvas(int AWidth, int AHeight, QColor AFill = Qt::white)
      : FImage(Filled(AWidth, AHeight, AFill)), FPainter(&FImage), FCanvas(FPainter) {}

  TQtCanvas& Canvas() { return FCanvas; }
  // The picture so far (the painter draws straight into it).
  const QImage& Image() const { return FImage; }

private:
  static QImage Filled(int AWidth, int AHeight, QColor AFill) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(AFill);
    return image;
  }

  QImage FImage;
  QPainter FPainter;
  TQtCanvas FCanvas;
};
