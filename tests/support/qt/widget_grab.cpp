#include "support/qt/widget_grab.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

QImage GrabWidget(QWidget& AWidget, int AWidth, int AHeight, const std::string& AName, double ARatio) {
  // Shown without reaching a screen, so layouts and resize events run as they do on a desktop.
  AWidget.setAttribute(Qt::WA_DontShowOnScreen);
  AWidget.resize(AWidth, AHeight);
  AWidget.show();
  if (AWidget.layout()) AWidget.layout()->activate();
  QApplication::processEvents();
  QImage image(static_cast<int>(std::ceil(AWidth * ARatio)), static_cast<int>(std::ceil(AHeight * ARatio)),
               QImage::Format_RGB32);
  // The widgets paint through painters on this image: they find the ratio on the device they paint on.
  image.setDevicePixelRatio(ARatio);
  image.fill(Qt::magenta);  // shows what the widget left unpainted
  AWidget.render(&image);
  WriteTestPng(image, AName);
  return image;
}

std::string WriteTestPng(const QImage& AImage, const std::string& AName) {
  const std::filesystem::path folder = TOVREL_TEST_OUTPUT;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (AName + ".png")).string();
  AImage.save(QString::fromStdString(path), "PNG");
  return path;
}

QColor PixelAt(const QImage& AImage, int AX, int AY) { return QColor(AImage.pixel(AX, AY) | 0xFF000000u); }

int PixelsOffBackground(const QImage& AImage, const QRect& ARect) {
  std::map<QRgb, int> counts;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) ++counts[PixelAt(AImage, x, y).rgb()];
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return static_cast<int>(ARect.width() * ARect.height()) - most;
}

std::pair<int, int> DarkInkColumns(const QImage& AImage, int ALeft, int ARight, int ATop, int ABottom) {
  int first = -1;
  int last = -1;
  for (int x = ALeft; x < ARight; ++x)
    for (int y = ATop; y < ABottom; ++y)
      if (qGray(AImage.pixel(x, y)) < 160) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

std::string TestScratchFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");  // made private to this program by the test main
  if (!folder || !*folder) throw std::runtime_error("The test program has no private folder.");
  return folder;
}
