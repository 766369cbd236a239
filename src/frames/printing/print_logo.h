#pragma once

#include <QImage>
#include <QWidget>

// The holder of the print logo, a picture of 1216 × 324 pixels drawn by the program (the product name in a box on
// white). The window is never shown; print blocks draw its picture into their logo rectangle.
class TfrmLogo : public QWidget {
public:
  explicit TfrmLogo(QWidget* AParent = nullptr);

  const QImage& Logo() const { return imgNewLogo4; }
  // The picture's width over its height.
  float AspectRatio() const { return 3.7530863f; }

private:
  QImage imgNewLogo4;
};
