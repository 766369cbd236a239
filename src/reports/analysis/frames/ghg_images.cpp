/*
 * Draws six small grey pictures with QPainter and keeps them in one static array. Each helper
 * starts from a transparent square from Blank and paints on it in fixed pixel coordinates, so a
 * change of kGHGImageSize would not scale the drawings.
 */
#include "reports/analysis/frames/ghg_images.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGHGImageSize = 24;
const QColor kGHGImageGrey(136, 136, 136);

QImage Blank() {
  QImage image(kGHGImageSize, kGHGImageSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be filled before anything is painted on it.
  image.fill(Qt::transparent);
  return image;
}

// A round badge with the gas's formula, its digit lowered and smaller.
QImage Badge(const QString& AFirst, const QString& ADigit, const QString& ALast) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGHGImageGrey, 2));
  p.setBrush(Qt::NoBrush);
  // The pen is 2 wide and centred on the outline: a circle from 1 to 23 paints from 0 to 24 and
  // just fits the image.
  p.drawEllipse(QRectF(1, 1, 22, 22));
  QFont big(QStringLiteral("Liberation Sans"));
  big.setPixelSize(8);
  big.setBold(true);
  QFont small = big;
  small.setPixelSize(6);
  const int width = QFontMetrics(big).horizontalAdvance(AFirst + ALast) + QFontMetrics(small).horizontalAdvance(ADigit);
  // Centres the three parts as one text: a total width of 18 gives a start at 3. Each part then
  // moves x on by its own width.
  int x = (kGHGImageSize - width) / 2;
  p.setPen(kGHGImageGrey);
  p.setFont(big);
  p.drawText(x, 15, AFirst);
  x += QFontMetrics(big).horizontalAdvance(AFirst);
  p.setFont(small);
  // The baseline is 2 pixels below that of the letters, which makes the digit a subscript.
  p.drawText(x, 17, ADigit);
  x += QFontMetrics(small).horizontalAdvance(ADigit);
  p.setFont(big);
  p.drawText(x, 15, ALast);
  return image;
}

QImage Grass() {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGHGImageGrey, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 22), QPointF(21, 22));
  // Each row is one blade: its root, the control point that bends it, and its tip.
  const QPointF blades[][3] = {{{6, 21}, {4, 14}, {1, 9}},   {{9, 21}, {9, 12}, {7, 4}},
                               {{12, 21}, {12, 10}, {13, 2}}, {{15, 21}, {16, 12}, {19, 5}},
                               {{18, 21}, {20, 15}, {23, 11}}};
  for (const auto& blade : blades) {
    QPainterPath path(blade[0]);
    path.quadTo(blade[1], blade[2]);
    p.drawPath(path);
  }
  return image;
}

QImage Scale() {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGHGImageGrey, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2, 7, 20, 15), 3, 3);  // the body
  p.drawLine(QPointF(5, 4), QPointF(19, 4));       // the pan
  p.drawLine(QPointF(12, 4), QPointF(12, 7));
  p.drawEllipse(QRectF(7, 10, 10, 10));            // the dial
  // Starts at the dial's centre (12, 15) and is about 4.2 long, so it stays inside the radius of
  // 5.
  p.drawLine(QPointF(12, 15), QPointF(15, 12));    // its needle
  return image;
}

QImage Bars() {
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(kGHGImageGrey);
  // Top and height of each bar add up to 22 (15 + 7, 10 + 12, 4 + 18), so all three stand on the
  // same base line.
  p.drawRect(QRectF(3, 15, 4, 7));
  p.drawRect(QRectF(10, 10, 4, 12));
  p.drawRect(QRectF(17, 4, 4, 18));
  p.setPen(QPen(kGHGImageGrey, 1));
  p.drawLine(QPointF(1, 22.5), QPointF(23, 22.5));
  return image;
}

}  // namespace

// The order must follow TGHGImage, whose values serve as indexes. The badges measure fonts, so the
// first call needs a running QGuiApplication.
const std::array<QImage, 6>& GHGImages() {
  static const std::array<QImage, 6> kImages = {Badge(QStringLiteral("CO"), QStringLiteral("2"), QString()),
                                                Badge(QStringLiteral("CH"), QStringLiteral("4"), QString()),
                                                Badge(QStringLiteral("N"), QStringLiteral("2"), QStringLiteral("O")),
                                                Grass(),
                                                Scale(),
                                                Bars()};
  return kImages;
}
