/*
 * Counts the pixels of an image that pass a colour test, visiting them one by one. Each function
 * first clips the rectangle to the image, because QImage::pixel is valid only inside it; a
 * rectangle wholly outside counts 0.
 */
#include "support/qt/pixel_count.h"

int CountPixels(const QImage& AImage, const QRect& ARect, const QColor& AColor) {
  const QRect rect = ARect.intersected(AImage.rect());
  const QRgb want = AColor.rgb() & 0xFFFFFF;
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if ((AImage.pixel(x, y) & 0xFFFFFF) == want) ++count;
  return count;
}

int CountOtherPixels(const QImage& AImage, const QRect& ARect, const QColor& AColor) {
  // The clipping matters for the area too: a 10 by 10 rectangle half off the image has 50 pixels,
  // not 100.
  const QRect rect = ARect.intersected(AImage.rect());
  return rect.width() * rect.height() - CountPixels(AImage, rect, AColor);
}

int CountDarkPixels(const QImage& AImage, const QRect& ARect, int ALevel) {
  const QRect rect = ARect.intersected(AImage.rect());
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb c = AImage.pixel(x, y);
      if (qRed(c) < ALevel && qGreen(c) < ALevel && qBlue(c) < ALevel) ++count;
    }
  return count;
}

int CountActualTextPixels(const QImage& AImage, const QRect& ARect) {
  const QRect rect = ARect.intersected(AImage.rect());
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb c = AImage.pixel(x, y);
      // The full colour has a gap of 191; blended half with white it still has about 95 and
      // counts, but fainter edges don't.
      if (qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 80) ++count;
    }
  return count;
}
