#pragma once

#include <QWidget>

#include <functional>

#include "platform/canvas/bitmap.h"

// A close picture of 17 × 17 pixels: a cross in one ink (white for a dark header, black for a light one); a
// left-button release over it runs OnClick, guarded as the program's event handlers are.
class TClosePicture : public QWidget {
public:
  static constexpr int kSize = 17;  // pixels

  TClosePicture(TColour AInk, QWidget* AParent, std::function<void()> AOnClick);

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  TColour FInk;
  std::function<void()> FOnClick;
};
