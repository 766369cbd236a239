#pragma once

#include <QWidget>

#include <functional>

#include "platform/canvas/bitmap.h"

class TQtCanvas;

// A surface that leaves its painting to its owner: each paint event fills the panel with its colour, wraps the
// painter in a TQtCanvas at 96 pixels per inch and calls OnPaint with it.
class TPaintPanel : public QWidget {
public:
  explicit TPaintPanel(QWidget* AParent = nullptr);

  TColour Color() const { return FColor; }
  void SetColor(TColour AColor);

  std::function<void(TQtCanvas& ACanvas)> OnPaint;
  // After every change of the panel's size.
  std::function<void()> OnResize;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  TColour FColor;
};
