/*
 * Paints the print preview's small pictures with QPainter, starting from a transparent image. The
 * table and plot drawings build on the sheet drawing, and some queue icons add a corner or a bar
 * on top, so the sheet must be painted first. The position in the returned list is the number
 * TPrintItem::ImageIndex gives, so the two must change together.
 */
#include "frames/printing/preview_pictures.h"

#include <QPainter>
#include <QPolygon>

namespace {

QImage Blank() {
  QImage image(16, 16, QImage::Format_ARGB32);
  // A new QImage has undefined pixels until it is filled.
  image.fill(Qt::transparent);
  return image;
}

void DrawSheet(QPainter& APainter) {
  APainter.setPen(QColor(90, 90, 90));
  APainter.setBrush(Qt::white);
  APainter.drawRect(2, 1, 11, 13);
}

void DrawTable(QPainter& APainter) {
  DrawSheet(APainter);
  APainter.setPen(QColor(40, 90, 160));
  // Rows at y = 4, 7 and 10; the next step, 13, passes the limit.
  for (int y = 4; y <= 12; y += 3) APainter.drawLine(4, y, 11, y);
  APainter.drawLine(7, 3, 7, 12);
}

void DrawPlot(QPainter& APainter) {
  DrawSheet(APainter);
  APainter.setPen(QColor(200, 60, 40));
  APainter.drawPolyline(QPolygon({QPoint(4, 11), QPoint(6, 7), QPoint(8, 9), QPoint(11, 4)}));
  APainter.setPen(QColor(90, 90, 90));
  APainter.drawLine(4, 12, 11, 12);
}

}  // namespace

std::vector<QImage> MakeQueueIcons() {
  std::vector<QImage> icons;
  for (int index = 0; index < 7; ++index) {
    QImage image = Blank();
    QPainter painter(&image);
    if (index == 0)
      DrawSheet(painter);
    else if (index % 2 == 1)
      DrawTable(painter);
    else
      DrawPlot(painter);
    if (index == 3 || index == 4) {
      painter.setPen(QColor(90, 90, 90));
      painter.setBrush(QColor(250, 210, 60));
      // The corner ends at x = 13, the sheet's right edge, since drawRect with a one-pixel pen
      // reaches x + width (2 + 11).
      painter.drawPolygon(QPolygon({QPoint(9, 1), QPoint(13, 1), QPoint(13, 5)}));
    } else if (index == 5 || index == 6) {
      // The bar takes columns 0 and 1, just left of the sheet, which begins at x = 2.
      painter.fillRect(0, 1, 2, 14, QColor(250, 160, 40));
    }
    icons.push_back(image);
  }
  return icons;
}

QImage MakePreviewGlyph(TPreviewGlyph AGlyph) {
  QImage image = Blank();
  QPainter painter(&image);
  const QColor dark(40, 40, 40);
  switch (AGlyph) {
    case pgProperties:
      DrawSheet(painter);
      painter.setPen(dark);
      for (int y = 4; y <= 11; y += 2) painter.drawLine(5, y, 10, y);
      break;
    case pgDelete:
      painter.setPen(QPen(QColor(200, 30, 30), 2));
      painter.drawLine(3, 3, 12, 12);
      painter.drawLine(12, 3, 3, 12);
      break;
    case pgPrevPage:
    case pgNextPage: {
      painter.setPen(Qt::NoPen);
      painter.setBrush(dark);
      const bool next = AGlyph == pgNextPage;
      painter.drawPolygon(next ? QPolygon({QPoint(5, 3), QPoint(11, 8), QPoint(5, 13)})
                               : QPolygon({QPoint(11, 3), QPoint(5, 8), QPoint(11, 13)}));
      break;
    }
    case pgSmaller:
    case pgLarger:
      painter.fillRect(3, 7, 10, 2, dark);
      // The upright bar crosses the level one to make a plus; without it the glyph is a minus.
      if (AGlyph == pgLarger) painter.fillRect(7, 3, 2, 10, dark);
      break;
    case pgHint:
      painter.setPen(QColor(40, 90, 160));
      painter.setBrush(QColor(220, 235, 250));
      painter.drawEllipse(1, 1, 13, 13);
      painter.drawLine(8, 7, 8, 11);
      painter.drawPoint(8, 4);
      break;
  }
  return image;
}
