/*
 * Paints menu glyphs, header pictures and a logo with QPainter from plain rectangles, lines and
 * polygons, so nothing is loaded from outside. The glyph painters at the top draw into the 16 × 16
 * magenta picture that DrawnPicture prepares, and two of the Make functions collect the results in
 * lists that callers address by position. The remaining Make functions paint an image of their own
 * size directly.
 */
#include "frames/base/display_images.h"

#include <QPainter>
#include <QPolygon>

#include "frames/base/drawn_picture.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace display_pictures {

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlue(40, 80, 200);
const QColor kGreen(0, 128, 0);
const QColor kPaper(250, 250, 240);

// A sheet with the periods marked: three short bars for ten-day periods, one long bar for months; across the
// sheet's width, or down its height for a vertical report.
void PeriodSheet(QPainter& APainter, bool ATenDaily, bool AVertical) {
  APainter.fillRect(1, 1, 14, 14, kWhite);
  APainter.setPen(kGrey);
  // With a one-pixel pen drawRect covers one pixel more than its width and height, so 13 puts the
  // outline on pixels 1 and 14, the edges of the 14-pixel sheet filled above.
  APainter.drawRect(1, 1, 13, 13);
  const int parts = ATenDaily ? 3 : 1;
  const int length = ATenDaily ? 3 : 10;
  for (int i = 0; i < parts; ++i) {
    // The ten-day bars start at 3, 7 and 11 and are 3 long, so one pixel stays free between them;
    // the single month bar covers 3 to 12.
    const int along = 3 + i * 4;
    if (AVertical)
      APainter.fillRect(5, along, 6, length, kBlue);
    else
      APainter.fillRect(along, 5, length, 6, kBlue);
  }
}

void Preview(QPainter& APainter) {
  APainter.fillRect(2, 1, 10, 13, kWhite);
  APainter.setPen(kGrey);
  APainter.drawRect(2, 1, 9, 12);
  for (int y = 4; y <= 8; y += 2) APainter.fillRect(4, y, 6, 1, kGrey);
  APainter.setPen(QPen(kBlack, 1));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawEllipse(7, 7, 5, 5);
  APainter.drawLine(12, 12, 14, 14);
}

void Export(QPainter& APainter) {
  APainter.fillRect(1, 1, 9, 13, kWhite);
  APainter.setPen(kGrey);
  APainter.drawRect(1, 1, 8, 12);
  for (int y = 4; y <= 10; y += 3) APainter.fillRect(3, y, 5, 1, kGreen);
  APainter.setPen(kGreen);
  APainter.setBrush(kGreen);
  APainter.drawPolygon(QPolygon({QPoint(10, 5), QPoint(14, 8), QPoint(10, 11)}));
}

void CopyImage(QPainter& APainter) {
  APainter.fillRect(1, 2, 14, 12, kWhite);
  APainter.setPen(kGrey);
  APainter.drawRect(1, 2, 13, 11);
  APainter.setPen(kGreen);
  APainter.setBrush(kGreen);
  APainter.drawPolygon(QPolygon({QPoint(3, 11), QPoint(7, 6), QPoint(10, 9), QPoint(12, 7), QPoint(13, 11)}));
  APainter.fillRect(10, 4, 2, 2, QColor(240, 200, 60));
}

void CopyText(QPainter& APainter) {
  APainter.fillRect(2, 1, 11, 14, kWhite);
  APainter.setPen(kGrey);
  APainter.drawRect(2, 1, 10, 13);
  // The last line, at y 12, is 4 pixels instead of 7, like the end of a paragraph.
  for (int y = 4; y <= 12; y += 2) APainter.fillRect(4, y, y == 12 ? 4 : 7, 1, kBlack);
}

}  // namespace display_pictures

TBitmapImageList MakeExpandImages() {
  using namespace display_pictures;
  TBitmapImageList list;
  for (int i = 0; i < 8; ++i) {
    // The remainder separates the kinds: 2 and 6 give 2 (ten-day), 3 and 7 give 3 (months), and
    // from 4 on the bars run down the page. The empty pictures are added as well, because leaving
    // them out would shift the positions of the others.
    const bool glyph = i == 2 || i == 3 || i == 6 || i == 7;
    list.Add(DrawnPicture([&](QPainter& p) {
      if (glyph) PeriodSheet(p, i % 4 == 2, i >= 4);
    }));
  }
  return list;
}

TBitmapImageList MakePrintMenuImages() {
  using namespace display_pictures;
  TBitmapImageList list;
  // The position is the glyph number that the print menus pass to AddDisplayMenuItem, so a change
  // of order here must be matched there.
  list.Add(DrawnPicture(Preview));
  list.Add(DrawnPicture(Export));
  list.Add(DrawnPicture(CopyImage));
  list.Add(DrawnPicture(CopyText));
  return list;
}

QImage MakeExpandPicture() {
  using namespace display_pictures;
  // The picture lies on the header, whose colour follows the palette and the farmlet, so its
  // background needs an alpha channel.
  QImage image(17, 17, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(kBlack);
  painter.drawRect(2, 2, 12, 12);
  // Two arrow heads pointing away from the centre: make the view larger.
  painter.setBrush(kBlack);
  painter.drawPolygon(QPolygon({QPoint(4, 4), QPoint(8, 4), QPoint(4, 8)}));
  painter.drawPolygon(QPolygon({QPoint(12, 12), QPoint(8, 12), QPoint(12, 8)}));
  return image;
}

QImage MakeSecondLogo() {
  using namespace display_pictures;
  QImage image(700, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGreen, 8));
  painter.setBrush(kPaper);
  // The pen is 8 wide and centred on the outline, so the frame's outer edge stands 4 pixels inside
  // the image.
  painter.drawRoundedRect(QRectF(8, 8, 684, 184), 24, 24);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 180, 90));
  painter.drawPolygon(QPolygon({QPoint(40, 160), QPoint(660, 160), QPoint(560, 110), QPoint(140, 110)}));
  painter.setBrush(QColor(200, 40, 40));
  // The triangle's top edge at y 70 runs from 324 to 376, inside the circle, so both merge into
  // one pin with its tip at y 135; an outline pen would show the join.
  painter.drawEllipse(QRectF(320, 30, 60, 60));
  painter.drawPolygon(QPolygon({QPoint(324, 70), QPoint(376, 70), QPoint(350, 135)}));
  painter.setBrush(kWhite);
  painter.drawEllipse(QRectF(338, 48, 24, 24));
  return image;
}

QImage MakePrintArrowPicture() {
  using namespace display_pictures;
  QImage image(7, 4, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The rows are 7, 5, 3 and 1 pixels wide, each starting one pixel further right, which makes a
  // triangle pointing down.
  for (int row = 0; row < 4; ++row)
    painter.fillRect(row, row, 7 - 2 * row, 1, kBlack);
  return image;
}
