/*
 * Paints the picture from code in fractions of ASize, so it scales to whatever size is asked for.
 */
#include "app/dialogs/product_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/canvas/qt/qt_canvas.h"

QPixmap ProductPicture(int ASize) {
  QPixmap image(ASize, ASize);
  image.fill(QColor(0xDD, 0xEE, 0xFF));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xCC, 0x33));
  // At 120 pixels the sun has its centre at (90, 30) and a radius of 12.
  painter.drawEllipse(QPointF(ASize * 0.75, ASize * 0.25), ASize * 0.1, ASize * 0.1);
  // Painted before the near hill, which must cover its lower part; filling closes the open outline
  // along the left edge.
  QPainterPath far;
  far.moveTo(0, ASize * 0.65);
  far.cubicTo(ASize * 0.3, ASize * 0.35, ASize * 0.6, ASize * 0.55, ASize, ASize * 0.45);
  far.lineTo(ASize, ASize);
  far.lineTo(0, ASize);
  painter.setBrush(ToQColor(kProductColour).lighter(130));
  painter.drawPath(far);
  QPainterPath near;
  near.moveTo(0, ASize * 0.85);
  near.cubicTo(ASize * 0.4, ASize * 0.6, ASize * 0.7, ASize * 0.8, ASize, ASize * 0.7);
  near.lineTo(ASize, ASize);
  near.lineTo(0, ASize);
  painter.setBrush(ToQColor(kProductColour));
  painter.drawPath(near);
  return image;
}
