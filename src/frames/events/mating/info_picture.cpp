/*
 * Paints a 16 by 16 pixel information badge, a white bold "i" on a blue disc, anew at each call.
 */
#include "frames/events/mating/info_picture.h"

#include <QPainter>
#include <QPixmap>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

QPixmap InfoPicture() {
  QPixmap picture(16, 16);
  // A new pixmap's contents are undefined, so the corners outside the disc must be cleared.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(ToQColor(RGBColor(0, 90, 200)));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(0, 0, 16, 16);
  painter.setPen(ToQColor(clWhite));
  QFont font("Times New Roman");
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "i");
  return picture;
}
