#include "platform/canvas/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <set>

namespace {

QImage WhiteImage() {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The distinct colours inside the rectangle, as 0xRRGGBB.
std::set<QRgb> ColoursIn(const QImage& AImage, int ALeft, int ATop, int ARight, int ABottom) {
  std::set<QRgb> colours;
  for (int y = ATop; y < ABottom; ++y)
    for (int x = ALeft; x < ARight; ++x) colours.insert(AImage.pixel(x, y) & 0xFFFFFF);
  return colours;
}

}  // namespace

TEST(QtCanvas, LinesUseThePenAndMoveIt) {
  QImage image = WhiteImage();
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.SetPenColour(0x0000FF);  // red
    canvas.MoveTo(2, 5);
    canvas.LineTo(17, 5);
    EXPECT_EQ(canvas.GetPenPos(), (TPoint{17, 5}));
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.LineTo(17, 15);
  }
  EXPECT_EQ(QColor(image.pixel(10, 5)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(17, 10)), QColor(Qt::white));
}

TEST(QtCanvas, HatchShowsTheBackgroundOnlyWhenOpaque) {
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque);
    QImage image = WhiteImage();
    {
      QPainter painter(&image);
      TQtCanvas canvas(painter);
      canvas.SetPenStyle(TPenStyle::psClear);
      canvas.SetBrushColour(0x00FF00);  // green
      canvas.SetBrushStyle(TBrushStyle::bsBDiagonal);
      canvas.SetBackgroundColour(0xFF0000);  // blue
      canvas.SetBackgroundMode(opaque ? TBackgroundMode::bmOpaque : TBackgroundMode::bmTransparent);
      canvas.Polygon({{0, 0}, {0, 20}, {20, 20}, {20, 0}});
    }
    const std::set<QRgb> want = {0x00FF00, opaque ? 0x0000FFu : 0xFFFFFFu};
    EXPECT_EQ(ColoursIn(image, 2, 2, 18, 18), want);
  }
}

TEST(QtCanvas, DrawsBitmapsUnscaledAtTheirCorner) {
  TBitmap bitmap(2, 3);
  bitmap.SetPixel(0, 0, 0x0000FF);
  bitmap.SetPixel(1, 2, 0xFF0000);
  QImage image = WhiteImage();
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Draw(3, 4, bitmap);
    canvas.Draw(0, 0, TBitmap());
  }
  EXPECT_EQ(QColor(image.pixel(3, 4)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(4, 6)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(4, 4)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(image.pixel(5, 4)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
}
