#include "platform/canvas/qt/picture_replay.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

void DrawPictureOneToOne(QPainter& APainter, const QPicture& APicture) {
  const QPaintDevice* device = APainter.device();
  APainter.save();
  // A picture's logical resolution is the default one its replay divides by.
  if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
    APainter.scale(static_cast<double>(APicture.logicalDpiX()) / device->logicalDpiX(),
                   static_cast<double>(APicture.logicalDpiY()) / device->logicalDpiY());
  APainter.drawPicture(0, 0, APicture);
  APainter.restore();
}
