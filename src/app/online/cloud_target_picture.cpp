/*
 * Paints the folder icon with its letter badge for two database codes and answers a null image for
 * the rest.
 */
#include "app/online/cloud_target_picture.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kTargetPictureSize = 16;

}  // namespace

QImage CloudTargetPicture(int32_t ATargetDB) {
  if (ATargetDB != 1 && ATargetDB != 2) return QImage();
  const QColor badge = ATargetDB == 1 ? QColor(224, 150, 0) : QColor(200, 30, 30);
  const char* letter = ATargetDB == 1 ? "S" : "T";
  // The format needs an alpha channel, or the transparent fill would be lost.
  QImage image(kTargetPictureSize, kTargetPictureSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The folder: its back with the tab, then the open front leaning out.
  painter.setPen(QColor(120, 90, 20));
  painter.setBrush(QColor(240, 210, 120));
  painter.drawPolygon(QPolygon({QPoint(0, 3), QPoint(5, 3), QPoint(6, 5), QPoint(12, 5), QPoint(12, 14),
                                QPoint(0, 14)}));
  painter.setBrush(QColor(250, 230, 160));
  painter.drawPolygon(QPolygon({QPoint(2, 8), QPoint(15, 8), QPoint(12, 14), QPoint(0, 14)}));
  // The badge in the top right corner with its letter.
  painter.setPen(Qt::NoPen);
  painter.setBrush(badge);
  painter.drawRect(8, 0, 8, 9);
  QFont font("Arial");
  // A size in pixels keeps the letter inside the 8 by 9 badge at whatever resolution the screen
  // has.
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(8, 0, 8, 9), Qt::AlignCenter, letter);
  // Painting ends before the image is handed out.
  painter.end();
  return image;
}
