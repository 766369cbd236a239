/*
 * Paints the product name in bold green letters, centred inside a rounded frame on white, once
 * when the widget is constructed; the picture is kept in imgNewLogo4.
 */
#include "frames/printing/print_logo.h"

#include <QPainter>

#include "common/app/product_info.h"

TfrmLogo::TfrmLogo(QWidget* AParent) : QWidget(AParent), imgNewLogo4(1216, 324, QImage::Format_RGB32) {
  imgNewLogo4.fill(Qt::white);
  QPainter painter(&imgNewLogo4);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 90, 60), 12));
  // The 12-pixel pen straddles the path, so the outline covers 10 to 22 pixels from each edge.
  painter.drawRoundedRect(QRectF(16, 16, 1184, 292), 40, 40);
  QFont font("Arial");
  font.setPixelSize(150);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0, 90, 60));
  painter.drawText(QRect(0, 0, 1216, 324), Qt::AlignCenter, QString::fromStdString(TProductInfo::GetName()));
}
